#pragma once
// ExtraTransform: read or write one component of a transform's position,
// Euler angles (degrees, read back in 0..360) or scale, keeping the others.
// A null transform reads 0 (-1 for a child index) and ignores writes.

namespace eng {
class Transform;
}

class ExtraTransform {
public:
    // World position.
    static void SetX(eng::Transform* t, float x);
    static void SetY(eng::Transform* t, float y);
    static void SetZ(eng::Transform* t, float z);
    static float GetX(const eng::Transform* t);
    static float GetY(const eng::Transform* t);
    static float GetZ(const eng::Transform* t);

    // Local position (parent space).
    static void SetLocalX(eng::Transform* t, float x);
    static void SetLocalY(eng::Transform* t, float y);
    static void SetLocalZ(eng::Transform* t, float z);
    static float GetLocalX(const eng::Transform* t);
    static float GetLocalY(const eng::Transform* t);
    static float GetLocalZ(const eng::Transform* t);

    // Local Euler angles; the other two angles stay as the engine reports them.
    static void SetLocalAngleX(eng::Transform* t, float degrees);
    static void SetLocalAngleY(eng::Transform* t, float degrees);
    static void SetLocalAngleZ(eng::Transform* t, float degrees);
    static float GetLocalAngleZ(const eng::Transform* t);

    // Local scale.
    static void SetLocalScaleX(eng::Transform* t, float x);
    static void SetLocalScaleY(eng::Transform* t, float y);
    static void SetLocalScaleZ(eng::Transform* t, float z);

    // Index of child among the direct children of t; -1 when it is not one of them.
    static int GetChildIndex(const eng::Transform* t, const eng::Transform* child);
};
