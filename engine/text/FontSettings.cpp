/*
 * Turns a JSON fonts setting into font entries, a default key, a fallback order and a language
 * table, or supplies a fixed set of system fonts. Parse reads the fonts first, because variants,
 * default, fallbacks and languages are then checked against them. Bad details are logged and
 * dropped; only unreadable JSON, a wrong top-level shape or a setting without one usable font
 * makes it fail. In a parsed result, each key that refers to a font therefore names an existing
 * entry.
 */
#include "engine/text/FontSettings.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLookup.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace eng {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// A relative path stays under the content root, links followed (the file that is opened is the one
// checked); absolute paths (system fonts) are taken as they are.
bool ResolvePath(const std::string& file, const std::string& contentRoot, std::string& out) {
    fs::path p(file);
    if (p.is_absolute()) {
        // Normalising is purely textual and does not check that the file exists.
        out = p.lexically_normal().string();
        return true;
    }
    std::optional<fs::path> inside = Resources::Resolve(fs::path(contentRoot), file);
    if (!inside) return false;
    out = inside->string();
    return true;
}

// An absent or null field simply means no variant. A value of the wrong type is logged and treated
// the same way, so it never costs the font its entry.
std::string VariantKey(const json& entry, const char* field, const std::string& where) {
    auto it = entry.find(field);
    if (it == entry.end() || it->is_null()) return {};
    if (!it->is_string()) {
        Log::Warning(where + ": \"" + field + "\" must be a font key; ignored");
        return {};
    }
    return it->get<std::string>();
}

} // namespace

// The pointer refers into the map and is valid only while that entry and these settings exist.
// FontLibrary uses it under its lock.
const FontEntry* FontSettings::Find(const std::string& key) const {
    auto it = fonts.find(key);
    return it == fonts.end() ? nullptr : &it->second;
}

Result<FontSettings> FontSettings::Parse(std::string_view text, const std::string& contentRoot,
                                         const std::string& sourceName) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next line tests.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return Result<FontSettings>::Fail(sourceName + ": not valid JSON");
    if (!doc.is_object()) return Result<FontSettings>::Fail(sourceName + ": the top level must be an object");
    auto fontsIt = doc.find("fonts");
    if (fontsIt == doc.end() || !fontsIt->is_object())
        return Result<FontSettings>::Fail(sourceName + ": \"fonts\" must be an object of font keys");

    FontSettings s;
    for (auto it = fontsIt->begin(); it != fontsIt->end(); ++it) {
        const std::string where = sourceName + ": font \"" + it.key() + "\"";
        FontEntry e;
        e.key = it.key();
        std::string file;
        // Gives an empty string for a missing field and for one that is not a string, so both
        // count as not given.
        const auto text = [&](const char* field) {
            auto f = it->find(field);
            return f != it->end() && f->is_string() ? f->get<std::string>() : std::string();
        };
        // The short form is a bare path. Its family stays empty, so FindFile returns nothing and
        // the path is resolved below.
        if (it->is_string()) {
            file = it->get<std::string>();
        } else if (it->is_object() && (!text("file").empty() || !text("family").empty())) {
            file = text("file");
            e.family = text("family");
            e.style = text("style");
            e.bold = VariantKey(*it, "bold", where);
            e.italic = VariantKey(*it, "italic", where);
            e.boldItalic = VariantKey(*it, "boldItalic", where);
        } else {
            Log::Error(where + ": needs a \"file\" or a \"family\"; entry skipped");
            continue;
        }
        // the installed face of the family first, the shipped path when the system has none
        if (std::optional<std::string> found = FontLookup::FindFile(e.family, e.style)) {
            // An installed face wins over a given file, whose path is then not looked at.
            e.file = *found;
        } else if (!file.empty() && !ResolvePath(file, contentRoot, e.file)) {
            Log::Error(where + ": \"" + file + "\" leaves the content folder; entry skipped");
            continue;
        }
        // An entry whose family is not installed and which gives no file is kept with an empty
        // path; FontLibrary reports it when the font is first opened. std::move is only a cast
        // here, so e.key is still intact when it serves as the index.
        s.fonts[e.key] = std::move(e);
    }
    // Past this point the map is not empty, which the choice of a default below relies on.
    if (s.fonts.empty()) return Result<FontSettings>::Fail(sourceName + ": no usable font entry");

    // Variants must name fonts of this setting.
    for (auto& [key, e] : s.fonts) {
        // A second pass, since a font may name a variant that is read after it. Clearing an
        // unknown name makes FontLibrary fall through to the next real or synthetic style.
        for (std::string* v : {&e.bold, &e.italic, &e.boldItalic}) {
            if (!v->empty() && !s.fonts.count(*v)) {
                Log::Warning(sourceName + ": font \"" + key + "\" names the unknown variant \"" + *v +
                             "\"; the style will be synthetic");
                v->clear();
            }
        }
    }

    auto defIt = doc.find("default");
    if (defIt != doc.end() && defIt->is_string() && s.fonts.count(defIt->get<std::string>())) {
        s.defaultKey = defIt->get<std::string>();
    } else {
        // The first key in sorted order, not the first one written in the file.
        s.defaultKey = s.fonts.begin()->first;
        Log::Warning(sourceName + ": \"default\" is missing or names no font; using \"" + s.defaultKey + "\"");
    }

    auto fbIt = doc.find("fallback");
    if (fbIt != doc.end() && fbIt->is_array()) {
        // The order of the array is kept and is the order in which FontLibrary searches.
        for (const json& f : *fbIt) {
            FallbackEntry fe;
            if (f.is_string()) {
                fe.key = f.get<std::string>();
            } else if (f.is_object() && f.contains("font") && f["font"].is_string()) {
                // Indexing a const JSON object with a missing key is not allowed, so contains is
                // tested before each access.
                fe.key = f["font"].get<std::string>();
                if (f.contains("scripts") && f["scripts"].is_array()) {
                    for (const json& sc : f["scripts"]) {
                        TextScript script;
                        if (sc.is_string() && TextChars::ParseScript(sc.get<std::string>(), script))
                            fe.scripts.push_back(script);
                        else
                            Log::Warning(sourceName + ": fallback \"" + fe.key + "\" names an unknown script " +
                                         sc.dump() + "; ignored");
                    }
                    // An empty list would mean any script. A "scripts" array that is empty or
                    // holds only unknown names must not widen the fallback that way, so the entry
                    // is dropped; leaving "scripts" out is how to ask for all of them.
                    if (fe.scripts.empty()) {
                        Log::Warning(sourceName + ": fallback \"" + fe.key + "\" has no known script; entry skipped");
                        continue;
                    }
                }
            } else {
                Log::Warning(sourceName + ": fallback entry " + f.dump() + " is neither a key nor {\"font\": key}; skipped");
                continue;
            }
            if (!s.fonts.count(fe.key)) {
                Log::Warning(sourceName + ": fallback names the unknown font \"" + fe.key + "\"; skipped");
                continue;
            }
            s.fallback.push_back(std::move(fe));
        }
    } else if (fbIt != doc.end()) {
        Log::Warning(sourceName + ": \"fallback\" must be an array; no fallback fonts");
    }

    auto langIt = doc.find("languages");
    if (langIt != doc.end() && langIt->is_object()) {
        for (auto it = langIt->begin(); it != langIt->end(); ++it) {
            // A language that fails this test is left out of the table, and KeyForLanguage then
            // answers with the default key. A "languages" value that is not an object is passed
            // over without a message.
            if (it->is_string() && s.fonts.count(it->get<std::string>()))
                s.languages[it.key()] = it->get<std::string>();
            else
                Log::Warning(sourceName + ": language \"" + it.key() + "\" names no font of this setting; it uses the default");
        }
    }
    return Result<FontSettings>::Ok(std::move(s));
}

Result<FontSettings> FontSettings::LoadFile(const std::string& path, const std::string& contentRoot) {
    Result<std::string> text = ReadFile(path);
    if (!text) return Result<FontSettings>::Fail("cannot open fonts setting \"" + path + "\"");
    // The path doubles as the source name that starts each message from Parse.
    return Parse(*text, contentRoot, path);
}

// Builds the entries without touching the disk or fontconfig, so it cannot fail; a missing file
// shows up only when FontLibrary opens the key.
FontSettings FontSettings::BuiltIn() {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    FontSettings s;
    s.defaultKey = "DejaVuSans";
    // The values are key, file, bold, italic and bold-italic variant. They name other entries by
    // key, so renaming one means changing each place that refers to it.
    s.fonts["DejaVuSans"] = {"DejaVuSans", dejavu + "DejaVuSans.ttf", "DejaVuSans-Bold", "DejaVuSans-Oblique",
                             "DejaVuSans-BoldOblique"};
    s.fonts["DejaVuSans-Bold"] = {"DejaVuSans-Bold", dejavu + "DejaVuSans-Bold.ttf", "", "DejaVuSans-BoldOblique", ""};
    s.fonts["DejaVuSans-Oblique"] = {"DejaVuSans-Oblique", dejavu + "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique", "", ""};
    s.fonts["DejaVuSans-BoldOblique"] = {"DejaVuSans-BoldOblique", dejavu + "DejaVuSans-BoldOblique.ttf", "", "", ""};
    // No italic is listed, so italic text is sheared from this face, and bold italic uses
    // NanumGothic-Bold plus the shear.
    s.fonts["NanumGothic"] = {"NanumGothic", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "NanumGothic-Bold", "", ""};
    s.fonts["NanumGothic-Bold"] = {"NanumGothic-Bold", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", "", "", ""};
    s.fonts["DroidSansFallback"] = {"DroidSansFallback", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "", "", ""};
    // Tried from left to right: DejaVuSans for any script, NanumGothic for Hangul only, then
    // DroidSansFallback for whatever is still without a glyph.
    s.fallback = {{"DejaVuSans", {}}, {"NanumGothic", {TextScript::Hangul}}, {"DroidSansFallback", {}}};
    return s;
}

} // namespace eng
