#pragma once
// AutoUnlockReceiver: the first time the strip rests at its panel's bottom it
// passes that panel (streamerParent.id): PassItemWithoutUI when
// cancelShowWhiteLine, else PassItem; only the panel due advances the count.
// Without a streamerParent it warns naming the object and passes nothing.

#include "game/level/BaseEventReceiver.h"

class StreamerParent;

class AutoUnlockReceiver : public BaseEventReceiver {
public:
    eng::Ref<StreamerParent> streamerParent;
    bool cancelShowWhiteLine = false;

    void OnFirstBottom(eng::Transform* wrapView) override;
};
