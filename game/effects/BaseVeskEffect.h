#pragma once
// BaseVeskEffect: base of the full-screen transitions that VeskEffectManager
// plays one at a time (a fade of the cover, a tween-group hole). A kind starts
// its transition in OnPlayHandle, freezes it in OnStopHandle and calls Finished
// when it has run its course.

#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"

class BaseVeskEffect : public BaseObject {
public:
    using Callback = EventDelegate::Callback;

    // The callback of the play in progress; empty when none was given or it already ran.
    Callback finishHandle;

    // Keeps `finish`, then starts the transition (OnPlayHandle).
    void PlayEffect(Callback finish);
    // The transition ended: OnFinishHandle, then the kept callback. The callback
    // runs at most once per play: a second Finished (a tween group finishing again)
    // only runs OnFinishHandle.
    void Finished();
    // Drops the kept callback (it will never run), then OnStopHandle.
    void CleanEffect();
    // OnStopHandle only; the kept callback stays, so a later Finished still runs it.
    void StopEffect();

protected:
    virtual void OnPlayHandle() = 0;
    virtual void OnStopHandle() = 0;
    virtual void OnFinishHandle() {}
};
