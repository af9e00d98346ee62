/*
 * Enters 2D colliders into the physics system and answers questions about their shape. WorldShape
 * builds the outline afresh from the transform, and GetBounds and OverlapPoint rest on it;
 * IsTouching and HasShape depend on the system instead and are false without one.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Physics2DRecords.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {

Collider2D::~Collider2D() {
    if (system) system->Unregister(this);
}

void Collider2D::OnEnable() {
    if (Physics2DSystem* s = Physics2DSystem::Of(GetObject())) s->Register(this);
}

void Collider2D::OnDisable() {
    // Goes by the stored pointer rather than a new lookup, so a collider without a system is left
    // alone.
    if (system) system->Unregister(this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The record's body answers only while the record is not dirty; otherwise the object and its
    // parents are searched.
    if (record && record->body && !record->dirty) return record->body->rigidbody;
    SceneObject* o = GetObject();
    return o ? o->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

Shape2D Collider2D::WorldShape() const {
    Transform* t = GetTransform();
    if (!t) return {};
    return BuildShape(t->LocalToWorldMatrix(), t->LossyScale());
}

Bounds Collider2D::GetBounds() const {
    Rect r = WorldShape().Aabb();
    Transform* t = GetTransform();
    float z = t ? t->Position().z : 0.0f;
    return Bounds(Vector3(r.center(), z), Vector3(r.width, r.height, 0.0f));
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    // The enabled check comes first, so a disabled collider costs no shape build.
    return IsActiveAndEnabled() && WorldShape().Contains(worldPoint);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return system && system->IsTouching(this, other);
}

bool Collider2D::HasShape() const {
    if (!system) return false;
    // Not a plain read: the system syncs before the fixture is looked at.
    system->Sync();
    return record && record->fixture;
}

} // namespace eng

ENG_REGISTER(Collider2D) {
    using eng::Collider2D;
    eng::Reg<Collider2D, eng::Behaviour>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("density", &Collider2D::density)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness)
        .Method("OverlapPoint", &Collider2D::OverlapPoint);
}
