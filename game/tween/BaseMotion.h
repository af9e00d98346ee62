#pragma once
// BaseMotion: a show or hide effect played with one call, whose end can be
// listened for. Kinds override OnPlayEffect and OnStopEffect and call
// EffectFinish when the effect has run its course.

#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"

#include "engine/scene/Delegate.h"
#include "engine/scene/Event.h"

#include <vector>

class BaseMotion : public BaseObject {
public:
    // Raised first when the motion has finished (code subscribers).
    eng::Event<> On_FinishedHandle;
    // Designer-wired reactions, run right after On_FinishedHandle, then the
    // listeners added with AddOnFinished.
    EventDelegate::List onFinished;

    void Play(bool forward) { OnPlayEffect(forward); }
    void Stop() { OnStopEffect(); }
    // Run-time listeners of the finish: adding does not check for duplicates;
    // removing takes out every equal listener.
    void AddOnFinished(eng::Action action);
    void RemoveOnFinished(const eng::Action& action);
    // Raises On_FinishedHandle, then runs onFinished and the run-time listeners.
    void EffectFinish();

    virtual void OnPlayEffect(bool /*forward*/) {}
    virtual void OnStopEffect() {}

private:
    std::vector<eng::Action> mListeners;
};
