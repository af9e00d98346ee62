/*
 * Carries itself across a scene change, polls each frame until the canvas and protection layer
 * exist, then places the panel and destroys itself.
 */
#include "game/protection/ProtectionSampleBoot.h"

#include "game/core/AppView.h"

#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

void ProtectionSampleBoot::Start() {
    // Must come before the load, or this object would go away with its scene and Update would
    // never place the panel.
    eng::DontDestroyOnLoad(GetObject());
    eng::SceneManager::LoadScene("MainScene");
}

void ProtectionSampleBoot::Update() {
    if (placed) return;
    eng::Canvas* canvas = AppView::RootCanvas();
    if (!canvas || !AppView::AntiParent()) return;
    // Set before loading, so a missing template is not tried again; the object is destroyed either
    // way.
    placed = true;
    eng::SceneObject* root = canvas->GetObject();
    auto tpl = eng::Resources::LoadTemplate("ProtectionSample");
    eng::SceneObject* panel = tpl ? eng::Instantiate(*tpl, root) : nullptr;
    // over the screens, under the windows it opens
    if (panel)
        if (eng::SceneObject* scenes = root->FindChild("SceneLayer")) panel->SetSiblingIndex(scenes->GetSiblingIndex() + 1);
    eng::Destroy(GetObject());
}

ENG_REGISTER(ProtectionSampleBoot) { eng::Reg<ProtectionSampleBoot, eng::Behaviour>("ProtectionSampleBoot"); }
