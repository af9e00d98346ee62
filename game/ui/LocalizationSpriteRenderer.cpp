/*
 * Picks a sprite by the current language id and assigns it to the renderer. Enabling subscribes to
 * the language event and then picks at once; later events come back through OnLanguageChanged to
 * the same UpdateLanguage. The language is read from ConfigManager on each pass, so no copy of it
 * is kept here.
 */
#include "game/ui/LocalizationSpriteRenderer.h"

#include "game/data/ConfigManager.h"

#include "engine/reflect/Reg.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace eng;

SpriteRenderer* LocalizationSpriteRenderer::GetSpriteRenderer() { return TakeFromObject(_spriteRenderer); }

void LocalizationSpriteRenderer::UpdateLanguage() {
    SpriteRenderer* renderer = GetSpriteRenderer();
    if (!renderer) return;
    const LanguageId current = ConfigManager::GetCurLanguagId();
    // The first match returns, so of two entries for one language the later is not used. A
    // matching entry with a null sprite still counts as a match and does not fall back to the
    // default.
    for (const LocalizationSpriteData& d : sprietDatas)
        if (d.languageId == current) {
            renderer->sprite = d.sprite;
            return;
        }
    // The default entry's languageId is not compared, so its value has no effect on the choice.
    renderer->sprite = defaultSprietData.sprite;
}

void LocalizationSpriteRenderer::OnEnable() {
    BaseObject::OnEnable();
    whileEnabled.Add(ConfigManager::On_LanguageChanged, ENG_BIND(OnLanguageChanged));
    UpdateLanguage();
}

ENG_REGISTER(LocalizationSpriteRenderer) {
    eng::Reg<LocalizationSpriteData>("LocalizationSpriteData")
        .Field("sprite", &LocalizationSpriteData::sprite)
        .Field("languageId", &LocalizationSpriteData::languageId);
    eng::Reg<LocalizationSpriteRenderer, BaseObject>("LocalizationSpriteRenderer")
        .Field("_spriteRenderer", &LocalizationSpriteRenderer::_spriteRenderer)
        .Field("defaultSprietData", &LocalizationSpriteRenderer::defaultSprietData)
        .Field("sprietDatas", &LocalizationSpriteRenderer::sprietDatas)
        .Method("UpdateLanguage", &LocalizationSpriteRenderer::UpdateLanguage)
        .Method("OnLanguageChanged", &LocalizationSpriteRenderer::OnLanguageChanged);
}
