#pragma once
// LocalizationSkin: switches the skeleton on its object to the skin drawn for
// the current language: GetData().initialSkinName ("" is the default skin
// alone). It refreshes when enabled and on every language change while
// enabled. Without a skeleton component it does nothing; a skin name the
// skeleton lacks is logged by the skeleton and changes nothing; a skeleton
// whose data has not come yet starts in the skin once it is built.

#include "game/ui/LocalizationBase.h"

#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnimation;
}

class LocalizationSkin : public LocalizationBase {
public:
    eng::Ref<eng::SkeletonAnimation> skAnimation;  // unset: the object's own, taken when first needed

    void UpdateLanguage() override;

    eng::SkeletonAnimation* SkAnimation();
};
