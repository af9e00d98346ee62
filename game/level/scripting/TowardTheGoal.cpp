/*
 * Aims the object at the midpoint of two targets by recomputing one z angle from world positions
 * in Update, with no smoothing between frames.
 */
#include "game/level/scripting/TowardTheGoal.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

#include <cmath>

void TowardTheGoal::Update() {
    eng::SceneObject* a = target.Get();
    eng::SceneObject* b = target2.Get();
    if (!a || !b) return;
    const eng::Vector3 pa = a->GetTransform()->Position();
    const eng::Vector3 pb = b->GetTransform()->Position();
    targetVector = {(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f};
    const eng::Vector3 own = GetTransform()->Position();
    veskVector = {own.x, own.y};
    const double dx = (double)targetVector.x - veskVector.x;
    const double dy = (double)targetVector.y - veskVector.y;
    // Passing dx first measures the angle from straight up: a goal to the right gives 180 - 90 =
    // 90, one straight below gives 0. When the object sits on the midpoint, atan2(0, 0) is 0 and
    // the result is 180.
    const double deg = 180.0 - std::atan2(dx, dy) * 180.0 / 3.14159265358979323846;
    // The x and y angles are read back so that only z changes.
    eng::Vector3 e = GetTransform()->LocalEulerAngles();
    e.z = (float)deg;
    GetTransform()->SetLocalEulerAngles(e);
}

ENG_REGISTER(TowardTheGoal) {
    eng::Reg<TowardTheGoal, eng::Behaviour>("TowardTheGoal")
        .Field("target", &TowardTheGoal::target)
        .Field("target2", &TowardTheGoal::target2);
}
