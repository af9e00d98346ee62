#pragma once
// Position, rotation and scale of a scene object, local to its parent, with the
// world values derived and cached. Rotations are quaternions; Euler angles are
// read back in [0, 360) (convention in engine/core/Math.h). Hierarchy calls are
// forwarded to the object.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace eng {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    // ---- local ----
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return VecMath::ToEuler(localRotation); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(VecMath::Euler(e)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 s);
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    // ---- world ----
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return VecMath::ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 e) { SetRotation(VecMath::Euler(e)); }
    // World scale ignoring shear (product of the scales up the chain for axis-aligned rotations).
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void SetRight(Vector3 dir);  // turns about z so that Right() points along dir (2D)
    void SetUp(Vector3 dir);     // turns about z so that Up() points along dir (2D)

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const;        // rotation only
    Vector3 InverseTransformDirection(Vector3 d) const;
    Vector3 TransformVector(Vector3 v) const;           // rotation and scale
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    // ---- hierarchy (forwarded to the object) ----
    Transform* GetParent() const;
    void SetParent(Transform* parent, bool keepWorld = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t i) const;
    Transform* Find(std::string_view path) const;
    Transform* Root() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* t) const;

    // Bumped on every change to this transform or one above it.
    uint64_t ChangeCount() const;
    // Bumped on every change to any transform (main thread): lets a cache of
    // poses (the physics' query state) tell in one compare that nothing moved.
    static uint64_t EditCount();

    // Called after the parent changed (RectTransform re-derives its layout).
    virtual void OnParentChanged() {}

protected:
    // Marks this and every descendant's cached world matrix stale.
    void MarkDirty();
    virtual void ComputeLocalMatrix(Matrix4x4& out) const;

    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};

private:
    friend class SceneObject;
    mutable Matrix4x4 world{1};
    mutable bool worldDirty = true;
    uint64_t changes = 0;
};

} // namespace eng
