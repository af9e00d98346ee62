#pragma once
// TreesMoveTrigger: a conveyor. While isTurnOn (a pending delayed turn-on
// counts), the front tree walks to `target` by a position tween of `duration`,
// the others follow at the row's spacing (`differ`, trees[1] - trees[0] at
// start); once the front tree has arrived it jumps one spacing behind the last
// one and goes to the back of the list, and the new front tree starts walking.
// Local positions throughout, except the jump (world). Fewer than two trees, or
// a missing target or tree, is logged once and nothing moves.

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class TreesMoveTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<eng::Transform>> trees;
    eng::Ref<eng::Transform> target;
    float duration = 1;
    eng::Vector3 startPos{0};  // state
    eng::Vector3 differ{0};    // state
    double curTime = 0;        // state
    bool once = false;         // state

    void OnStart() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void Update() override;

private:
    bool Usable();
    void Walk();
    bool warned = false;
};
