#pragma once
// WrapContentPropertyInfi: the layout holder of the streamed strip (tagged
// "WrapContent"). Only the one-shot bottom request the level control module
// sets is here so far; the layout comes with the level engine.

#include "game/core/BaseObject.h"

class WrapContentPropertyInfi : public BaseObject {
public:
    // One-shot request: the next set-up of the strip starts at its bottom.
    bool IsToBottom() const { return isToBottom; }
    void SetIsToBottom(bool value) { isToBottom = value; }

    bool isToBottom = false;
};
