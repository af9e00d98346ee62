#pragma once
// SpriteProperty: measures one panel against the reference screen (half height
// 11.7 world units). CaculateDiffer takes the 2D collider on its own object:
// halfHight is the length of the bounds' half-extent vector (x, y and z
// together, so a wide box measures more than its vertical half extent) and
// differCamValue = 11.7 - halfHight (positive: shorter than the screen).
// Without a collider it warns naming the object and keeps the stored values.

#include "game/core/BaseObject.h"

#include "engine/physics/Collider2D.h"

class SpriteProperty : public BaseObject {
public:
    static constexpr float ReferenceHalfHight = 11.7f;

    float halfHight = 0;
    float differCamValue = 0;
    eng::Ref<eng::Collider2D> myCollider;
    float cameraHalfHight = 0;

    void CaculateDiffer();
    float GetSpriteHalfHight() const { return halfHight; }
    float GetDifferCamValue() const { return differCamValue; }
};
