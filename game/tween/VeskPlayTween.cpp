/*
 * Plays the tweens of one group on a target object and runs onFinished once they have all
 * finished. Play gathers the tweens, counts each one it starts in mActive and hooks
 * OnTweenFinished to it; that handler counts down and reports at 0. Reports from different groups
 * pass through one shared queue, so their callbacks run one after another and not nested. Update
 * separately waits for the tweens to stop and then may deactivate the target.
 */
#include "game/tween/VeskPlayTween.h"

#include "game/tween/OwnedCallback.h"

#include "engine/reflect/Reg.h"

#include <algorithm>

using namespace eng;

namespace {

// Whose onFinished runs now, the groups that finished meanwhile and wait for
// their turn, and those that already reported in this outermost report.
struct FinishReports {
    // Held as Refs because a callback may destroy a group that is running or waiting; Get then
    // gives null and the group is skipped.
    Ref<VeskPlayTween> current;
    std::vector<Ref<VeskPlayTween>> waiting;
    std::vector<Ref<VeskPlayTween>> reported;
};

FinishReports& Reports() {
    static FinishReports r;
    return r;
}

bool Holds(const std::vector<Ref<VeskPlayTween>>& list, const VeskPlayTween* g) {
    return std::any_of(list.begin(), list.end(), [g](const Ref<VeskPlayTween>& r) { return r.Get() == g; });
}

void RunFinished(VeskPlayTween* g) {
    FinishReports& r = Reports();
    // Noted before the callbacks run, so a later group in the same report can't queue this one
    // again. If A's callbacks finish B, B waits its turn; if B's then finish A, A is dropped.
    r.reported.push_back(g);
    r.current = g;
    EventDelegate::Execute(g->onFinished);
    r.current = nullptr;
}

// Activates o; when none of its children is active in itself, activates them too, the same way.
void Activate(SceneObject* o) {
    o->SetActive(true);
    for (const auto& c : o->Children())
        if (c->ActiveSelf()) return;
    // The count is read again on each pass, since activating a child may change the list.
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (SceneObject* c = o->GetChild(i)) Activate(c);
}

void Deactivate(const Ref<SceneObject>& o) {
    if (SceneObject* p = o.Get()) p->SetActive(false);
}

} // namespace

VeskPlayTween* VeskPlayTween::current() { return Reports().current.Get(); }

void VeskPlayTween::OnStart() {
    BaseObject::OnStart();
    // Only a target that was never assigned becomes the own object. One that was destroyed stays
    // so, and Play then does nothing.
    if (!tweenTarget && !tweenTarget.IsDangling()) tweenTarget = GetObject();
}

void VeskPlayTween::Play(bool forward) {
    mActive = 0;
    Ref<SceneObject> go = tweenTarget.IsDangling() ? Ref<SceneObject>() : tweenTarget ? tweenTarget : Ref<SceneObject>(GetObject());
    if (!go) return;

    bool activated = false;
    if (!go->ActiveInHierarchy()) {
        // On an inactive object only EnableThenPlay goes further; otherwise the tweens of the
        // previous Play stay in mTweens.
        if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        Activate(go.Get());
        activated = true;
    }

    std::vector<VeskTweener*> found =
        includeChildren ? go->GetComponentsInChildren<VeskTweener>() : go->GetComponents<VeskTweener>();
    mTweens.assign(found.begin(), found.end());
    mHasTweens = true;
    if (mTweens.empty()) {
        // With nothing to wait for, the target is deactivated at once, whichever direction was
        // asked for.
        if (disableWhenFinished != DisableCondition::DoNotDisable) Deactivate(tweenTarget);
        return;
    }

    // Reverse swaps the request, so Play(true) runs backwards. Toggle ignores forward altogether.
    if (playDirection == VeskTweener::Direction::Reverse) forward = !forward;
    const Callback handler = OwnedCallback(this, &VeskPlayTween::OnTweenFinished);

    // Tweens of duration 0 finish inside their Play: their finishes are counted
    // as they come but reported once, after the last tween was played.
    const bool outerPlay = !mPlaying;
    mPlaying = true;
    // A copy, because a tween that finishes inside its Play runs callbacks that may call Play here
    // again and replace mTweens.
    const std::vector<Ref<VeskTweener>> tweens = mTweens;
    for (const Ref<VeskTweener>& ref : tweens) {
        VeskTweener* tw = ref.Get();
        if (!tw || tw->tweenGroup != tweenGroup) continue;
        // A callback of an earlier tween may have deactivated the object, so this is tested before
        // each tween until one activation has been made.
        if (!activated && go && !go->ActiveInHierarchy()) {
            activated = true;
            Activate(go.Get());
        }
        // Counted before the tween is played, so that a finish inside its Play brings the count
        // back to 0 and not to -1.
        ++mActive;
        if (playDirection == VeskTweener::Direction::Toggle) {
            EventDelegate::Add(tw->onFinished, handler, true);
            tw->Toggle();
            continue;
        }
        if (onActivation == ResetOnPlay::RestartTween || (onActivation == ResetOnPlay::RestartIfNotPlaying && !tw->IsEnabled())) {
            // this play only puts the tween at its beginning; a finish of it is not the group's
            mRestarting = true;
            tw->Play(forward);
            mRestarting = false;
            // The callbacks run by that Play may have destroyed the tween, so the pointer is taken
            // again.
            if (!(tw = ref.Get())) continue;
            tw->ResetToBeginning();
        }
        EventDelegate::Add(tw->onFinished, handler);
        tw->Play(forward);
    }
    // A Play called from within the loop leaves the flag and the report to the outermost call.
    if (!outerPlay) return;
    mPlaying = false;
    if (mFinishedInPlay) {
        mFinishedInPlay = false;
        // The count may have risen again since it touched 0. Two tweens of duration 0 count 1, 0,
        // 1, 0 and are reported here; one of duration 0 and then a long one count 1, 0, 1, and the
        // long one reports when it ends.
        if (mActive == 0) ReportFinished();
    }
}

void VeskPlayTween::OnTweenFinished() {
    if (mRestarting) return;
    if (--mActive != 0) return;  // still running, or a stray finish that went below 0
    if (mPlaying) {
        mFinishedInPlay = true;
        return;
    }
    ReportFinished();
}

void VeskPlayTween::ReportFinished() {
    FinishReports& r = Reports();
    if (VeskPlayTween* running = r.current.Get()) {
        // A finish inside the group's own callbacks is dropped: reporting it would
        // let a group that replays itself at once run for ever. Any other group
        // reports after the running one, once per outermost report.
        if (running != this && !Holds(r.waiting, this) && !Holds(r.reported, this)) r.waiting.push_back(this);
        return;
    }
    r.reported.clear();
    RunFinished(this);
    // Callbacks may add groups while this runs, so the queue is tested anew each time. The front
    // is copied and removed first, since a push may move the vector's storage.
    while (!r.waiting.empty()) {
        Ref<VeskPlayTween> next = r.waiting.front();
        r.waiting.erase(r.waiting.begin());
        if (VeskPlayTween* g = next.Get()) RunFinished(g);
    }
    r.reported.clear();
}

void VeskPlayTween::Stop(bool resetToBegining) {
    // Goes over a copy, so the loop stays valid if stopping a tween leads to a Play that refills
    // mTweens.
    for (const Ref<VeskTweener>& ref : std::vector<Ref<VeskTweener>>(mTweens))
        if (VeskTweener* tw = ref.Get(); tw && tw->tweenGroup == tweenGroup) tw->Stop(resetToBegining);
}

void VeskPlayTween::Update() {
    if (disableWhenFinished == DisableCondition::DoNotDisable || !mHasTweens) return;
    bool properDirection = true;
    for (const Ref<VeskTweener>& ref : mTweens) {
        VeskTweener* tw = ref.Get();
        if (!tw || tw->tweenGroup != tweenGroup) continue;
        if (tw->IsEnabled()) return;  // still running
        // The two enums are compared by number. With DisableAfterForward (1), a single tween whose
        // direction is -1 is enough to keep the target active.
        if ((int32_t)tw->direction() != (int32_t)disableWhenFinished) properDirection = false;
    }
    if (properDirection) Deactivate(tweenTarget);
    // Cleared whether or not the target was deactivated, so the test is settled once per Play.
    mTweens.clear();
    mHasTweens = false;
}

void VeskPlayTween::SetOnFinished(Callback callback) { EventDelegate::Set(onFinished, std::move(callback)); }
void VeskPlayTween::AddOnFinished(Callback callback) { EventDelegate::Add(onFinished, std::move(callback)); }
void VeskPlayTween::RemoveOnFinished(const Callback& callback) { EventDelegate::Remove(onFinished, callback); }

ENG_REGISTER(VeskPlayTween) {
    eng::RegisterEnum<VeskPlayTween::ResetOnPlay>("VeskPlayTween.ResetOnPlay", {{"ContinueFromCurrent", 0}, {"RestartTween", 1}, {"RestartIfNotPlaying", 2}});
    eng::RegisterEnum<VeskPlayTween::EnableCondition>("VeskPlayTween.EnableCondition", {{"DoNothing", 0}, {"EnableThenPlay", 1}, {"IgnoreDisabledState", 2}});
    // Update compares these numbers with a tween's direction, so -1 and 1 must keep matching
    // reverse and forward.
    eng::RegisterEnum<VeskPlayTween::DisableCondition>("VeskPlayTween.DisableCondition", {{"DisableAfterReverse", -1}, {"DoNotDisable", 0}, {"DisableAfterForward", 1}});
    eng::Reg<VeskPlayTween, BaseObject>("VeskPlayTween")
        .Field("tweenTarget", &VeskPlayTween::tweenTarget)
        .Field("tweenGroup", &VeskPlayTween::tweenGroup)
        .Field("playDirection", &VeskPlayTween::playDirection)
        .Field("onActivation", &VeskPlayTween::onActivation)
        .Field("ifDisabledOnPlay", &VeskPlayTween::ifDisabledOnPlay)
        .Field("disableWhenFinished", &VeskPlayTween::disableWhenFinished)
        .Field("includeChildren", &VeskPlayTween::includeChildren)
        .Field("onFinished", &VeskPlayTween::onFinished)
        .Method("Play", &VeskPlayTween::Play)
        .Method("PlayForward", &VeskPlayTween::PlayForward)
        .Method("PlayReverse", &VeskPlayTween::PlayReverse)
        .Method("Stop", static_cast<void (VeskPlayTween::*)()>(&VeskPlayTween::Stop))
        .Method("Stop", static_cast<void (VeskPlayTween::*)(bool)>(&VeskPlayTween::Stop))
        .Method("RemoveAllOnFinished", &VeskPlayTween::RemoveAllOnFinished);
}
