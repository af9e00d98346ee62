#pragma once
// LevelObject: on the root object "LevelObject" of every level scene. It hides
// the editing placeholder and, when the game was not started through the main
// scene, loads "MainScene" so that a level opened on its own starts the game
// properly (on the frame's delayed calls, once the level scene is built).

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

class LevelObject : public BaseObject {
public:
    eng::Ref<eng::SceneObject> fakieObj;  // placeholder used while editing the level

    void OnAwake() override;
};
