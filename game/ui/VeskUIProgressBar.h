#pragma once
// VeskUIProgressBar: a value 0..1, optionally stepped, shown by placing `thumb`
// along the track: the rectangle of `background`'s 2D box collider (disabled on
// first use so that it never takes the pointer), in the space of the thumb's
// parent (the background's parent; the bar's own space when the bar is the
// background). The shown `value` is currentValue snapped to numberOfSteps
// (2..20; 0 or 1: continuous), halves rounding to the even step.
//
// Set(val, notify) clamps and stores; before the first frame, or when the
// stepped value stays, nothing else happens; otherwise the thumb moves and,
// when notifying an enabled bar, onChange runs with `current` set. The first
// frame runs onChange once and places the thumb.
//
// A track of zero width or height cannot map a point: LocalToValue keeps the
// value and logs once.

#include "game/core/EventDelegate.h"
#include "game/input/VeskUIInput.h"

#include "engine/core/Math.h"
#include "engine/scene/Delegate.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider2D;
class Camera;
}

class VeskUIProgressBar : public VeskUIInput {
public:
    enum class FillDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static inline eng::Ref<VeskUIProgressBar> current;

    eng::Action onDragFinished;  // raised by the slider when a press ends
    int numberOfSteps = 0;
    eng::Ref<eng::Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    eng::Ref<eng::SceneObject> background;
    float currentValue = 1;
    EventDelegate::List onChange;
    float nextPanTime = 0;

    bool isHorizontal() const { return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft; }
    bool isInverted() const { return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom; }

    float value() const;
    void value(float v) { Set(v, true); }
    void Set(float val, bool notify);
    int CurrentStep() const;
    // Without steps: the error "numberOfSteps为0，无法通过step设置value" and nothing changes.
    void CurrentStep(int step);
    float StepPercent() const { return GetStepPercent(numberOfSteps); }
    static float GetStepPercent(int totalStep) { return totalStep < 2 ? 0 : 1.0f / (float)(totalStep - 1); }
    float GetValueByStep(int step, int totalStep) const;
    int GetStepByValue(int totalStep) const { return GetStepByValue(totalStep, value()); }
    static int GetStepByValue(int totalStep, float curValue);

    // Screen pixels through the camera that renders the bar's layer, onto z = 0, into the track's space.
    float ScreenToValue(eng::Vector2 screenPos);
    // The track in the thumb's parent space: x, y of its bottom-left corner, width, height.
    bool TrackRect(eng::Rect& out);

    virtual void Upgrade() {}
    virtual void ForceUpdate();
    virtual void OnPan(eng::Vector2 delta);
    // Unclamped: a point past the track's end reads past 0..1.
    virtual float LocalToValue(eng::Vector2 localPos);

    void OnStart() override;

protected:
    eng::BoxCollider2D* TrackCollider();
    eng::Transform* TrackSpace() const;
    eng::Camera* cachedCamera();

    eng::Ref<eng::BoxCollider2D> mCollider;
    eng::Ref<eng::Camera> mCam;
    bool colliderLooked = false;
    bool warnedZeroTrack = false;
};
