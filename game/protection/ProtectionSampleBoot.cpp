#include "game/protection/ProtectionSampleBoot.h"

#include "game/core/AppView.h"

#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

void ProtectionSampleBoot::Start() {
    eng::DontDestroyOnLoad(GetObject());
    eng::SceneManager::LoadScene("MainScene");
}

void ProtectionSampleBoot::Update() {
    if (placed) return;
    eng::Transform* layer = AppView::AntiParent();
    if (!layer) return;
    placed = true;
    if (auto tpl = eng::Resources::LoadTemplate("ProtectionSample")) eng::Instantiate(*tpl, layer->GetObject());
    eng::Destroy(GetObject());
}

ENG_REGISTER(ProtectionSampleBoot) { eng::Reg<ProtectionSampleBoot, eng::Behaviour>("ProtectionSampleBoot"); }
