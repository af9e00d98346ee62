/*
 * Spins a list of transforms about their own z axes, from Update while canRotate is set or by a
 * direct call to Rotate.
 */
#include "game/level/scripting/RotateTransfrom.h"

#include "engine/reflect/Reg.h"

void RotateTransfrom::Rotate(float speed) {
    // The sum is not wrapped at 360 and grows even when no target is present.
    angle += speed;
    // Multiplying on the right applies the turn in the target's own frame, so a tilted target
    // keeps its tilt.
    for (const auto& r : targets)
        if (eng::Transform* t = r.Get()) t->SetLocalRotation(t->LocalRotation() * eng::VecMath::Euler({0, 0, speed}));
}

void RotateTransfrom::Update() {
    if (canRotate) Rotate(rotateSpeed);
}

ENG_REGISTER(RotateTransfrom) {
    eng::Reg<RotateTransfrom, eng::Behaviour>("RotateTransfrom")
        .Field("targets", &RotateTransfrom::targets)
        .Field("rotateSpeed", &RotateTransfrom::rotateSpeed)
        .Field("canRotate", &RotateTransfrom::canRotate)
        .Method("StartRotate", &RotateTransfrom::StartRotate)
        .Method("StopRotate", &RotateTransfrom::StopRotate)
        .Method("Rotate", &RotateTransfrom::Rotate);
}
