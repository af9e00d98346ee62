#pragma once
// LocalizationSpriteRenderer: shows the sprite drawn for the current language
// on its object's sprite renderer: the sprite of the first `sprietDatas` entry
// of that language, else that of `defaultSprietData`. It refreshes when
// enabled and on every language change while enabled. Without a sprite
// renderer it does nothing.

#include "game/core/BaseObject.h"
#include "game/data/ids/LanguageId.h"

#include "engine/render/Sprite.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class SpriteRenderer;
}

// One language's sprite.
struct LocalizationSpriteData {
    eng::SpritePtr sprite;
    LanguageId languageId = LanguageId::None;
};

class LocalizationSpriteRenderer : public BaseObject {
public:
    eng::Ref<eng::SpriteRenderer> _spriteRenderer;  // unset: the object's own, taken when first needed
    LocalizationSpriteData defaultSprietData;
    std::vector<LocalizationSpriteData> sprietDatas;

    void UpdateLanguage();
    void OnLanguageChanged() { UpdateLanguage(); }

    void OnEnable() override;
    void OnDisable() override;

    eng::SpriteRenderer* GetSpriteRenderer();
};
