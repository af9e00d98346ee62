#pragma once
// VeskPlayTween: a tween group. Plays every VeskTweener on tweenTarget (and, with
// includeChildren, on its active descendants) whose tweenGroup equals its own,
// forward, backward or toggled, and runs onFinished once when all of them have
// finished. It puts its own finish handler into each played tween's onFinished
// (lasting after a forward or reverse play, one-shot after a toggle), so a later
// finish of such a tween, played by anything, also counts down this group.
//
// Finish reports: a group whose tweens all finish inside Play (duration 0)
// reports once, at the end of that Play. A group that finishes while another
// group's onFinished is running reports right after it, in order, once per
// outermost report; a group that finishes again inside its own onFinished does
// not report that finish (it would replay itself for ever).

#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"
#include "game/tween/VeskTweener.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <vector>

class VeskPlayTween : public BaseObject {
public:
    enum class ResetOnPlay : int32_t { ContinueFromCurrent = 0, RestartTween = 1, RestartIfNotPlaying = 2 };
    enum class EnableCondition : int32_t { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };
    // Compared with a tween's direction (-1 reverse, 1 forward).
    enum class DisableCondition : int32_t { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };
    using Callback = EventDelegate::Callback;

    // The group whose onFinished is running; nullptr otherwise.
    static VeskPlayTween* current();

    // The object whose tweens play; the group's own object when left empty (set so
    // before the first frame). One that was set and has been destroyed counts as missing.
    eng::Ref<eng::SceneObject> tweenTarget;
    int32_t tweenGroup = 0;
    // Forward plays as asked, Reverse the opposite way, Toggle toggles each tween.
    VeskTweener::Direction playDirection = VeskTweener::Direction::Forward;
    ResetOnPlay onActivation = ResetOnPlay::ContinueFromCurrent;
    // EnableThenPlay activates an inactive target (and, when none of its children is
    // active, its children); otherwise an inactive target is not played.
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    // Deactivates tweenTarget once every tween of the group is disabled and all of
    // them went that way (checked each frame while this component runs).
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    EventDelegate::List onFinished;

    // Plays the group's tweens in that direction (inverted by playDirection Reverse).
    // With RestartTween (or RestartIfNotPlaying and a disabled tween) a tween starts
    // again from its beginning; otherwise it goes on from its factor.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Disables the tweens of the group found by the last Play where they are (with the
    // flag, also resets each to its beginning); no finish callbacks run.
    void Stop() { Stop(false); }
    void Stop(bool resetToBegining);

    void SetOnFinished(Callback callback);           // the only entry
    void AddOnFinished(Callback callback);           // lasting, unless an equal one is there
    void RemoveOnFinished(const Callback& callback);
    void RemoveAllOnFinished() { onFinished.clear(); }

    void OnStart() override;
    void Update() override;

private:
    // Run by each played tween when it finishes.
    void OnTweenFinished();
    void ReportFinished();

    std::vector<eng::Ref<VeskTweener>> mTweens;  // found by the last Play
    bool mHasTweens = false;
    int32_t mActive = 0;  // played tweens still to report their finish
    bool mPlaying = false;
    bool mRestarting = false;
    bool mFinishedInPlay = false;
};
