#pragma once
// BottomOutReceiver: pulling the strip's view past the panel's bottom drives an
// object control: at every bottom notice (once the game unlockGameID is
// unlocked, when set) the control gets (view height - its height at the first
// such notice) / mouseMoveCondition, and the classic drag's red line and pull are
// switched off. Its own start takes the SceneDragInput of "WrapDrag" (no layout
// lookup and no Init). A streamed level (no SceneDragInput), a missing controller
// or a condition of 0 is logged once, naming the object, and the notice does
// nothing more.

#include "game/data/ids/GameId.h"
#include "game/level/BaseEventReceiver.h"

class BaseObjControl;
class SceneDragInput;

class BottomOutReceiver : public BaseEventReceiver {
public:
    float mouseMoveCondition = 20;  // strip travel for the value 1
    eng::Ref<BaseObjControl> controller;
    GameId unlockGameID = GameId::GAME_NONE;
    float mouseStartPos = 0;
    eng::Ref<eng::Transform> wrapView;
    bool once = false;
    eng::Ref<SceneDragInput> gameSceneDrag;

    void Start() override;
    void OnFirstBottom(eng::Transform* view) override;
    void OnBottom(eng::Transform* view) override;

private:
    bool warned = false;
};
