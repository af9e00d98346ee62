#include "engine/ui/TextServices.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace eng::TextServices {

namespace {

struct Shared {
    std::map<std::string, std::unique_ptr<FontLibrary>> libraries;  // by settings file ("" built in)
    GlyphCache glyphs;
    TexturePtr atlas;
    uint32_t atlasRevision = 0;
    // The last answer, by the content root as configured: every text asks on every
    // rebuild, and finding the settings file costs file-system calls.
    std::string lastRoot;
    FontLibrary* last = nullptr;
};

Shared& S() {
    static Shared* s = new Shared();  // lives to the end of the process, past every world
    return *s;
}

} // namespace

FontLibrary& Fonts() {
    Shared& s = S();
    const World* w = World::Current();
    const std::string configured = w ? w->Config().contentRoot : std::string("content");
    if (s.last && configured == s.lastRoot) return *s.last;
    s.lastRoot = configured;
    std::string key;
    std::filesystem::path root = Resources::ContentRoot();
    std::error_code ec;
    std::filesystem::path file = root / "settings" / "fonts.json";
    if (!root.empty() && std::filesystem::is_regular_file(file, ec)) key = file.string();
    auto it = s.libraries.find(key);
    if (it != s.libraries.end()) return *(s.last = it->second.get());
    auto lib = std::make_unique<FontLibrary>();
    if (!key.empty()) (void)lib->LoadSettingsFile(key, root.string());
    else Log::Info("Text: no settings/fonts.json in the content; using the built-in system fonts");
    s.last = lib.get();
    return *s.libraries.emplace(key, std::move(lib)).first->second;
}

GlyphCache& Glyphs() { return S().glyphs; }

TexturePtr AtlasTexture() {
    Shared& s = S();
    if (!s.atlas || s.atlasRevision != s.glyphs.Revision()) {
        s.atlas = std::make_shared<const Texture>(s.glyphs.Atlas(), FilterMode::Bilinear, WrapMode::Clamp);
        s.atlasRevision = s.glyphs.Revision();
    }
    return s.atlas;
}

TextureView AtlasView() { return {&S().glyphs.Atlas(), FilterMode::Bilinear, WrapMode::Clamp}; }

} // namespace eng::TextServices
