/*
 * Keeps the current world's canvas service told which raycasters are enabled, so that All() can
 * answer from the service's list.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/CanvasSystem.h"

namespace eng {

void BaseRaycaster::OnEnable() {
    if (CanvasSystem* s = CanvasSystem::Current()) s->AddRaycaster(this);
}

void BaseRaycaster::OnDisable() {
    if (CanvasSystem* s = CanvasSystem::Current()) s->RemoveRaycaster(this);
}

// Without a current canvas service the result is an empty list.
std::vector<BaseRaycaster*> BaseRaycaster::All() {
    CanvasSystem* s = CanvasSystem::Current();
    return s ? s->Raycasters() : std::vector<BaseRaycaster*>{};
}

} // namespace eng

ENG_REGISTER(BaseRaycaster) { eng::Reg<eng::BaseRaycaster, eng::Behaviour>("BaseRaycaster"); }
