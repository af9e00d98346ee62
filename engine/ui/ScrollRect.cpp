/*
 * Moves a content rect inside a view rect in response to drags, wheel input and its own velocity.
 * UpdateBounds measures both as boxes in the view's local space, and CalculateOffset reads those
 * boxes to tell how far a move would leave an edge exposed, so bounds must be fresh before it is
 * called. The pointer handlers set the position at once; LateUpdate then springs back, coasts,
 * measures drag velocity and reports changes against the values stored by UpdatePrevData.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

// Turns an overshoot into the smaller distance actually shown, which approaches viewSize but never
// passes it. An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign
// is kept, and an empty view gives 0.
float RubberDelta(float over, float viewSize) {
    if (!(viewSize > 0)) return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

// A critically damped spring toward target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), which keeps the step stable for long frames.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step reached or passed the target, so land on it exactly and come to rest.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        speed = dt > 0 ? (out - originalTo) / dt : 0;
    }
    return out;
}

} // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

// Handlers check this before they dereference content.
bool ScrollRect::Active() const { return IsActiveAndEnabled() && content.IsAlive(); }

ScrollRect::Box ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return {};
    // Starts inside out, so the first corner sets both ends.
    Box b{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    Matrix4x4 toView = v->WorldToLocalMatrix();
    // Going through world space takes the content's own rotation and scale into account; the
    // result is the axis-aligned box around the four corners.
    for (const Vector3& w : c->GetWorldCorners()) {
        Vector2 p(toView * Vector4(w, 1));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = ViewRect();
    if (!v) return;
    Rect r = v->GetRect();
    viewBounds = {r.min(), r.max()};
    contentBounds = ContentBoundsInView();
    RectTransform* c = content.Get();
    if (!c) return;
    // content smaller than the view counts as the view's size, placed by its pivot
    Vector2 size = contentBounds.Size();
    Vector2 centre = contentBounds.Center();
    Vector2 excess = viewBounds.Size() - size;
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Pads away from the pivot. In a view from -50 to 50, content from -50 to 10 with
            // pivot 0 has an excess of 40; its centre moves from -20 to 0 and the box becomes -50
            // to 50, with the left edge unmoved.
            centre[a] -= excess[a] * (c->Pivot()[a] - 0.5f);
            size[a] = viewBounds.Size()[a];
        }
    contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that brings the content back to the view's edges after a move by delta.
// With the view at 0 to 100 and content at 0 to 300, a delta of 20 exposes the left edge and gives
// -20, while -250 exposes the right edge and gives 50. Gaps within 0.001 count as none, and a
// disabled axis yields 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds.min, mx = contentBounds.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds.max.x - mx.x;
        float minOffset = viewBounds.min.x - mn.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds.max.y - mx.y;
        float minOffset = viewBounds.min.y - mn.y;
        // the top edge wins when the content is shorter than the view
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 now = c->AnchoredPosition();
    // A disabled axis keeps its current value, whatever the caller computed.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        c->SetAnchoredPosition(position);
        // Keeps the boxes in step with the content for code that reads them later in the same
        // call.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    velocity = Vector2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !Active()) return;
    UpdateBounds();
    // The conversion leaves its output alone when it fails, so this is the fallback start point.
    pointerStartLocal = Vector2(0);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera.Get(),
                                                             pointerStartLocal);
    contentStartPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging || e.button != InputButton::Left || !Active()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position,
                                                                  e.pressEventCamera.Get(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag and not from the last event, so corrections at the edges
    // don't accumulate.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    // The bounds describe the content where it is now, hence the difference from its current
    // position.
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The offset has put the content on the edge; subtracting the damped overshoot lets it out
    // again. An offset of -100 in a view of 100 leaves it about 35.5 past the edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!Active()) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel down moves the content up
    // With a single scroll axis, the larger wheel component drives it, so a vertical wheel also
    // scrolls a horizontal list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0));
    if (dt > 0 && !dragging && (offset != Vector2(0) || velocity != Vector2(0))) {
        Vector2 position = c->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Each axis picks its own mode: spring while past an edge, otherwise coast, otherwise
            // stop.
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity[a];
                // The spring is three times slower in a frame that had wheel input. The flag is
                // cleared at the end of LateUpdate.
                float smooth = scrolling ? elasticity * 3 : elasticity;
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 drops to 135 after one second. Speeds below 1 snap to zero so that
                // coasting ends.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[a]) < 1) velocity[a] = 0;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        // Blends toward the speed measured since the last recorded position, so one uneven frame
        // doesn't decide the release speed. At dt 0.02 the new sample weighs 0.2.
        Vector2 newVelocity = (c->AnchoredPosition() - prevPosition) / dt;
        velocity = VecMath::Lerp(velocity, newVelocity, dt * 10);
    }
    if (!hasPrev || !(viewBounds == prevViewBounds) || !(contentBounds == prevContentBounds) ||
        c->AnchoredPosition() != prevPosition) {
        // The first pass after enabling only records a baseline. Recording follows the event, so a
        // position set by a listener through this class becomes part of the baseline.
        if (hasPrev) onValueChanged.Raise(NormalizedPosition());
        UpdatePrevData();
    }
    scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition = content ? content->AnchoredPosition() : Vector2(0);
    prevViewBounds = viewBounds;
    prevContentBounds = contentBounds;
    hasPrev = true;
}

// The hidden part before the view's minimum edge, as a fraction of all that is hidden. View 0 to
// 100 and content -50 to 250 give 50 / 200 = 0.25. Content that fits has nothing hidden and reads
// as 0 or 1.
float ScrollRect::Normalized(int a) {
    UpdateBounds();
    float cs = contentBounds.Size()[a], vs = viewBounds.Size()[a];
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds.min[a] > contentBounds.min[a] ? 1.0f : 0.0f;
    return (viewBounds.min[a] - contentBounds.min[a]) / (cs - vs);
}

// The inverse of Normalized: for the same boxes, 0.5 puts the content's minimum at -100, a shift
// of -50. The value isn't clamped, and the horizontal and vertical switches aren't consulted.
void ScrollRect::SetNormalized(float value, int a) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = contentBounds.Size()[a] - viewBounds.Size()[a];
    float minPosition = viewBounds.min[a] - value * hidden;
    Vector3 local = c->LocalPosition();
    float target = local[a] + minPosition - contentBounds.min[a];
    if (std::abs(local[a] - target) > 0.01f) {
        local[a] = target;
        // Written through the Transform; the RectTransform adopts it as the new anchored position
        // when it next syncs.
        c->SetLocalPosition(local);
        velocity[a] = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() { return Normalized(0); }
float ScrollRect::VerticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

void ScrollRect::OnEnable() { hasPrev = false; }

// Drops any drag and coasting, so the view is at rest when enabled again.
void ScrollRect::OnDisable() {
    dragging = false;
    scrolling = false;
    velocity = Vector2(0);
}

} // namespace eng

ENG_REGISTER(ScrollRect) {
    using eng::ScrollRect;
    // The numbers must match the order in which MovementType declares its values.
    eng::RegisterEnum<ScrollRect::MovementType>("ScrollRect.MovementType",
                                                {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    eng::Reg<ScrollRect, eng::Behaviour>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Method("StopMovement", &ScrollRect::StopMovement);
}
