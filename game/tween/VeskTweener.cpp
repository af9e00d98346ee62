/*
 * Moves a factor between 0 and 1 over time and hands it, eased, to the OnUpdate of a derived
 * tween. Play, OnStart and Update all run Step, which reads a clock, waits out the delay, adds the
 * signed rate times the elapsed time, applies the style and calls Sample. The direction lives only
 * in the sign of mAmountPerDelta: Play and Toggle read the rate through amountPerDelta(), which
 * refreshes it for the current duration, and store it through SetAmount. mStarted tells whether
 * the current run has fixed its start time; clearing it makes the next Step count the delay again.
 */
#include "game/tween/VeskTweener.h"

#include "game/core/RealTime.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

#include <cmath>

using namespace eng;

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// Names from the root down to o, joined with a backslash.
std::string HierarchyOf(const SceneObject* o) {
    if (!o) return {};
    std::string path = o->GetName();
    // Each parent goes in front, so Btn under Panel under UI gives UI\Panel\Btn.
    for (const SceneObject* p = o->GetParent(); p; p = p->GetParent()) path = p->GetName() + "\\" + path;
    return path;
}

} // namespace

// The rate is cached and worked out again only when duration differs from the one it was made for.
// A tween running in reverse whose duration becomes 0.5 gets -2 per second.
float VeskTweener::amountPerDelta() const {
    if (duration == 0) return 1000.0f;
    if (mDuration != duration) {
        mDuration = duration;
        // the direction survives a change of duration
        mAmountPerDelta = std::fabs(1.0f / duration) * (mAmountPerDelta >= 0 ? 1.0f : -1.0f);
    }
    return mAmountPerDelta;
}

void VeskTweener::SetAmount(float amount) {
    mAmountPerDelta = amount;
    // 1000 is the stand-in for a duration of 0, not the rate of the last duration:
    // forget that duration, or setting it back would keep the 1000 and finish at once
    if (duration == 0) mDuration = 0;
}

void VeskTweener::SetTweenFactor(float f) { mFactor = Mathf::Clamp01(f); }

VeskTweener::Direction VeskTweener::direction() const { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }

void VeskTweener::Play(bool forward) {
    // Reading through amountPerDelta() first brings the cached rate up to date, so the amount
    // stored next belongs to the current duration. With duration 0 the stored sign still matters:
    // Step reads it from the field, as amountPerDelta() then gives plain 1000.
    float amount = std::fabs(amountPerDelta());
    SetAmount(forward ? amount : -amount);
    // Enabled before the step, because Step may finish the tween and disable it; the other way
    // round a finished tween would be left enabled.
    SetEnabled(true);
    Step();
}

void VeskTweener::Replay(bool forward) {
    Play(forward);
    // Has to follow Play, which sets the direction that decides the end to start from.
    ResetToBeginning();
}

void VeskTweener::Toggle() {
    // A tween at factor 0.4 going forward turns and runs back from 0.4; one resting at 0 has
    // nothing to run back, so it goes forward whatever its last direction was.
    if (mFactor > 0) SetAmount(-amountPerDelta());
    else SetAmount(std::fabs(amountPerDelta()));
    SetEnabled(true);
}

void VeskTweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void VeskTweener::Stop(bool resetToBegining) {
    SetEnabled(false);
    if (resetToBegining) ResetToBeginning();
}

// Each arc touches 1 where it meets the next, and the later ones dip to 0.75, 0.9375 and 0.984375.
// For 0.5 the second arc applies: 0.5 - 0.545454 is about -0.04545, whose square times 7.5625 is
// 0.015625, giving 0.765625.
float VeskTweener::BounceLogic(float val) {
    if (val < 0.363636f) return 7.5625f * val * val;
    if (val < 0.727272f) {
        val -= 0.545454f;
        return 7.5625f * val * val + 0.75f;
    }
    if (val < 0.90909f) {
        val -= 0.818181f;
        return 7.5625f * val * val + 0.9375f;
    }
    val -= 0.9545454f;
    return 7.5625f * val * val + 0.984375f;
}

void VeskTweener::Sample(float factor, bool isFinished) {
    // Works on a copy, so mFactor is untouched. At 0.5 EaseIn gives about 0.293 and EaseOut about
    // 0.707; BounceOut is BounceIn mirrored, about 0.234 against 0.766.
    float v = Mathf::Clamp01(factor);
    switch (method) {
    case Method::Linear: break;
    case Method::EaseIn: v = 1.0f - std::sin((1.0f - v) * kHalfPi); break;
    case Method::EaseOut: v = std::sin(v * kHalfPi); break;
    case Method::EaseInOut: v = v - std::sin(v * kTwoPi) / kTwoPi; break;
    case Method::BounceIn: v = BounceLogic(v); break;
    case Method::BounceOut: v = 1.0f - BounceLogic(1.0f - v); break;
    }
    // the shared default curve is the identity: skip its evaluation
    if (animationCurve && animationCurve != IdentityTweenCurve()) v = animationCurve->Evaluate(v);
    OnUpdate(v, isFinished);
}

void VeskTweener::Step() {
    float delta, time;
    // mStartTime is a reading of the clock chosen here, so it can be compared with time only while
    // both flags stay as they were when the run started.
    if (useFixedTime) {
        delta = RealTime::fixedDeltaTime();  // the step length is not scaled either way
        time = ignoreTimeScale ? RealTime::fixedTime() : (float)Time::FixedSeconds();
    } else {
        delta = ignoreTimeScale ? RealTime::deltaTime() : Time::DeltaTime();
        time = ignoreTimeScale ? RealTime::time() : (float)Time::Seconds();
    }
    // The first step of a run adds no elapsed time: it fixes the start time and, without a delay,
    // samples the factor where it stands.
    if (!mStarted) {
        delta = 0;
        mStarted = true;
        mStartTime = time + delay;
    }
    // Nothing is sampled during the delay, so the target keeps its value until then.
    if (time < mStartTime) return;

    // A duration of 0 jumps a whole factor in the direction of play, so a reverse
    // play lands at the start rather than at the end.
    if (duration == 0) mFactor += mAmountPerDelta < 0 ? -1.0f : 1.0f;
    else mFactor += amountPerDelta() * delta;

    // Going past 1 keeps the overshoot, so the speed stays even: 1.25 goes on from 0.25.
    if (style == Style::Loop) {
        if (mFactor > 1) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        // The overshoot is folded back and the direction turned: 1.2 becomes 0.8 going down, and
        // -0.2 becomes 0.2 going up.
        if (mFactor > 1) {
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }

    // The comparisons are strict, so a factor of exactly 1 is sampled as unfinished and the tween
    // ends on the following step.
    if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
        // An overshoot such as 1.03 is cut to 1, so the last sample is exact and a later reverse
        // play starts from the end itself.
        mFactor = Mathf::Clamp01(mFactor);
        Sample(mFactor, true);
        // disabled before the callbacks run, so that one of them may play the tween again
        SetEnabled(false);
        EventDelegate::Execute(onFinished);
    } else {
        Sample(mFactor, false);
    }
}

void VeskTweener::FinishAtOnce() {
    // Only the sample is at the end; mFactor keeps its value.
    Sample(1.0f, true);
    SetEnabled(false);
}

void VeskTweener::OnStart() {
    BaseObject::OnStart();
    Step();
}

void VeskTweener::OnDisable() {
    BaseObject::OnDisable();
    // Enabling the tween again counts the delay anew and skips the time spent disabled, while the
    // kept factor lets it go on from where it was.
    mStarted = false;
}

void VeskTweener::Update() { Step(); }

void VeskTweener::SetOnFinished(Callback callback) { EventDelegate::Set(onFinished, std::move(callback)); }
void VeskTweener::SetOnFinished(const EventDelegate& entry) { EventDelegate::Set(onFinished, entry); }
void VeskTweener::AddOnFinished(Callback callback) { EventDelegate::Add(onFinished, std::move(callback)); }
void VeskTweener::AddOnFinished(const EventDelegate& entry) { EventDelegate::Add(onFinished, entry); }
void VeskTweener::RemoveOnFinished(const EventDelegate& entry) { EventDelegate::Remove(onFinished, entry); }
void VeskTweener::RemoveOnFinished(const Callback& callback) { EventDelegate::Remove(onFinished, callback); }

// Called from the Begin template; defined here, it keeps the logging include out of the header.
void VeskTweener::LogCannotAdd(const std::string& typeName, const SceneObject* go) {
    Log::Error("Unable to add " + typeName + " to " + HierarchyOf(go), go);
}

ENG_REGISTER(VeskTweener) {
    // These numbers repeat the enumerators in the header and have to change with them.
    eng::RegisterEnum<VeskTweener::Method>("VeskTweener.Method", {{"Linear", 0}, {"EaseIn", 1}, {"EaseOut", 2}, {"EaseInOut", 3}, {"BounceIn", 4}, {"BounceOut", 5}});
    eng::RegisterEnum<VeskTweener::Style>("VeskTweener.Style", {{"Once", 0}, {"Loop", 1}, {"PingPong", 2}});
    eng::RegisterEnum<VeskTweener::Direction>("VeskTweener.Direction", {{"Reverse", -1}, {"Toggle", 0}, {"Forward", 1}});
    eng::Reg<VeskTweener, BaseObject>("VeskTweener")
        .Field("method", &VeskTweener::method)
        .Field("style", &VeskTweener::style)
        .Field("animationCurve", &VeskTweener::animationCurve)
        .Field("ignoreTimeScale", &VeskTweener::ignoreTimeScale)
        .Field("useFixedTime", &VeskTweener::useFixedTime)
        .Field("delay", &VeskTweener::delay)
        .Field("duration", &VeskTweener::duration)
        .Field("tweenGroup", &VeskTweener::tweenGroup)
        .Field("onFinished", &VeskTweener::onFinished)
        .Property("amountPerDelta", &VeskTweener::amountPerDelta)
        .Property("tweenFactor", &VeskTweener::tweenFactor, &VeskTweener::SetTweenFactor)
        .Property("direction", &VeskTweener::direction)
        .Method("Play", &VeskTweener::Play)
        .Method("PlayForward", &VeskTweener::PlayForward)
        .Method("PlayReverse", &VeskTweener::PlayReverse)
        .Method("Replay", &VeskTweener::Replay)
        .Method("Toggle", &VeskTweener::Toggle)
        .Method("ResetToBeginning", &VeskTweener::ResetToBeginning)
        .Method("Stop", static_cast<void (VeskTweener::*)()>(&VeskTweener::Stop))
        .Method("Stop", static_cast<void (VeskTweener::*)(bool)>(&VeskTweener::Stop))
        .Method("Sample", &VeskTweener::Sample)
        .Method("SetStartToCurrentValue", &VeskTweener::SetStartToCurrentValue)
        .Method("SetEndToCurrentValue", &VeskTweener::SetEndToCurrentValue)
        .Method("RemoveAllOnFinished", &VeskTweener::RemoveAllOnFinished);
}
