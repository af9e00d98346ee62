#pragma once
// A view that scrolls its content by dragging: the content rect moves inside
// the viewport rect (this object's rect when no viewport is set) along the
// allowed axes.
//
// Movement: Unrestricted (anywhere), Elastic (may be pulled past the edges
// with growing resistance and springs back over about `elasticity` seconds),
// Clamped (never past the edges). With inertia the content coasts after a
// drag, its velocity (canvas units per second) decaying by decelerationRate
// per second. All timing is unscaled. normalizedPosition is (0, 0) with the
// content's bottom-left at the viewport's and (1, 1) at the top-right;
// onValueChanged(normalizedPosition) follows every movement.
//
// It takes drags from the pointer and drags forwarded from its children
// (ExecuteEvents), e.g. from a list item that wants taps but not drags.

#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 v) { velocity = v; }
    void StopMovement() { velocity = Vector2(0); }
    bool IsDragging() const { return dragging; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Box {
        Vector2 min{0}, max{0};
        Vector2 Size() const { return max - min; }
        Vector2 Center() const { return (min + max) * 0.5f; }
        bool operator==(const Box&) const = default;
    };
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Box ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    float Normalized(int axis);
    void UpdatePrevData();
    bool Active() const;

    Box viewBounds, contentBounds;
    Box prevViewBounds, prevContentBounds;
    Vector2 prevPosition{0};
    Vector2 velocity{0};
    Vector2 pointerStartLocal{0};
    Vector2 contentStartPosition{0};
    bool dragging = false;
    bool scrolling = false;
    bool hasPrev = false;
};

} // namespace eng
