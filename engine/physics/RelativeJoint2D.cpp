/*
 * Ties the joint component's life to the 2D physics system of its object's world. Enabling
 * registers it there, and disabling or destroying it unregisters it; the joint's fields are only
 * stored here and exposed by name through reflection.
 */
#include "engine/physics/RelativeJoint2D.h"

#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

namespace eng {

RelativeJoint2D::~RelativeJoint2D() {
    // Covers a joint destroyed while still registered, so the system is not left pointing at it.
    if (system) system->Unregister(this);
}

void RelativeJoint2D::OnEnable() {
    // An object without a world yields no system, and the joint then stays unregistered.
    if (Physics2DSystem* s = Physics2DSystem::Of(GetObject())) s->Register(this);
}

void RelativeJoint2D::OnDisable() {
    if (system) system->Unregister(this);
}

Rigidbody2D* RelativeJoint2D::AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

} // namespace eng

ENG_REGISTER(RelativeJoint2D) {
    using eng::RelativeJoint2D;
    eng::Reg<RelativeJoint2D, eng::Behaviour>("RelativeJoint2D")
        .Field("connectedBody", &RelativeJoint2D::connectedBody)
        .Field("linearOffset", &RelativeJoint2D::linearOffset)
        .Field("angularOffset", &RelativeJoint2D::angularOffset)
        .Field("maxForce", &RelativeJoint2D::maxForce)
        .Field("maxTorque", &RelativeJoint2D::maxTorque)
        .Field("correctionFactor", &RelativeJoint2D::correctionFactor)
        .Field("autoConfigureOffset", &RelativeJoint2D::autoConfigureOffset)
        .Field("enableCollision", &RelativeJoint2D::enableCollision);
}
