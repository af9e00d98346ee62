#pragma once
// DestroyAfter: destroys its own object once it has stayed enabled for `time` seconds.

#include "game/level/scripting/PlayAfter.h"

class DestroyAfter : public PlayAfter {
public:
    void PlayHandle() override;
};
