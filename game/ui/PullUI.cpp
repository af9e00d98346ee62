/*
 * Derives a bottom and a top size from the camera and the canvas, then blends the content between
 * them by a factor. OnStart tries to compute the sizes and, while the camera size is 0, leaves the
 * job to the camera event. SetBgSize may be called before that, since it records the factor for
 * later. SetIconSize does not need the sizes and works at once.
 */
#include "game/ui/PullUI.h"

#include "game/core/AppView.h"
#include "game/core/VeskTool.h"
#include "game/effects/CameraAdaption.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

bool PullUI::ComputeSizes() {
    const float size = AppView::CameraSize();
    if (size == 0) return false;
    // With a camera size of 11.7, a is 1, and a canvas 1000 wide gives bottomWidth 1500, topWidth
    // 1100, bottomHight 500 and topHight 650. Without a canvas the width counts as 0, giving 500,
    // 100, 166 and 316.
    const float a = 11.7f / size;
    eng::Canvas* canvas = AppView::RootCanvas();
    const float w = canvas && canvas->GetRectTransform() ? canvas->GetRectTransform()->GetRect().width : 0;
    bottomWidth = w + 500 * a;
    topWidth = bottomWidth - 400 * a;
    bottomHight = a * std::trunc(bottomWidth / 3);
    topHight = 150 * a + bottomHight;
    if (eng::Image* c = content.Get()) {
        eng::Vector3 p = c->GetTransform()->LocalPosition();
        p.y = -bottomHight;
        c->GetTransform()->SetLocalPosition(p);
    }
    sized = true;
    return true;
}

void PullUI::OnStart() {
    BaseObject::OnStart();
    if (ComputeSizes()) return;
    eng::Log::Warning("PullUI: the camera size is not known yet; the pull indicator waits for it", this);
    waiting = true;
    CameraAdaption::OnCameraSizeChanged.Add(ENG_BIND(OnCameraSizeChanged));
}

void PullUI::OnDestroy() {
    BaseObject::OnDestroy();
    if (waiting) CameraAdaption::OnCameraSizeChanged.Remove(ENG_BIND(OnCameraSizeChanged));
}

void PullUI::OnCameraSizeChanged() {
    // A camera event that still finds size 0 keeps the subscription, so the next one tries again.
    if (!ComputeSizes()) return;
    waiting = false;
    CameraAdaption::OnCameraSizeChanged.Remove(ENG_BIND(OnCameraSizeChanged));
    // Replays the last factor asked for while waiting; if there was none it is 0, which gives the
    // bottom size and a transparent content.
    SetBgSize(lastFactor);
}

void PullUI::SetBgSize(float factor) {
    // Stored before the early return below, otherwise a factor set during the wait would be lost.
    lastFactor = factor;
    eng::Image* c = content.Get();
    if (!c || !sized) return;
    // Factor 0 gives the bottom size and 1 the top size; at 0.5, widths 1500 and 1100 give 1300.
    if (auto* rt = dynamic_cast<eng::RectTransform*>(c->GetTransform()))
        rt->SetSizeDelta({bottomWidth + (topWidth - bottomWidth) * factor, bottomHight + (topHight - bottomHight) * factor});
    eng::Color col = c->color;
    col.a = factor;
    c->color = col;
}

void PullUI::SetIconSize(float factor) {
    eng::Image* i = icon.Get();
    if (!i) return;
    const float s = bottomScale + (topScale - bottomScale) * factor;
    i->GetTransform()->SetLocalScale({s, s, s});
    i->GetTransform()->SetLocalPosition(bottomPos + factor * (topPos - bottomPos));
    // The content keeps its own red, green and blue, but the icon is set to white outright, so a
    // tint on it does not last.
    i->color = eng::Color(1, 1, 1, factor);
}

ENG_REGISTER(PullUI) {
    eng::Reg<PullUI, BaseObject>("PullUI")
        .Field("content", &PullUI::content)
        .Field("icon", &PullUI::icon)
        .Field("topScale", &PullUI::topScale)
        .Field("bottomScale", &PullUI::bottomScale)
        .Field("topPos", &PullUI::topPos)
        .Field("bottomPos", &PullUI::bottomPos)
        .Method("SetContentSize", &PullUI::SetContentSize)
        .Method("SetIconSize", &PullUI::SetIconSize);
}
