#pragma once
// VeskUISlider: a progress bar the pointer controls, through the event
// listeners of its own object (the background's handlers) and of `thumb` when
// the thumb has a collider (the foreground's):
//   track down     value under the pointer, onPress
//   track drag     value under the pointer, onDragStart (every step)
//   track up       value under the pointer, onDragFinished, onRelease
//   thumb down     grab offset = value - value under the pointer, onPress
//   thumb drag     value under the pointer + grab offset, onDragStart
//   thumb up       onDragFinished, onRelease
//   drag end       onDragEnd
// Nothing happens while controlEnable is off. Pans need the slider enabled
// with an enabled collider on its object.

#include "game/ui/VeskUIProgressBar.h"

class VeskUISlider : public VeskUIProgressBar {
public:
    EventDelegate::List onPress, onRelease, onDragStart, onDragEnd;
    float mOffset = 0;
    bool controlEnable = true;

    bool ControlEnable() const { return controlEnable; }
    void ControlEnable(bool on) { controlEnable = on; }

    void ExcutePressEvent() { EventDelegate::Execute(onPress); }
    void ExcuteReleaseEvent() { EventDelegate::Execute(onRelease); }
    void ExcuteDragStartEvent() { EventDelegate::Execute(onDragStart); }
    void ExcuteDragEndEvent() { EventDelegate::Execute(onDragEnd); }

    void OnPan(eng::Vector2 delta) override;
    void OnStart() override;

private:
    void OnBackgroundDown(eng::SceneObject* go, eng::PointerEventData& e);
    void OnBackgroundUp(eng::SceneObject* go, eng::PointerEventData& e);
    void OnBackgroundDrag(eng::SceneObject* go, eng::PointerEventData& e);
    void OnForegroundDown(eng::SceneObject* go, eng::PointerEventData& e);
    void OnForegroundUp(eng::SceneObject* go, eng::PointerEventData& e);
    void OnForegroundDrag(eng::SceneObject* go, eng::PointerEventData& e);
    void OnAnyDragEnd(eng::SceneObject* go, eng::PointerEventData& e);
};
