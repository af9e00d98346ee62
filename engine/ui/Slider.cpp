/*
 * Turns presses and drags into a number within a range and moves two anchored rects to match. A
 * press on the track or a drag goes through UpdateDrag, which converts the screen point to a 0..1
 * position along the track, then on to Set, which clamps, stores, redraws and raises the event.
 * The grab offset is set by a press and read by the drags that follow it.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace eng {

// NaN becomes minValue, since it would never compare equal in Set. The bounds are sorted first, so
// a range given as 10 to 0 still clamps to 0..10.
float Slider::ClampValue(float v) const {
    if (std::isnan(v)) v = minValue;
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    // An unchanged value still re-anchors, because the range or direction may have changed since,
    // but it raises nothing.
    if (nv == value) {
        UpdateVisuals();
        return;
    }
    // Stored and drawn before the event, so a listener that reads Value() gets the new number.
    value = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) {
    if (!IsAwake()) {  // loading: the range may come later; clamped when enabled
        value = v;
        return;
    }
    Set(v, false);
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::UpdateVisuals() {
    int a = Axis();
    float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn = fill->AnchorMin(), mx = fill->AnchorMax();
        // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. Anchors on the other
        // axis are kept.
        if (Reversed()) {
            mn[a] = 1 - n;
            mx[a] = 1;
        } else {
            mn[a] = 0;
            mx[a] = n;
        }
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn = handle->AnchorMin(), mx = handle->AnchorMax();
        mn[a] = mx[a] = Reversed() ? 1 - n : n;
        handle->SetAnchors(mn, mx);
    }
}

// The handle's parent wins over the fill's; null when neither exists, and UpdateDrag then does
// nothing.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect.Get())
        if (RectTransform* p = h->ParentRect()) return p;
    if (RectTransform* f = fillRect.Get())
        if (RectTransform* p = f->ParentRect()) return p;
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e, const Camera* camera) {
    RectTransform* track = ClickRect();
    if (!track) return;
    Rect r = track->GetRect();
    int a = Axis();
    // The negated test rejects a NaN size as well as zero, which the division below cannot take.
    if (!(r.size()[a] > 0)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, camera, local)) return;
    // Measured from the track's minimum corner from here on: on a track 200 long, 150 with a grab
    // offset of 10 gives 140 / 200 = 0.7, or 0.3 when reversed.
    local -= r.min();
    float v = Mathf::Clamp01((local - offset)[a] / r.size()[a]);
    SetNormalizedValue(Reversed() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    Selectable::OnPointerDown(e);
    // Cleared so that a press on the track does not reuse the offset of an earlier grab.
    offset = Vector2(0);
    const Camera* cam = e.pressEventCamera.Get();
    RectTransform* handle = handleRect.Get();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, cam) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, cam, local)) {
        // grabbed the handle: keep where it was grabbed, measured from its anchor point
        offset = local;
    } else {
        UpdateDrag(e, cam);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    UpdateDrag(e, e.pressEventCamera.Get());
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A value stored raw while loading is brought into range here, by direct assignment, so no
    // event is raised.
    value = ClampValue(value);
    UpdateVisuals();
}

} // namespace eng

ENG_REGISTER(Slider) {
    using eng::Slider;
    eng::RegisterEnum<Slider::Direction>("Slider.Direction",
                                         {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    eng::Reg<Slider, eng::Selectable>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Method("SetValue", &Slider::SetValue)
        .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}
