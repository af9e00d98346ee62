#pragma once
// StreamerParent: marks a panel root of the streamed level and carries its
// index. The level control module destroys every panel root when a level is
// left. Only the index is here so far; streaming comes with the level engine.

#include "game/core/BaseObject.h"

class StreamerParent : public BaseObject {
public:
    int id = 0;  // the panel's index on the strip
};
