/*
 * Answers questions about a component by asking its owning object, with a null, empty or false
 * result while it has no owner.
 */
#include "engine/scene/Component.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {

Component::~Component() = default;

Transform* Component::GetTransform() const { return owner ? owner->GetTransform() : nullptr; }

std::string Component::GetName() const { return owner ? owner->GetName() : std::string(); }

bool Component::CompareTag(std::string_view tag) const { return owner && owner->CompareTag(tag); }

// IsEnabledSelf is virtual, so a behaviour's own flag counts here.
bool Component::IsActiveAndEnabled() const {
    return owner && owner->ActiveInHierarchy() && awoken && IsEnabledSelf();
}

} // namespace eng

ENG_REGISTER(Component) { eng::Reg<eng::Component>("Component"); }
