/*
 * Maps font keys and styles to open fonts, caching successes, failures and finished lookups until
 * the settings change. Public methods take the mutex once and then work through the Locked
 * helpers, which expect it to be held; the mutex is not recursive, so a helper must not call a
 * public method. A lookup goes from the face cache to FindFaceLocked, which resolves the key to
 * one that opens and then picks a real or synthetic style.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

FontLibrary::FontLibrary() : settings(FontSettings::BuiltIn()) {}

FontLibrary::FontLibrary(FontSettings s) : settings(std::move(s)) {}

// Takes no lock itself, because SetSettings does.
bool FontLibrary::LoadSettingsFile(const std::string& path, const std::string& contentRoot) {
    Result<FontSettings> r = FontSettings::LoadFile(path, contentRoot);
    if (!r) {
        Log::Error(r.Error() + "; using the built-in system fonts");
        SetSettings(FontSettings::BuiltIn());
        return false;
    }
    SetSettings(std::move(r.Value()));
    return true;
}

void FontLibrary::SetSettings(FontSettings s) {
    std::lock_guard lock(mutex);
    settings = std::move(s);
    // All caches derive from the settings and are dropped together with them. Fonts already handed
    // out live on through their shared_ptr; opening the same file again makes a new Font with a
    // new id. Clearing warned lets a problem be logged again under the new settings.
    open.clear();
    failed.clear();
    warned.clear();
    faces.clear();
}

FontSettings FontLibrary::Settings() const {
    std::lock_guard lock(mutex);
    return settings;
}

std::string FontLibrary::DefaultKey() const {
    std::lock_guard lock(mutex);
    return settings.defaultKey;
}

std::string FontLibrary::KeyForLanguage(const std::string& language) const {
    std::lock_guard lock(mutex);
    auto it = settings.languages.find(language);
    return it != settings.languages.end() ? it->second : settings.defaultKey;
}

void FontLibrary::WarnOnce(const std::string& tag, const std::string& text, bool error) {
    // insert reports false for a tag already present, so repeats end here.
    if (!warned.insert(tag).second) return;
    if (error) Log::Error(text);
    else Log::Warning(text);
}

// Opens exactly this key, with no fallback. A failed file is remembered and not tried again until
// SetSettings, which keeps repeated lookups from hitting the disk and the log.
std::shared_ptr<const Font> FontLibrary::OpenLocked(const std::string& key) {
    auto it = open.find(key);
    if (it != open.end()) return it->second;
    if (failed.count(key)) return nullptr;
    const FontEntry* e = settings.Find(key);
    if (!e) return nullptr;
    Result<std::shared_ptr<const Font>> r = Font::LoadFile(e->file, key);
    if (!r) {
        failed.insert(key);
        const std::string family = e->family.empty() ? std::string()
                                   : " (family \"" + e->family + (e->style.empty() ? "" : " " + e->style) +
                                         "\" is not installed)";
        WarnOnce("open:" + key, "Font \"" + key + "\"" + family + ": " + (e->file.empty() ? "no file" : r.Error()), true);
        return nullptr;
    }
    open[key] = r.Value();
    return r.Value();
}

// Returns a key that is in the settings and already open, or an empty string when nothing opens.
// Callers may therefore use settings.Find and OpenLocked on a non-empty result without checking
// for null.
std::string FontLibrary::ResolveKeyLocked(const std::string& key) {
    if (settings.Find(key) && OpenLocked(key)) return key;
    // An empty key means the default and is not worth a warning. A known key that failed to open
    // was already logged by OpenLocked.
    if (!key.empty() && !settings.Find(key))
        WarnOnce("key:" + key, "Font key \"" + key + "\" is not in the fonts setting; using \"" + settings.defaultKey + "\"",
                 false);
    if (OpenLocked(settings.defaultKey)) return settings.defaultKey;
    // The default did not open either: any font that opens will do.
    for (const FallbackEntry& f : settings.fallback)
        if (OpenLocked(f.key)) return f.key;
    // Last resort, in the key order of the map.
    for (const auto& [k, e] : settings.fonts)
        if (OpenLocked(k)) return k;
    WarnOnce("none", "No font of the fonts setting could be opened; text draws nothing", true);
    return {};
}

std::shared_ptr<const Font> FontLibrary::GetFontLocked(const std::string& key) {
    const std::string k = ResolveKeyLocked(key);
    return k.empty() ? nullptr : OpenLocked(k);
}

std::shared_ptr<const Font> FontLibrary::GetFont(const std::string& key) {
    std::lock_guard lock(mutex);
    return GetFontLocked(key);
}

FontFace FontLibrary::GetFaceLocked(const std::string& requested, bool bold, bool italic) {
    // The tag joins the requested key with both style flags, so the four styles are cached apart.
    // Using the requested key, not the resolved one, lets a hit skip the whole fallback search.
    // Empty faces are cached too.
    std::string tag = requested;
    tag += bold ? "\x01b" : "\x01-";
    tag += italic ? 'i' : '-';
    if (auto it = faces.find(tag); it != faces.end()) return it->second;
    FontFace face = FindFaceLocked(requested, bold, italic);
    faces.emplace(std::move(tag), face);
    return face;
}

FontFace FontLibrary::FindFaceLocked(const std::string& requested, bool bold, bool italic) {
    const std::string key = ResolveKeyLocked(requested);
    if (key.empty()) return {};
    const FontEntry* e = settings.Find(key);
    // Opens a variant directly instead of through ResolveKeyLocked; otherwise a variant that fails
    // to open would be replaced by the default font, and the synthetic style would not get its
    // turn.
    auto faceOf = [&](const std::string& variant) -> std::shared_ptr<const Font> {
        return variant.empty() ? nullptr : OpenLocked(variant);
    };
    if (bold && italic) {
        if (auto f = faceOf(e->boldItalic)) return {f, {}};
        // A bold face with its own italic, or either real face plus the other style faked.
        if (const FontEntry* b = settings.Find(e->bold)) {
            if (auto f = faceOf(b->italic)) return {f, {}};
        }
        // The style pair is bold, then italic: the real bold face needs only the shear, and the
        // real italic below needs only the thickening.
        if (auto f = faceOf(e->bold)) return {f, {false, true}};
        if (auto f = faceOf(e->italic)) return {f, {true, false}};
        return {OpenLocked(key), {true, true}};
    }
    if (bold) {
        if (auto f = faceOf(e->bold)) return {f, {}};
        return {OpenLocked(key), {true, false}};
    }
    if (italic) {
        if (auto f = faceOf(e->italic)) return {f, {}};
        return {OpenLocked(key), {false, true}};
    }
    return {OpenLocked(key), {}};
}

FontFace FontLibrary::GetFace(const std::string& key, bool bold, bool italic) {
    std::lock_guard lock(mutex);
    return GetFaceLocked(key, bold, italic);
}

FontFace FontLibrary::FaceForCharacter(const std::string& key, bool bold, bool italic, char32_t cp) {
    std::lock_guard lock(mutex);
    FontFace primary = GetFaceLocked(key, bold, italic);
    // Zero-width characters stay with the primary face even when it lacks them, so they never
    // cause a change of font. HasGlyph locks the font's own mutex inside this one; Font never
    // calls back into the library, so the order cannot reverse.
    if (!primary || primary.font->HasGlyph(cp) || TextChars::IsZeroWidth(cp)) return primary;
    const TextScript script = TextChars::ScriptOf(cp);
    for (const FallbackEntry& f : settings.fallback) {
        // An empty script list accepts every script. With the built-in settings, NanumGothic is
        // tried for Hangul only, while DroidSansFallback is tried for any script.
        if (!f.scripts.empty() && std::find(f.scripts.begin(), f.scripts.end(), script) == f.scripts.end()) continue;
        // Checked before GetFaceLocked, which would answer a key that cannot open with some other
        // font.
        if (!settings.Find(f.key) || !OpenLocked(f.key)) continue;
        FontFace face = GetFaceLocked(f.key, bold, italic);
        if (face && face.font->HasGlyph(cp)) return face;
    }
    return primary;
}

} // namespace eng
