/*
 * Turns the bounds of an object's collider into a size and its difference from the reference
 * screen, which the layout code reads to stack panels.
 */
#include "game/level/SpriteProperty.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reg.h"

#include <cmath>

void SpriteProperty::CaculateDiffer() {
    // These two fields are written even when the measurement fails, so myCollider ends up empty
    // then; only halfHight and differCamValue keep their old values.
    cameraHalfHight = ReferenceHalfHight;
    myCollider = GetComponent<eng::Collider2D>();
    eng::Collider2D* c = myCollider.Get();
    if (!c) {
        level::Warn(this, "SpriteProperty", "no 2D collider to measure; the stored size stays");
        return;
    }
    const eng::Vector3 e = c->GetBounds().extents;
    // Extents of (3, 4, 0) give a halfHight of 5 and a differCamValue of 11.7 - 5 = 6.7.
    halfHight = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
    differCamValue = ReferenceHalfHight - halfHight;
}

ENG_REGISTER(SpriteProperty) {
    eng::Reg<SpriteProperty, BaseObject>("SpriteProperty")
        .Field("halfHight", &SpriteProperty::halfHight)
        .Field("differCamValue", &SpriteProperty::differCamValue)
        .Field("myCollider", &SpriteProperty::myCollider)
        .Field("cameraHalfHight", &SpriteProperty::cameraHalfHight)
        .Method("CaculateDiffer", &SpriteProperty::CaculateDiffer);
}
