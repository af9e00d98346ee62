/*
 * Keeps a row of trees moving by tweening only the front one and placing the rest from it in each
 * Update. The list order is the row order, so recycling a tree means moving it in space and in the
 * list together. OnStart must measure the spacing before the row is moved.
 */
#include "game/level/scripting/TreesMoveTrigger.h"

#include "game/level/scripting/LevelLog.h"
#include "game/tween/TweenPosition.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

#include <algorithm>

bool TreesMoveTrigger::Usable() {
    // Two trees are the minimum because the spacing is taken from trees[0] and trees[1].
    bool ok = trees.size() >= 2 && target;
    for (const auto& t : trees) ok = ok && t;
    if (!ok) level::WarnOnce(warned, this, "TreesMoveTrigger", "needs a target and at least two trees, all set; nothing moves");
    return ok;
}

void TreesMoveTrigger::OnStart() {
    TriggerObject::OnStart();
    if (!Usable()) return;
    startPos = trees[0]->LocalPosition();
    differ = trees[1]->LocalPosition() - trees[0]->LocalPosition();
}

void TreesMoveTrigger::TurnOnHandle() {
    hasTurnOn = true;
    if (!Usable()) return;
    startPos = trees[0]->Position();
    curTime = eng::Time::Seconds();
}

void TreesMoveTrigger::TurnOffHandle() { hasTurnOn = false; }

void TreesMoveTrigger::Walk() {
    TweenPosition::Begin(trees[0]->GetObject(), duration, target->LocalPosition());
}

void TreesMoveTrigger::Update() {
    if (!isTurnOn || !Usable()) return;
    // Never reset here, so turning on again does not begin a second walk; later walks start on
    // arrival.
    if (!once) {
        once = true;
        Walk();
    }
    // The comparison is exact, so recycling depends on the tween ending precisely on the target.
    if (trees[0]->LocalPosition() == target->LocalPosition()) {
        eng::Transform* front = trees[0].Get();
        // The last tree's position must be read before the list is rotated; with a spacing of 5
        // and the last tree at 10, the front one lands at 15.
        front->SetPosition(trees.back()->Position() + differ);
        // A, B, C becomes B, C, A, so Walk now moves B.
        std::rotate(trees.begin(), trees.begin() + 1, trees.end());
        Walk();
        return;
    }
    // With the front tree at x 4 and a spacing of 5, the next two stand at 9 and 14.
    for (size_t i = 1; i < trees.size(); ++i)
        trees[i]->SetLocalPosition(trees[0]->LocalPosition() + differ * (float)i);
}

ENG_REGISTER(TreesMoveTrigger) {
    eng::Reg<TreesMoveTrigger, TriggerObject>("TreesMoveTrigger")
        .Field("trees", &TreesMoveTrigger::trees)
        .Field("target", &TreesMoveTrigger::target)
        .Field("duration", &TreesMoveTrigger::duration)
        .Method("TurnOnHandle", &TreesMoveTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &TreesMoveTrigger::TurnOffHandle);
}
