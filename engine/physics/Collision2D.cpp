/*
 * Reaches the other collider's object and transform through its Ref, giving nullptr when that
 * yields no collider.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace eng {

SceneObject* Collision2D::GetObject() const {
    Collider2D* c = collider.Get();
    return c ? c->GetObject() : nullptr;
}

Transform* Collision2D::GetTransform() const {
    Collider2D* c = collider.Get();
    return c ? c->GetTransform() : nullptr;
}

} // namespace eng
