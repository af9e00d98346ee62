#pragma once
// Fonts by key, from the fonts setting. Faces open on first use and stay open.
// Nothing here fails hard: an unknown key, a missing file or a broken setting
// logs one clear line and falls back (to the setting's default font, then to
// any font that opens), so text always has something to draw with. Only when
// no font at all can be opened do lookups return an empty face.
// Thread-safe.

#include "engine/text/Font.h"
#include "engine/text/FontSettings.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace eng {

// A face to draw with: the font plus the styles it must fake.
struct FontFace {
    std::shared_ptr<const Font> font;
    GlyphStyle synthetic;
    explicit operator bool() const { return font != nullptr; }
};

class FontLibrary {
public:
    // Starts with the built-in system fonts (FontSettings::BuiltIn).
    FontLibrary();
    explicit FontLibrary(FontSettings settings);

    // Replaces the setting with the file's; on failure logs why and keeps the
    // built-in fonts. Relative font paths are under contentRoot. True when the file was used.
    bool LoadSettingsFile(const std::string& path, const std::string& contentRoot);
    // Replaces the setting; fonts already handed out stay valid.
    void SetSettings(FontSettings settings);
    FontSettings Settings() const;

    // The font of a key; an empty key is the default font, an unknown or
    // unreadable key logs once and gives the default font.
    std::shared_ptr<const Font> GetFont(const std::string& key);
    // The face for a style: the key's own bold/italic face where the setting has
    // one, else the key's face with synthetic emboldening and/or shear.
    FontFace GetFace(const std::string& key, bool bold, bool italic);
    // The face that draws cp: the key's face when its font has the character, else
    // the first fallback font (for cp's script) that has it, else the key's face.
    FontFace FaceForCharacter(const std::string& key, bool bold, bool italic, char32_t cp);
    // Font key for a language name (the setting's "languages"), else the default key.
    std::string KeyForLanguage(const std::string& language) const;
    std::string DefaultKey() const;

private:
    std::shared_ptr<const Font> OpenLocked(const std::string& key);     // null when the key cannot open
    std::shared_ptr<const Font> GetFontLocked(const std::string& key);  // with fallbacks
    std::string ResolveKeyLocked(const std::string& key);               // known key for key
    FontFace GetFaceLocked(const std::string& key, bool bold, bool italic);
    FontFace FindFaceLocked(const std::string& key, bool bold, bool italic);
    void WarnOnce(const std::string& tag, const std::string& text, bool error);

    mutable std::mutex mutex;
    FontSettings settings;
    std::map<std::string, std::shared_ptr<const Font>> open;  // by key
    std::set<std::string> failed;                             // keys whose file did not open
    std::set<std::string> warned;
    // Faces found, by requested key and style: every layout asks for each run of
    // characters, and the answer changes only with the settings.
    std::map<std::string, FontFace> faces;
};

} // namespace eng
