/*
 * Picks the style row for the current language and copies its numbers into the text and word
 * effect components found on the same object. Start, enabling and a language change all end in
 * UpdateFontStyle, which can run repeatedly because it only assigns values and keeps no state of
 * its own. WholeFontSize guards the one value that is converted to an integer.
 */
#include "game/text_effects/MultilingualFontSettings.h"

#include "game/data/ConfigManager.h"
#include "game/text_effects/PopWordEffect.h"
#include "game/text_effects/StaggerWordEffect.h"
#include "game/text_effects/SurfaceWordEffect.h"
#include "game/text_effects/WordSingleSortEffect.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

#include <climits>
#include <cmath>

using namespace eng;

// Each of these getters can return null when the object has no such component, so callers test the
// result before writing.
WorldTextMesh* MultilingualFontSettings::Text3d() { return TakeFromObject(text3d); }
WorldRichText* MultilingualFontSettings::TextPro() { return TakeFromObject(textPro); }
SurfaceWordEffect* MultilingualFontSettings::WordEffect() { return TakeFromObject(wordEffect); }
StaggerWordEffect* MultilingualFontSettings::StaggerEffect() { return TakeFromObject(_staggerWordEffect); }
PopWordEffect* MultilingualFontSettings::PopEffect() { return TakeFromObject(_popWordEffect); }
WordSingleSortEffect* MultilingualFontSettings::SingleSortEffect() { return TakeFromObject(_wordSingleSortEffect); }

void MultilingualFontSettings::OnStart() {
    BaseObject::OnStart();
    UpdateFontStyle();
}

// The subscription lasts only while the component is enabled, so a language change during a
// disabled spell is not heard. Applying the style again here makes up for that.
void MultilingualFontSettings::OnEnable() {
    BaseObject::OnEnable();
    ConfigManager::On_LanguageChanged.Add(ENG_BIND(OnLanguageChanged));
    UpdateFontStyle();
}

void MultilingualFontSettings::OnDisable() {
    BaseObject::OnDisable();
    ConfigManager::On_LanguageChanged.Remove(ENG_BIND(OnLanguageChanged));
}

// The result refers to a row inside fontStyles or to defaultStyle itself, so it must not be kept
// across a change to that list.
const MyFontStyle& MultilingualFontSettings::GetFontStyle() const {
    const LanguageId current = ConfigManager::GetCurLanguagId();
    for (const MyFontStyle& s : fontStyles)
        if (s.id == current) return s;
    return defaultStyle;
}

// An object with only a 3D text mesh gives false and so takes the fixed size path.
bool MultilingualFontSettings::IsAutoSize() {
    WorldRichText* t = TextPro();
    return t && t->autoSize;
}

std::optional<int> MultilingualFontSettings::WholeFontSize(float fontSize) {
    // Converting a float outside int's range (or NaN) to int is undefined.
    if (!std::isfinite(fontSize) || fontSize < 0 || fontSize >= 2147483648.0f) return std::nullopt;
    return static_cast<int>(std::trunc(fontSize));
}

void MultilingualFontSettings::UpdateFontStyle() {
    const MyFontStyle& style = GetFontStyle();
    const std::optional<int> n = WholeFontSize(style.fontSize);
    // The id in the message is the one stored in the row, so when no row matches it is the id of
    // defaultStyle and not the current language.
    if (!n)
        Log::Warning("MultilingualFontSettings: the style of " + std::string(EnumName(style.id)) +
                         " has the font size " + std::to_string(style.fontSize) +
                         ", which is no size; font sizes are left as they are",
                     this);

    if (!IsAutoSize()) {
        if (n) {
            if (WorldTextMesh* t = Text3d()) t->fontSize = (float)*n;
            if (WorldRichText* t = TextPro()) t->fontSize = (float)*n;
        }
    } else if (WorldRichText* t = TextPro()) {
        // These three are floats and are copied as they stand, so fractions survive here and an
        // unusable fontSize does not hold them back.
        t->minSize = style.minFontSize;
        t->maxSize = style.maxFontSize;
        t->lineSpacing = style.spacingLine;
    }

    // The effects are handled outside the sizing branch, so they get the whole size n even when
    // the rich text sizes itself.
    if (SurfaceWordEffect* e = WordEffect()) {
        if (n) e->fontSize = *n;
    }
    if (StaggerWordEffect* e = StaggerEffect()) {
        if (n) e->fontSize = *n;
        e->xDiffer = style._xDiffer;
        e->yDiffer = style._yDiffer;
    }
    if (PopWordEffect* e = PopEffect()) {
        if (n) e->fontSize = *n;
        e->xDiffer = style._xDiffer;
        e->yDiffer = style._yDiffer;
    }
    // PopWordEffect derives from WordSingleSortEffect, so this block may reach the same component
    // as the one before. That does no harm: the spacings are equal, and fontBaseSize is a separate
    // field from fontSize.
    if (WordSingleSortEffect* e = SingleSortEffect()) {
        if (n) e->fontBaseSize = *n;
        e->xDiffer = style._xDiffer;
        e->yDiffer = style._yDiffer;
    }
}

ENG_REGISTER(MultilingualFontSettings) {
    eng::Reg<MyFontStyle>("MyFontStyle")
        .Field("id", &MyFontStyle::id)
        .Field("fontSize", &MyFontStyle::fontSize)
        .Field("minFontSize", &MyFontStyle::minFontSize)
        .Field("maxFontSize", &MyFontStyle::maxFontSize)
        .Field("_xDiffer", &MyFontStyle::_xDiffer)
        .Field("_yDiffer", &MyFontStyle::_yDiffer)
        .Field("spacingLine", &MyFontStyle::spacingLine);
    eng::Reg<MultilingualFontSettings, BaseObject>("MultilingualFontSettings")
        .Field("label", &MultilingualFontSettings::label)
        .Field("text3d", &MultilingualFontSettings::text3d)
        .Field("textPro", &MultilingualFontSettings::textPro)
        .Field("textProUI", &MultilingualFontSettings::textProUI)
        .Field("wordEffect", &MultilingualFontSettings::wordEffect)
        .Field("_staggerWordEffect", &MultilingualFontSettings::_staggerWordEffect)
        .Field("_popWordEffect", &MultilingualFontSettings::_popWordEffect)
        .Field("_wordSingleSortEffect", &MultilingualFontSettings::_wordSingleSortEffect)
        .Field("defaultStyle", &MultilingualFontSettings::defaultStyle)
        .Field("fontStyles", &MultilingualFontSettings::fontStyles)
        .Method("UpdateFontStyle", &MultilingualFontSettings::UpdateFontStyle)
        .Method("OnLanguageChanged", &MultilingualFontSettings::OnLanguageChanged);
}
