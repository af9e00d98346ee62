/*
 * Holds the finish side of a motion: three kinds of subscriber are told in a fixed order, while
 * playing and stopping are left to the kinds.
 */
#include "game/tween/BaseMotion.h"

#include "engine/reflect/Reg.h"

#include <algorithm>

using namespace eng;

void BaseMotion::AddOnFinished(Action action) {
    // Empty actions are dropped here because EffectFinish calls each entry unchecked.
    if (action) mListeners.push_back(std::move(action));
}

void BaseMotion::RemoveOnFinished(const Action& action) { std::erase(mListeners, action); }

void BaseMotion::EffectFinish() {
    On_FinishedHandle.Raise();
    EventDelegate::Execute(onFinished);
    // a copy: a listener may add or remove listeners while they run
    const std::vector<Action> listeners = mListeners;
    // A listener removed during this loop still runs once more; one added waits for the next
    // finish.
    for (const Action& a : listeners) a();
}

ENG_REGISTER(BaseMotion) {
    eng::Reg<BaseMotion, BaseObject>("BaseMotion")
        .Field("onFinished", &BaseMotion::onFinished)
        .Method("Play", &BaseMotion::Play)
        .Method("Stop", &BaseMotion::Stop)
        .Method("EffectFinish", &BaseMotion::EffectFinish);
}
