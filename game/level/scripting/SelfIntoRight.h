#pragma once
// SelfIntoRight: Enter (the on-action) tweens `target` to local (w + its world
// x, 0, 0), w the width of weightReference's bounds; Exit (the off-action)
// tweens it to local (0, 0, 0). A missing target or reference is logged once.

#include "game/level/scripting/TriggerObject.h"

#include "engine/physics/BoxCollider2D.h"

class SelfIntoRight : public TriggerObject {
public:
    eng::Ref<eng::SceneObject> target;
    eng::Ref<eng::BoxCollider2D> weightReference;
    float duration = 0;
    eng::Vector3 targerPos{0};  // state

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void Enter();
    void Exit();

private:
    bool warned = false;
};
