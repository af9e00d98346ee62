#include "game/ui/LocalizationSkin.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace eng;

SkeletonAnimation* LocalizationSkin::SkAnimation() { return TakeFromObject(skAnimation); }

void LocalizationSkin::UpdateLanguage() {
    SkeletonAnimation* a = SkAnimation();
    if (!a) return;
    const std::string& skin = GetData().initialSkinName;
    // A skeleton without its data yet starts in the language's skin once the data comes.
    if (!a->SetSkin(skin) && !a->IsValid()) a->initialSkinName = skin;
}

ENG_REGISTER(LocalizationSkin) {
    eng::Reg<LocalizationSkin, LocalizationBase>("LocalizationSkin").Field("skAnimation", &LocalizationSkin::skAnimation);
}
