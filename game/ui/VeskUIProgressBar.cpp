/*
 * Keeps a bar's fraction and converts it to and from steps, thumb positions and screen points.
 * OnPan, CurrentStep and the value setter all end in Set, which stores the raw fraction and, when
 * the stepped value has changed, calls ForceUpdate and onChange. ForceUpdate and LocalToValue are
 * inverses over the same rectangle from TrackRect, so a change to one needs the matching change in
 * the other. Without a collider on the background the thumb stays put and screen points read as
 * the present value.
 */
#include "game/ui/VeskUIProgressBar.h"

#include "game/core/VeskTool.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace {
// Halves go to the even neighbour (the default rounding mode).
float RoundEven(float v) { return std::nearbyint(v); }
} // namespace

float VeskUIProgressBar::value() const {
    if (numberOfSteps < 2) return currentValue;
    // With 5 steps n is 4, so 0.6 becomes 2.4, rounds to 2 and reads as 0.5.
    const float n = (float)(numberOfSteps - 1);
    return RoundEven(currentValue * n) / n;
}

void VeskUIProgressBar::Set(float val, bool notify) {
    val = std::clamp(val, 0.0f, 1.0f);
    if (val == currentValue) return;
    // Compared as stepped values: with 5 steps a move from 0.5 to 0.6 is stored, yet both read 0.5
    // and no handler runs.
    const float before = value();
    currentValue = val;
    if (!isStarted || before == value()) return;
    ForceUpdate();
    if (notify && IsActiveAndEnabled() && EventDelegate::IsValid(onChange)) {
        // current is set only around the call, so handlers can tell which bar changed.
        current = this;
        EventDelegate::Execute(onChange);
        current = nullptr;
    }
}

int VeskUIProgressBar::CurrentStep() const { return GetStepByValue(numberOfSteps, value()); }

void VeskUIProgressBar::CurrentStep(int step) {
    if (numberOfSteps < 2) {
        eng::Log::Error("numberOfSteps为0，无法通过step设置value", this);
        return;
    }
    // Set clamps, so a step out of range lands on the nearest end.
    Set((float)step / (float)(numberOfSteps - 1), true);
}

float VeskUIProgressBar::GetValueByStep(int step, int totalStep) const {
    return totalStep < 2 ? value() : (float)step / (float)(totalStep - 1);
}

int VeskUIProgressBar::GetStepByValue(int totalStep, float curValue) {
    if (totalStep < 2) return -1;
    // Rounding absorbs float error in the quotient, which a bare cast could cut to the step below.
    return (int)RoundEven(curValue / (1.0f / (float)(totalStep - 1)));
}

eng::BoxCollider2D* VeskUIProgressBar::TrackCollider() {
    // Looks again when the collider is gone or was not found while a background is set; without a
    // background it looks once.
    if (!colliderLooked || (!mCollider && background)) {
        colliderLooked = true;
        eng::SceneObject* bg = background.Get();
        mCollider = bg ? bg->GetComponent<eng::BoxCollider2D>() : nullptr;
        if (eng::BoxCollider2D* c = mCollider.Get()) c->SetEnabled(false);  // the track never takes the pointer
    }
    return mCollider.Get();
}

eng::Transform* VeskUIProgressBar::TrackSpace() const {
    eng::SceneObject* bg = background.Get();
    // The bar's own space, where its collider already lies; otherwise the parent's, which is null
    // for a root background and makes ScreenToValue use world coordinates.
    if (!bg || bg == GetObject()) return GetTransform();
    return bg->GetTransform()->GetParent();
}

bool VeskUIProgressBar::TrackRect(eng::Rect& out) {
    eng::BoxCollider2D* c = TrackCollider();
    if (!c) return false;
    eng::SceneObject* bg = background.Get();
    eng::Vector2 p(0);
    if (bg && bg != GetObject()) p = eng::Vector2(bg->GetTransform()->LocalPosition());
    const eng::Vector2 s = c->size, o = c->offset;
    // The collider's centre less half its size: a background at x 10 with offset 0 and width 200
    // has its left edge at -90.
    out = eng::Rect(p.x + o.x - s.x / 2, p.y + o.y - s.y / 2, s.x, s.y);
    return true;
}

eng::Camera* VeskUIProgressBar::cachedCamera() {
    if (!mCam) mCam = VeskTool::FindCameraForLayer(GetObject()->GetLayer());
    return mCam.Get();
}

float VeskUIProgressBar::ScreenToValue(eng::Vector2 screenPos) {
    eng::Camera* cam = cachedCamera();
    if (!cam || !TrackCollider()) return value();
    const eng::Vector3 world = VeskTool::ScreenToWorldPos(screenPos, cam);
    eng::Transform* space = TrackSpace();
    const eng::Vector3 local = space ? space->InverseTransformPoint(world) : world;
    return LocalToValue({local.x, local.y});
}

float VeskUIProgressBar::LocalToValue(eng::Vector2 localPos) {
    eng::Rect r;
    if (!TrackRect(r)) return value();
    const float span = isHorizontal() ? r.width : r.height;
    if (span == 0) {
        if (!warnedZeroTrack) eng::Log::Error("VeskUIProgressBar: the track of " + VeskTool::GetHierarchy(GetObject()) + " has no size; the value stays", this);
        warnedZeroTrack = true;
        return value();
    }
    // On a track from -100 with width 200, local x 50 gives 0.75, or 0.25 when the fill runs
    // RightToLeft.
    const float v = isHorizontal() ? (localPos.x - r.x) / r.width : (localPos.y - r.y) / r.height;
    return isInverted() ? 1 - v : v;
}

void VeskUIProgressBar::ForceUpdate() {
    eng::Rect r;
    if (!TrackRect(r)) return;
    eng::Transform* t = thumb.Get();
    if (!t) return;
    eng::Vector3 p = t->LocalPosition();
    const float v = value();
    switch (fillDirection) {
    case FillDirection::LeftToRight: p.x = r.x + r.width * v; break;
    case FillDirection::RightToLeft: p.x = r.x + r.width * (1 - v); break;
    case FillDirection::BottomToTop: p.y = r.y + r.height * v; break;
    case FillDirection::TopToBottom: p.y = r.y + r.height * (1 - v); break;
    }
    t->SetLocalPosition(p);
}

void VeskUIProgressBar::OnPan(eng::Vector2 delta) {
    // Stepped bars take at most one step per 0.3 seconds, whatever the size of the pan: with 5
    // steps an accepted pan moves 0.25 either way.
    if (numberOfSteps >= 2) {
        const float now = (float)eng::Time::Seconds();
        if (now < nextPanTime) return;
        nextPanTime = now + 0.3f;
        float& along = isHorizontal() ? delta.x : delta.y;
        if (along != 0) along = (along > 0 ? 1.0f : -1.0f) * StepPercent();
    }
    if (!IsEnabled()) return;
    float v = currentValue;
    switch (fillDirection) {
    case FillDirection::LeftToRight: v += delta.x; break;
    case FillDirection::RightToLeft: v -= delta.x; break;
    case FillDirection::BottomToTop: v += delta.y; break;
    case FillDirection::TopToBottom: v -= delta.y; break;
    }
    Set(std::clamp(v, 0.0f, 1.0f), true);
}

void VeskUIProgressBar::OnStart() {
    VeskUIInput::OnStart();
    Upgrade();
    // Skipped while another bar's handlers are running, since setting and clearing current here
    // would take it away from them.
    if (!current && !onChange.empty()) {
        current = this;
        EventDelegate::Execute(onChange);
        current = nullptr;
    }
    if (!thumb) eng::Log::Warning("VeskUIProgressBar: " + VeskTool::GetHierarchy(GetObject()) + " has no thumb to show its value", this);
    ForceUpdate();
}

ENG_REGISTER(VeskUIProgressBar) {
    eng::RegisterEnum<VeskUIProgressBar::FillDirection>(
        "VeskUIProgressBar.FillDirection", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    // The casts below pick the getter or the setter, as both share one name.
    eng::Reg<VeskUIProgressBar, VeskUIInput>("VeskUIProgressBar")
        .Field("numberOfSteps", &VeskUIProgressBar::numberOfSteps)
        .Field("thumb", &VeskUIProgressBar::thumb)
        .Field("fillDirection", &VeskUIProgressBar::fillDirection)
        .Field("background", &VeskUIProgressBar::background)
        .Field("currentValue", &VeskUIProgressBar::currentValue)
        .Field("onChange", &VeskUIProgressBar::onChange)
        .Property("value", static_cast<float (VeskUIProgressBar::*)() const>(&VeskUIProgressBar::value),
                  static_cast<void (VeskUIProgressBar::*)(float)>(&VeskUIProgressBar::value))
        .Property("CurrentStep", static_cast<int (VeskUIProgressBar::*)() const>(&VeskUIProgressBar::CurrentStep),
                  static_cast<void (VeskUIProgressBar::*)(int)>(&VeskUIProgressBar::CurrentStep))
        .Method("ForceUpdate", &VeskUIProgressBar::ForceUpdate)
        .Method("Set", &VeskUIProgressBar::Set);
}
