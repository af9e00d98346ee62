/*
 * Chooses a font key for the current language and writes it onto labels, with separate tables for
 * plain texts (FontData) and rich texts (AssetFont). OnInitHandle builds the lookup maps from the
 * registered arrays, and the static checks reach them through the instance reference. A rich-text
 * check first records the entry's material in defaultMaterials, which all labels share, and only
 * then compares the label's font. Plain-text checks have no material step.
 */
#include "game/ui/FontModule.h"

#include "game/data/UserData.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"
#include "engine/core/ResetRegistry.h"

using namespace eng;

void FontModule::OnInitHandle() {
    VeskModule::OnInitHandle();
    instance = this;
    // Without clearing, a second run would report every language as a repeat and keep the old
    // entries.
    fontDatas.clear();
    fontAssets.clear();
    for (const FontData& d : otherFontDatas) {
        if (fontDatas.contains(d.languageId)) {
            Log::Error("Font重复!", this);
            continue;
        }
        fontDatas.emplace(d.languageId, d);
    }
    for (const AssetFont& a : otherFontAssets) {
        if (fontAssets.contains(a.languageId)) {
            Log::Error("AssetFont重复!", this);
            continue;
        }
        fontAssets.emplace(a.languageId, a);
    }
}

// The reference points into the map or at the default entry, so it must not be kept across another
// OnInitHandle, which empties the map.
const FontModule::FontData& FontModule::GetFontData(LanguageId id) const {
    auto it = fontDatas.find(id);
    return it != fontDatas.end() ? it->second : defaultFontData;
}

std::string FontModule::GetFontByLanguage(LanguageId id) const { return GetFontData(id).font; }

const FontModule::AssetFont& FontModule::GetAssetFont(LanguageId id) const {
    auto it = fontAssets.find(id);
    return it != fontAssets.end() ? it->second : defaultFontAsset;
}

std::string FontModule::GetAssetFontByLanguage(LanguageId id) const { return GetAssetFont(id).fontAsset; }

// Null means only that there is no module; a language without its own entry still yields the
// default one, whose font key may be empty.
const FontModule::AssetFont* FontModule::CurrentAssetFont() {
    FontModule* m = Instance();
    return m ? &m->GetAssetFont(UserData::CurrentLanguage()) : nullptr;
}

const FontModule::FontData* FontModule::CurrentFontData() {
    FontModule* m = Instance();
    return m ? &m->GetFontData(UserData::CurrentLanguage()) : nullptr;
}

// Records the material even when the calling label already has the font, because the default
// belongs to the font and not to the label. An empty result tells the caller to leave the label
// alone.
std::string FontModule::ApplyAssetMaterial(std::size_t slot, const char* kind) {
    const AssetFont* entry = CurrentAssetFont();
    if (!entry || entry->fontAsset.empty()) return {};
    // A null material inside the list counts as missing, just like a slot past its end: one
    // material with slot 1, or two with a null second, both log the warning and keep the default
    // recorded earlier.
    if (slot < entry->material.size() && entry->material[slot]) {
        defaultMaterials[entry->fontAsset] = entry->material[slot];
    } else if (!entry->material.empty()) {
        // A short list would index past its end; the font still applies.
        Log::Warning("FontModule: the rich-text font \"" + entry->fontAsset + "\" of " +
                         std::string(EnumName(entry->languageId)) + " has no material " + std::to_string(slot) +
                         " (for " + kind + "); the font's material is left as it is",
                     Instance());
    }
    return entry->fontAsset;
}

void FontModule::VerifyFont(WorldRichText& label) {
    const std::string font = ApplyAssetMaterial(0, "world rich text");
    // A label already on this font returns here, so its renderer keeps its material even if the
    // call above has just changed the font's default.
    if (font.empty() || label.font == font) return;
    label.font = font;
    // With no default recorded for the font, the renderer keeps the material it had. The pointer
    // is a local copy, so moving it leaves the map entry in place.
    if (MaterialPtr m = DefaultMaterial(font))
        if (MeshRenderer* r = label.GetComponent<MeshRenderer>()) r->SetSharedMaterial(std::move(m));
}

void FontModule::VerifyFont(CanvasRichText& label) {
    // Slot 1 is recorded as the default under the same font key that slot 0 uses for world text.
    // Only the label's font is changed here.
    const std::string font = ApplyAssetMaterial(1, "interface rich text");
    if (!font.empty() && label.font != font) label.font = font;
}

void FontModule::VerifyFont(CanvasText& label) {
    const FontData* entry = CurrentFontData();
    if (entry && !entry->font.empty() && label.font != entry->font) label.font = entry->font;
}

void FontModule::VerifyFont(WorldTextMesh& label) {
    // The engine's text mesh draws its glyphs from the font itself, so there is
    // no per-font renderer material to swap alongside the font.
    const FontData* entry = CurrentFontData();
    if (entry && !entry->font.empty() && label.font != entry->font) label.font = entry->font;
}

MaterialPtr FontModule::DefaultMaterial(const std::string& fontAsset) {
    // Uses find because operator[] would add an empty entry for each font merely asked about.
    auto it = defaultMaterials.find(fontAsset);
    return it != defaultMaterials.end() ? it->second : nullptr;
}

// Both statics outlive a single module, so they need clearing by hand; the module's own maps are
// left as they are.
void FontModule::ResetForTests() {
    instance = nullptr;
    defaultMaterials.clear();
}

ENG_REGISTER(FontModule) {
    eng::ResetRegistry::Add("FontModule", &FontModule::ResetForTests);
    eng::Reg<FontModule::AssetFont>("FontModule.AssetFont")
        .Field("languageId", &FontModule::AssetFont::languageId)
        .Field("fontAsset", &FontModule::AssetFont::fontAsset)
        .Field("material", &FontModule::AssetFont::material);
    eng::Reg<FontModule::FontData>("FontModule.FontData")
        .Field("languageId", &FontModule::FontData::languageId)
        .Field("font", &FontModule::FontData::font);
    eng::Reg<FontModule, VeskModule>("FontModule")
        .Field("defaultFontAsset", &FontModule::defaultFontAsset)
        .Field("otherFontAssets", &FontModule::otherFontAssets)
        .Field("defaultFontData", &FontModule::defaultFontData)
        .Field("otherFontDatas", &FontModule::otherFontDatas);
}
