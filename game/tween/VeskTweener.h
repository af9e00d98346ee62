#pragma once
// VeskTweener: base of every tween. A tween is a component that drives one value
// of its own object from a start to an end value over `duration` seconds; kinds
// supply OnUpdate, which applies the eased factor. Enabling the component plays
// it, disabling pauses it; a tween of style Once disables itself at an end and
// then runs `onFinished`, so a finish callback may play it again.
//
// Sections: enumerations; designer fields; playing; finish callbacks; Begin<T>;
// engine steps; run-time state.
//
// Time: unscaled (RealTime) unless ignoreTimeScale is cleared; with useFixedTime
// the fixed-step time and step length are read instead of the frame's. The step
// runs once per frame while enabled, once more before the first frame, and once
// inside every Play.

#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"
#include "game/tween/TweenCurve.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <string>

class VeskTweener : public BaseObject {
public:
    // ---- enumerations ----
    enum class Method : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style : int32_t { Once = 0, Loop = 1, PingPong = 2 };
    // Toggle is used only by tween groups.
    enum class Direction : int32_t { Reverse = -1, Toggle = 0, Forward = 1 };
    using Callback = EventDelegate::Callback;

    // ---- designer fields ----
    Method method = Method::Linear;
    Style style = Style::Once;
    // Applied after the easing when present; may take the factor outside 0..1.
    TweenCurve animationCurve = IdentityTweenCurve();
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0;     // seconds after each (re)start before the factor moves
    float duration = 1;  // seconds for the factor to run 0..1; 0: at the end of the direction on the first step
    int32_t tweenGroup = 0;  // 0: free for the Begin shortcuts
    EventDelegate::List onFinished;  // run when a tween of style Once reaches an end

    // ---- playing ----
    // Factor change per second, signed by the direction; 1000 while duration is 0.
    float amountPerDelta() const;
    // The raw factor, normally 0..1. Writing clamps to 0..1 and samples nothing.
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float f);
    // Reverse while amountPerDelta is negative, else Forward.
    Direction direction() const;

    // Enables the tween in that direction and steps it once at once; the factor is kept.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Play, then ResetToBeginning.
    void Replay(bool forward);
    // Reverses the direction when the factor is above 0, else plays forward; enables
    // the tween without stepping it.
    void Toggle();
    // Factor back to the start of the current direction (1 in reverse), sampled unfinished;
    // the delay applies again.
    void ResetToBeginning();
    // Disables the tween where it is; with reset, also ResetToBeginning.
    void Stop() { SetEnabled(false); }
    void Stop(bool resetToBegining);

    // Eases the factor (clamped to 0..1), applies the curve and calls OnUpdate.
    void Sample(float factor, bool isFinished);
    // The bounce curve: four parabolas on the divisor 2.75; 0 -> 0, 1 -> 1.
    static float BounceLogic(float val);

    // The jump of a kind's Begin with a duration <= 0: samples factor 1 as finished and
    // disables the tween; no finish callbacks run.
    void FinishAtOnce();

    // Copy the target's current value into the kind's start or end value.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // ---- finish callbacks (onFinished) ----
    void SetOnFinished(Callback callback);              // the only entry
    void SetOnFinished(const EventDelegate& entry);     // the only entry (a copy)
    void AddOnFinished(Callback callback);              // lasting, unless an equal one is there
    void AddOnFinished(const EventDelegate& entry);     // a copy with its oneShot, unless an equal one is there
    void RemoveOnFinished(const EventDelegate& entry);
    void RemoveOnFinished(const Callback& callback);
    void RemoveAllOnFinished() { onFinished.clear(); }

    // ---- start shortcut ----
    // The tween of kind T to start from code on go: its first T when that has group
    // 0, else its first T with group 0, else a new T (nullptr and an error when none
    // can be added). Prepared to play forward once over `duration` from factor 0, and
    // enabled; method, curve, delay, time flags, group and onFinished stay as they were.
    template <class T>
    static T* Begin(eng::SceneObject* go, float duration);

    // ---- engine steps ----
    void OnStart() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Applies the eased factor to the kind's value. isFinished is true only for the
    // sample that ends a tween of style Once (and the jump of a Begin with duration <= 0).
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // ---- run-time state ----
    bool mStarted = false;
    float mStartTime = 0;             // clock time at which the factor starts to move
    mutable float mDuration = 0;      // the duration mAmountPerDelta was computed for
    mutable float mAmountPerDelta = 1000;
    float mFactor = 0;

private:
    void Step();
    // Stores a per-second amount read from amountPerDelta.
    void SetAmount(float amount);
    static void LogCannotAdd(const std::string& typeName, const eng::SceneObject* go);
};

template <class T>
T* VeskTweener::Begin(eng::SceneObject* go, float duration) {
    static_assert(std::is_base_of_v<VeskTweener, T>);
    if (!go) return nullptr;
    T* comp = go->GetComponent<T>();
    if (comp && comp->tweenGroup != 0) {
        // tweens of a group belong to it; never take one over
        comp = nullptr;
        for (T* t : go->GetComponents<T>())
            if (t->tweenGroup == 0) {
                comp = t;
                break;
            }
    }
    if (!comp) {
        comp = go->AddComponent<T>();
        if (!comp) {
            LogCannotAdd(eng::TypeOf<T>().Name(), go);
            return nullptr;
        }
    }
    comp->mStarted = false;
    comp->duration = duration;
    comp->mFactor = 0;
    comp->SetAmount(std::fabs(comp->amountPerDelta()));
    comp->style = Style::Once;
    comp->SetEnabled(true);
    return comp;
}
