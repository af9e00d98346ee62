#pragma once
// A value between minValue and maxValue set by dragging: a press on the track
// jumps the value to the pointer, a press on the handle keeps the grab offset,
// and drags follow the finger along the direction's axis. fillRect (anchored
// from the start of the track to the value) and handleRect (anchored at the
// value) show it; their parents are the track. onValueChanged(value) follows
// every change. Dragging starts at once (no drag threshold).

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return value; }
    // Clamped to the range (rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as 0..1 of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    // Re-anchors fill and handle to the value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* ClickRect() const;
    void UpdateDrag(const PointerEventData& e, const Camera* camera);

    float value = 0;
    Vector2 offset{0};
};

} // namespace eng
