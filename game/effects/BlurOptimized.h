#pragma once
// BlurOptimized: the screen blur the facade shows behind modal windows and on
// cue. OpenEffect shows and enables it, CloseEffect hides and disables it.

#include "game/core/BaseObject.h"

class BlurOptimized : public BaseObject {
public:
    bool isShow = false;

    void OpenEffect();
    void CloseEffect();
};
