#pragma once
// The fonts setting (content/settings/fonts.json): font keys mapped to font
// files, the variant faces of each key, the fallback chain, and a font key per
// language. Format in docs/text.md.

#include "engine/core/Result.h"
#include "engine/text/TextChars.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FontEntry {
    std::string key;
    std::string file;        // resolved path: the installed face of family, else the shipped path
    std::string bold;        // key of the bold face, empty: synthetic bold
    std::string italic;      // key of the italic face, empty: synthetic italic
    std::string boldItalic;  // key of the bold italic face, empty: built from the others
    std::string family = {};  // fontconfig family, empty: the file alone
    std::string style = {};   // fontconfig style of the face
};

// One link of the fallback chain; with scripts it serves only characters of those scripts.
struct FallbackEntry {
    std::string key;
    std::vector<TextScript> scripts;
};

struct FontSettings {
    std::string defaultKey;
    std::map<std::string, FontEntry> fonts;
    std::vector<FallbackEntry> fallback;
    std::map<std::string, std::string> languages;  // language name -> font key

    // Reads the setting. Relative font paths are taken under contentRoot and may
    // not leave it. Broken entries are logged (with sourceName) and skipped; the
    // whole setting fails only when it is not JSON or names no usable font.
    [[nodiscard]] static Result<FontSettings> Parse(std::string_view json, const std::string& contentRoot,
                                                    const std::string& sourceName);
    [[nodiscard]] static Result<FontSettings> LoadFile(const std::string& path, const std::string& contentRoot);
    // The Debian system fonts: DejaVu Sans (Latin, Greek, Cyrillic), Nanum Gothic
    // (Hangul), Droid Sans Fallback (Chinese, Japanese). Used when the setting is unusable.
    static FontSettings BuiltIn();

    const FontEntry* Find(const std::string& key) const;
};

} // namespace eng
