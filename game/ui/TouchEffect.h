#pragma once
// TouchEffect: a copy of `instance` under `parent` at the world point of every
// finger down it hears (no input mode or pick test). Without an instance it
// logs once and does nothing.

#include "game/input/VeskInput.h"

class TouchEffect : public VeskInput {
public:
    eng::Ref<eng::SceneObject> instance;
    eng::Ref<eng::Transform> parent;

    void Tapfold_OnFingerDown(int fingerIndex, eng::Vector2 fingerPos) override;

private:
    bool warned = false;
};
