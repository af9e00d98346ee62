/*
 * Routes pointer events on the slider's own object, and on a separate thumb with an enabled
 * collider, into value changes and the press, release and drag event lists. OnStart wires the
 * handlers. Those for the track jump the value to the pointer, while those for the thumb keep the
 * distance recorded in mOffset at press. Every handler tests controlEnable first, so turning it
 * off in mid-drag also holds back the release and drag end events.
 */
#include "game/ui/VeskUISlider.h"

#include "game/ui/UIEventListener.h"

#include "engine/reflect/Reg.h"

using Handler = UIEventListener::VoidDelegate;

void VeskUISlider::OnStart() {
    VeskUIProgressBar::OnStart();
    if (UIEventListener* l = UIEventListener::Get(GetObject())) {
        l->onPressDown = Handler(this, &VeskUISlider::OnBackgroundDown);
        l->onPressUp = Handler(this, &VeskUISlider::OnBackgroundUp);
        l->onDrag = Handler(this, &VeskUISlider::OnBackgroundDrag);
        l->onDragEnd = Handler(this, &VeskUISlider::OnAnyDragEnd);
    }
    eng::Transform* t = thumb.Get();
    // The thumb must be another object: these handlers fill the same listener slots as the track's
    // and would replace them.
    if (t && t->GetObject() != GetObject() && UIEventListener::HasEnabledCollider(t->GetObject())) {
        UIEventListener* l = UIEventListener::Get(t->GetObject());
        l->onPressDown = Handler(this, &VeskUISlider::OnForegroundDown);
        l->onPressUp = Handler(this, &VeskUISlider::OnForegroundUp);
        l->onDrag = Handler(this, &VeskUISlider::OnForegroundDrag);
        l->onDragEnd = Handler(this, &VeskUISlider::OnAnyDragEnd);
    }
}

void VeskUISlider::OnPan(eng::Vector2 delta) {
    if (!IsEnabled() || !UIEventListener::HasEnabledCollider(GetObject()) || !controlEnable) return;
    VeskUIProgressBar::OnPan(delta);
}

void VeskUISlider::OnBackgroundDown(eng::SceneObject*, eng::PointerEventData& e) {
    if (!controlEnable) return;
    // The value is set before the event runs, so onPress callbacks already read the new one.
    Set(ScreenToValue(e.position), true);
    ExcutePressEvent();
}

void VeskUISlider::OnBackgroundUp(eng::SceneObject*, eng::PointerEventData& e) {
    if (!controlEnable) return;
    // Reads the pointer once more, so the release point counts even when no drag step reported it.
    Set(ScreenToValue(e.position), true);
    if (onDragFinished) onDragFinished();
    ExcuteReleaseEvent();
}

void VeskUISlider::OnBackgroundDrag(eng::SceneObject*, eng::PointerEventData& e) {
    if (!controlEnable) return;
    Set(ScreenToValue(e.position), true);
    ExcuteDragStartEvent();
}

void VeskUISlider::OnForegroundDown(eng::SceneObject*, eng::PointerEventData& e) {
    if (!controlEnable) return;
    // Keeps the thumb from jumping under the finger: grabbed at 0.45 with value 0.5, the offset is
    // 0.05, and dragging to 0.6 sets 0.65.
    mOffset = value() - ScreenToValue(e.position);
    ExcutePressEvent();
}

void VeskUISlider::OnForegroundUp(eng::SceneObject*, eng::PointerEventData&) {
    if (!controlEnable) return;
    // The value stays where the last drag step left it; only the callbacks run.
    if (onDragFinished) onDragFinished();
    ExcuteReleaseEvent();
}

void VeskUISlider::OnForegroundDrag(eng::SceneObject*, eng::PointerEventData& e) {
    if (!controlEnable) return;
    Set(mOffset + ScreenToValue(e.position), true);
    ExcuteDragStartEvent();
}

void VeskUISlider::OnAnyDragEnd(eng::SceneObject*, eng::PointerEventData&) {
    if (!controlEnable) return;
    ExcuteDragEndEvent();
}

ENG_REGISTER(VeskUISlider) {
    eng::Reg<VeskUISlider, VeskUIProgressBar>("VeskUISlider")
        .Field("onPress", &VeskUISlider::onPress)
        .Field("onRelease", &VeskUISlider::onRelease)
        .Field("onDragStart", &VeskUISlider::onDragStart)
        .Field("onDragEnd", &VeskUISlider::onDragEnd)
        .Field("controlEnable", &VeskUISlider::controlEnable);
}
