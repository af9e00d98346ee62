#include "game/core/VeskFrameManager.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

eng::Event<> VeskFrameManager::updateHandle;
eng::Event<> VeskFrameManager::fixedUpdateHandle;

VeskFrameManager* VeskFrameManager::Instance() {
    if (!m_instance) {
        eng::SceneObject* o = eng::SceneObject::Create("_VeskFrameManager_");
        if (!o) return nullptr;
        m_instance = o->AddComponent<VeskFrameManager>();
    }
    return m_instance.Get();
}

void VeskFrameManager::AddFrameUpdate(Handle h) { updateHandle.Add(std::move(h)); }

// Removed whether or not the scheduler exists: the lists outlive it, and a
// handler left behind would call into an object that is gone.
void VeskFrameManager::RemoveFrameUpdate(const Handle& h) { updateHandle.Remove(h); }

void VeskFrameManager::AddFixedUpdate(Handle h) { fixedUpdateHandle.Add(std::move(h)); }

void VeskFrameManager::RemoveFixedUpdate(const Handle& h) { fixedUpdateHandle.Remove(h); }

void VeskFrameManager::Awake() { m_instance = this; }

void VeskFrameManager::Update() {
    if (updateHandle.Count() > 0) updateHandle.Raise();
}

void VeskFrameManager::FixedUpdate() {
    if (fixedUpdateHandle.Count() > 0) fixedUpdateHandle.Raise();
}

ENG_REGISTER(VeskFrameManager) { eng::Reg<VeskFrameManager, eng::Behaviour>("VeskFrameManager"); }
