#pragma once
// ActiveReciver: shows activedObj while its panel is visited.

#include "game/level/BaseEventReceiver.h"

class ActiveReciver : public BaseEventReceiver {
public:
    eng::Ref<eng::SceneObject> activedObj;

    void OnEnter() override;
    void OnExit() override;
};
