#pragma once
// PlayAfter: PlayHandle runs `time` scaled seconds after the component is
// enabled, as the delayed call "PlayHandle"; disabling cancels it, so it runs
// only when the object stays enabled that long (and again after each re-enable).

#include "game/core/BaseObject.h"

class PlayAfter : public BaseObject {
public:
    float time = 1;  // seconds

    void OnEnable() override;
    void OnDisable() override;
    virtual void PlayHandle() = 0;
};
