#pragma once
// AutoJumpMainScene: leads from the scene it is in to the main menu by itself,
// delayTime seconds (scaled) after its first frame, through the manager's
// EnterMainScene.

#include "game/core/BaseObject.h"

class AutoJumpMainScene : public BaseObject {
public:
    float delayTime = 4;

    void OnStart() override;
    void GotoMainScene();
};
