#pragma once
// FontModule: the font of each language. For plain texts (interface text, 3D
// text mesh) an entry names a font key of the fonts setting
// (content/settings/fonts.json); for rich texts (world and interface rich text)
// it names the key of the rich-text font plus its materials, entry 0 for world
// rich text and entry 1 for interface rich text. A language without an entry
// uses the default entry.
//
// The application manager initialises the module once with its other modules;
// until then (and once the module is gone) every font check does nothing.
// VerifyFont is run by localised labels after each text change and by the word
// effects on every split word; it puts the saved current language's font on the
// text when it differs, so a second check changes nothing.
//
// A rich-text font's default material is shared by every text using that font:
// the last check decides it (DefaultMaterial), and a world rich text that
// takes a new font draws with that font's default material from then on, as
// a text given a font takes its material. Main thread only.

#include "game/core/VeskModule.h"
#include "game/data/ids/LanguageId.h"

#include "engine/render/Material.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class CanvasRichText;
class CanvasText;
class WorldRichText;
class WorldTextMesh;
} // namespace eng

class FontModule : public VeskModule {
public:
    // Rich-text font of one language.
    struct AssetFont {
        LanguageId languageId = LanguageId::None;
        std::string fontAsset;              // font key; empty: none
        // [0] for world rich text, [1] for interface rich text; none keeps what the font has.
        std::vector<eng::MaterialPtr> material;
    };
    // Plain font of one language.
    struct FontData {
        LanguageId languageId = LanguageId::None;
        std::string font;  // font key; empty: none
    };

    AssetFont defaultFontAsset;
    std::vector<AssetFont> otherFontAssets;
    FontData defaultFontData;
    std::vector<FontData> otherFontDatas;
    // Built from the arrays by OnInitHandle; the first entry of a language wins.
    std::map<LanguageId, FontData> fontDatas;
    std::map<LanguageId, AssetFont> fontAssets;

    // The initialised module, or null before initialisation and once it is destroyed.
    static FontModule* Instance() { return instance.Get(); }

    // Makes this the module and builds the maps; a language listed twice logs
    // "Font重复!" / "AssetFont重复!" and the repeat is skipped. Running it again rebuilds them.
    void OnInitHandle() override;

    // The language's entry, else the default entry.
    const FontData& GetFontData(LanguageId id) const;
    // The font key of GetFontData; empty when that entry has none.
    std::string GetFontByLanguage(LanguageId id) const;
    const AssetFont& GetAssetFont(LanguageId id) const;
    std::string GetAssetFontByLanguage(LanguageId id) const;

    // Font checks for the saved current language (UserData::CurrentLanguage).
    // Rich texts: the entry's material for that kind becomes the font's default
    // material, then the text takes the font when it has another one (a world
    // rich text's renderer then draws with the font's default material). Plain
    // texts: the text takes the entry's font when it has another one. An entry
    // without a font leaves the text as it is; a material list too short for the
    // kind is logged (an empty one is not) and the font still applies.
    static void VerifyFont(eng::WorldRichText& label);
    static void VerifyFont(eng::CanvasRichText& label);
    static void VerifyFont(eng::CanvasText& label);
    static void VerifyFont(eng::WorldTextMesh& label);

    // The material a rich-text font draws with by default: the one the last
    // check put there; null when no check has set one.
    static eng::MaterialPtr DefaultMaterial(const std::string& fontAsset);

    // Forgets the module and the default materials, as at launch (tests).
    static void ResetForTests();

private:
    // The entry for the current language when the module is ready, else null.
    static const AssetFont* CurrentAssetFont();
    static const FontData* CurrentFontData();
    // Makes entry `slot` of the current rich-text font's materials its default; the font key, or "".
    static std::string ApplyAssetMaterial(std::size_t slot, const char* kind);

    static inline eng::Ref<FontModule> instance;
    static inline std::map<std::string, eng::MaterialPtr> defaultMaterials;  // by font key
};
