#pragma once
// NorlmalAnimControl: plays an enter animation and a reset animation on track 0
// of a skeleton when a receiver asks. Only what the receivers use is here:
// PlayAnim (at once, or after EnterDelay seconds as the delayed call "StartAnim")
// and ResetAnim. A locked lockGameID plays nothing.

#include "game/core/BaseObject.h"
#include "game/data/ids/GameId.h"

#include <string>

namespace eng {
class SkeletonAnimation;
}

class NorlmalAnimControl : public BaseObject {
public:
    eng::Ref<eng::SkeletonAnimation> skAnim;
    GameId lockGameID = GameId::GAME_NONE;
    std::string EnterAnim;
    bool enterLoop = false;
    float EnterDelay = 0;
    std::string RestAnim;
    bool resetLoop = true;

    void PlayAnim();
    void StartAnim();
    void ResetAnim();
};
