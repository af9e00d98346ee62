/*
 * Stores a local pose and derives world values from it on demand. Setters write the local fields
 * and call MarkDirty, which makes the cached matrices below stale; LocalToWorldMatrix rebuilds
 * them when next asked. World setters convert their argument into the parent's space and go
 * through the local setters, so caches and change counters stay in step. Hierarchy calls go to the
 * owning SceneObject and return null, zero or false without one.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {
uint64_t edits = 0;
} // namespace

uint64_t Transform::EditCount() { return edits; }

void Transform::MarkDirty() {
    // Both counters rise before the early return, so an edit to an already stale transform is
    // still counted.
    ++edits;
    changes++;
    if (worldDirty) return;  // a stale node has stale descendants already
    worldDirty = true;
    if (SceneObject* o = GetObject())
        for (const auto& c : o->Children())
            if (Transform* t = c->GetTransform()) t->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalizing here keeps repeated Rotate calls from slowly drifting away from unit length.
    localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition = p;
    localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::ComputeLocalMatrix(Matrix4x4& out) const {
    // Applied right to left: scale, rotate, translate. With scale 2, a quarter turn about z and
    // position (5,0,0), the point (1,0,0) becomes (2,0,0), then (0,2,0), then (5,2,0).
    out = glm::translate(Matrix4x4(1), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Matrix4x4(1), localScale);
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (worldDirty) {
        Matrix4x4 local;
        ComputeLocalMatrix(local);
        // The recursion refreshes stale ancestors before this node is marked clean. MarkDirty's
        // early return relies on that: a clean node must not sit below a stale one.
        Transform* p = GetParent();
        world = p ? p->LocalToWorldMatrix() * local : local;
        worldDirty = false;
    }
    return world;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(Vector3 p) {
    Transform* parent = GetParent();
    // Undoes the parent's whole matrix: under an unrotated parent at x 10 with scale 2, world x 14
    // is stored as local x 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    Quaternion q = localRotation;
    // Multiplies the rotations up the chain instead of taking them from the matrix, where scale
    // and shear would distort them.
    for (Transform* p = GetParent(); p; p = p->GetParent()) q = p->localRotation * q;
    return glm::normalize(q);
}

void Transform::SetRotation(Quaternion q) {
    Transform* parent = GetParent();
    // Solves parent * local = q for local.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = GetParent(); p; p = p->GetParent()) s *= p->localScale;
    return s;
}

static Quaternion TurnZ(Vector3 from, Vector3 to) {
    // The angle from one direction to the other in the xy plane: SetUp with (1,0,0) gives 0 - 90 =
    // -90 degrees.
    float a = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
    return VecMath::AngleAxis(a * Mathf::Rad2Deg, Vector3(0, 0, 1));
}

void Transform::SetRight(Vector3 dir) {
    // A direction with no length in xy has no angle, so the rotation is kept. Otherwise it is
    // replaced by a pure z turn, dropping earlier tilt about x or y.
    if (glm::length(Vector2(dir)) < 1e-6f) return;
    SetRotation(TurnZ(Vector3(1, 0, 0), dir));
}

void Transform::SetUp(Vector3 dir) {
    if (glm::length(Vector2(dir)) < 1e-6f) return;
    SetRotation(TurnZ(Vector3(0, 1, 0), dir));
}

// A fourth component of 1 lets the matrix's translation take part; the vector versions below pass
// 0 to leave it out.
Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return Vector3(WorldToLocalMatrix() * Vector4(p, 1)); }
Vector3 Transform::TransformDirection(Vector3 d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(Rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0)); }
Vector3 Transform::InverseTransformVector(Vector3 v) const { return Vector3(WorldToLocalMatrix() * Vector4(v, 0)); }

void Transform::Translate(Vector3 delta, Space relativeTo) {
    if (relativeTo == Space::World) SetPosition(Position() + delta);
    else SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion r = VecMath::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) SetLocalRotation(localRotation * r);
    else SetRotation(r * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = VecMath::AngleAxis(degrees, axis);
    Vector3 pos = Position();
    // Turns the offset from the pivot: (2,0,0) about (1,0,0) by 90 degrees around z has offset
    // (1,0,0), which becomes (0,1,0), so it lands at (1,1,0).
    SetPosition(point + q * (pos - point));
    SetRotation(q * Rotation());
}

Transform* Transform::GetParent() const {
    SceneObject* o = GetObject();
    return (o && o->GetParent()) ? o->GetParent()->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (SceneObject* o = GetObject()) o->SetParent(parent ? parent->GetObject() : nullptr, keepWorld);
}

size_t Transform::ChildCount() const { return GetObject() ? GetObject()->ChildCount() : 0; }

Transform* Transform::GetChild(size_t i) const {
    SceneObject* c = GetObject() ? GetObject()->GetChild(i) : nullptr;
    return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* c = GetObject() ? GetObject()->FindChild(path) : nullptr;
    return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Root() const {
    SceneObject* o = GetObject();
    if (!o) return nullptr;
    while (o->GetParent()) o = o->GetParent();
    return o->GetTransform();
}

int Transform::GetSiblingIndex() const { return GetObject() ? GetObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int i) { if (GetObject()) GetObject()->SetSiblingIndex(i); }
void Transform::SetAsFirstSibling() { if (GetObject()) GetObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { if (GetObject()) GetObject()->SetAsLastSibling(); }

bool Transform::IsChildOf(const Transform* t) const {
    return t && GetObject() && t->GetObject() && GetObject()->IsChildOf(t->GetObject());
}

uint64_t Transform::ChangeCount() const {
    uint64_t n = changes;
    // Ancestors are added because MarkDirty stops at a stale node and then leaves the counters
    // below it alone. One edit may raise the sum by more than one, so compare it for equality
    // rather than counting edits with it.
    for (Transform* p = GetParent(); p; p = p->GetParent()) n += p->changes;
    return n;
}

} // namespace eng

ENG_REGISTER(Transform) {
    using eng::Transform;
    // The setters are registered, not the fields, so a written property is normalized and marks
    // the caches stale like any other edit.
    eng::Reg<Transform, eng::Component>("Transform")
        .Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}
