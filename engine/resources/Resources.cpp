/*
 * Turns content paths into files under the content root and loads them as shared assets, templates
 * or text. Paths pass through Resolve before a file is opened, except in LoadResolvedFile, whose
 * caller has done that already. Typed loads pick the first existing extension and end in LoadFile,
 * which asks the cache and then runs the loader registered for the type, so registration must come
 * before the first load.
 */
#include "engine/resources/Resources.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonPosition.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"


namespace fs = std::filesystem;

namespace eng {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

// One mutex guards all four maps. Assets and templates are held weakly, so the cache alone keeps
// nothing alive.
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    // file path + type -> asset, while someone holds it
    std::unordered_map<std::string, std::weak_ptr<const void>> assets;
    std::unordered_map<const void*, std::string> keys;
    std::unordered_map<std::string, std::weak_ptr<const Template>> templates;
};

// Built on first use, so a loader registered during static initialisation finds the cache ready
// whatever order the source files start in.
Cache& C() {
    static Cache c;
    return c;
}

// The type is part of the key, so one file loaded as two types has two entries and neither is
// returned as the other.
std::string CacheKey(std::type_index t, const fs::path& file) { return std::string(t.name()) + "|" + file.string(); }

// With root /g/content, the file /g/content/resources/a.png gives "resources/a.png". If no
// relative path can be worked out, the key is the file's path as given.
std::string KeyOf(const fs::path& file) {
    std::error_code ec;
    fs::path rel = fs::relative(file, Resources::ContentRoot(), ec);
    return ec ? file.string() : rel.generic_string();
}

// assetKey is passed in because working it out with KeyOf reads the current world, which
// LoadResolvedFile must not do.
std::shared_ptr<const void> LoadFile(std::type_index type, const fs::path& file, std::string_view path,
                                     const std::string& assetKey) {
    Cache& c = C();
    std::string key = CacheKey(type, file);
    {
        std::lock_guard lock(c.mutex);
        auto it = c.assets.find(key);
        if (it != c.assets.end())
            if (auto sp = it->second.lock()) return sp;
    }
    // The loader is copied under the lock and run without it, so it may load other assets through
    // Resources without a deadlock.
    Resources::Loader loader;
    {
        std::lock_guard lock(c.mutex);
        auto it = c.loaders.find(type);
        if (it == c.loaders.end()) {
            Log::Error("No loader for the asset \"" + std::string(path) + "\"");
            return nullptr;
        }
        loader = it->second.load;
    }
    std::shared_ptr<const void> asset = loader(file, path);
    // A failed load is not cached, so the next request runs the loader again.
    if (asset) {
        std::lock_guard lock(c.mutex);
        c.assets[key] = asset;
        c.keys[asset.get()] = assetKey;
    }
    return asset;
}

} // namespace

fs::path Resources::ContentRoot() {
    World* w = World::Current();
    std::string root = w ? w->Config().contentRoot : std::string("content");
    std::error_code ec;
    fs::path abs = fs::absolute(root, ec);
    return ec ? fs::path(root) : abs.lexically_normal();
}

std::optional<fs::path> Resources::Resolve(std::string_view relative) { return Resolve(ContentRoot(), relative); }

std::optional<fs::path> Resources::Resolve(const fs::path& root, std::string_view relative) {
    auto refuse = [&](const char* why) {
        Log::Error("Refused content path \"" + std::string(relative) + "\": " + why);
        return std::nullopt;
    };
    if (relative.empty()) return refuse("empty");
    if (relative.find('\0') != std::string_view::npos) return refuse("NUL byte");
    if (relative.find('\\') != std::string_view::npos) return refuse("backslash");
    fs::path rel(relative);
    if (rel.is_absolute() || relative[0] == '/') return refuse("absolute path");
    // Whole path parts are compared: "a/../b" is refused although it stays inside, while "a..b"
    // passes.
    for (const auto& part : rel)
        if (part == "..") return refuse("leaves the content root");
    fs::path full = (root / rel).lexically_normal();
    // a symbolic link inside the content may still point outside it
    std::error_code ec;
    // Follows links in the part of the path that exists, so the name of a file that is not there
    // can still be resolved.
    fs::path real = fs::weakly_canonical(full, ec);
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (!ec) {
        auto r = real.native(), rr = realRoot.native();
        // A shared prefix is not enough: with root /g/content, /g/content2/x matches the first 10
        // characters, but the next one is '2' and not '/'.
        if (r.compare(0, rr.size(), rr) != 0 || (r.size() > rr.size() && r[rr.size()] != '/'))
            return refuse("leaves the content root");
    }
    return full;
}

std::optional<fs::path> Resources::ResolveExisting(const std::string& relative) {
    std::error_code ec;
    // the check runs on the very name that is opened, extension included, so a link
    // made of one candidate file cannot lead outside
    if (!fs::is_regular_file((ContentRoot() / relative).lexically_normal(), ec)) return std::nullopt;
    return Resolve(relative);
}

Result<std::string> Resources::ReadFile(std::string_view relative) {
    auto p = Resolve(relative);
    if (!p) return Result<std::string>::Fail("refused path");
    Result<std::string> text = eng::ReadFile(*p);
    if (!text) return Result<std::string>::Fail("missing file " + std::string(relative));
    return text;
}

bool Resources::FileExists(std::string_view relative) {
    auto p = Resolve(relative);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<fs::path> Resources::FindResource(std::string_view path, std::initializer_list<const char*> extensions) {
    const std::string rel = std::string("resources/") + std::string(path);
    // Checked before the extensions are tried, since ResolveExisting is silent for missing files
    // and would keep a refused path out of the log.
    if (!Resolve(rel)) return std::nullopt;
    for (const char* ext : extensions)
        if (auto p = ResolveExisting(rel + ext)) return p;
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto p = FindResource(path, {".txt", ".csv", ".json", ".bytes"});
    if (!p) return std::nullopt;
    Result<std::string> text = eng::ReadFile(*p);
    if (!text) return std::nullopt;
    return std::move(*text);
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    Cache& c = C();
    std::string key(path);
    {
        std::lock_guard lock(c.mutex);
        auto it = c.templates.find(key);
        if (it != c.templates.end())
            if (auto t = it->second.lock()) return t;
    }
    auto file = FindResource(path, {".template.json"});
    if (!file) {
        Log::Error("Template \"" + key + "\" not found");
        return nullptr;
    }
    Result<Json> doc = Json::Parse(eng::ReadFile(*file).ValueOr(std::string()));
    if (!doc) {
        Log::Error(JsonErrorLine(fs::relative(*file, ContentRoot()).generic_string(), "Template \"" + key + "\": ", doc.Error()));
        return nullptr;
    }
    const Json* obj = doc->Find("object");
    if (!obj || !obj->IsObject()) {
        Log::Error("Template \"" + key + "\": needs an \"object\"");
        return nullptr;
    }
    // Built before the lock is taken, so the constructor may use Resources itself without blocking
    // on the mutex.
    auto t = std::make_shared<const Template>(key, *obj);
    std::lock_guard lock(c.mutex);
    c.templates[key] = t;
    return t;
}

// A second registration replaces the type's loader; assets already cached are still returned while
// someone holds them.
void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    Cache& c = C();
    std::lock_guard lock(c.mutex);
    c.loaders[type] = {std::move(extensions), std::move(loader)};
}

std::shared_ptr<const void> Resources::LoadTyped(std::type_index type, std::string_view path) {
    std::vector<std::string> exts;
    {
        Cache& c = C();
        std::lock_guard lock(c.mutex);
        auto it = c.loaders.find(type);
        if (it == c.loaders.end()) {
            Log::Error("No loader for resource \"" + std::string(path) + "\"");
            return nullptr;
        }
        exts = it->second.extensions;
    }
    const std::string rel = std::string("resources/") + std::string(path);
    if (!Resolve(rel)) return nullptr;
    // The first existing file decides: if its loader fails, the result is nullptr and later
    // extensions are not tried.
    for (const auto& ext : exts)
        if (auto p = ResolveExisting(rel + ext)) return LoadFile(type, *p, path, KeyOf(*p));
    return nullptr;
}

std::optional<std::vector<std::string>> Resources::LoaderExtensions(std::type_index type) {
    Cache& c = C();
    std::lock_guard lock(c.mutex);
    auto it = c.loaders.find(type);
    if (it == c.loaders.end()) return std::nullopt;
    return it->second.extensions;
}

// The file is not checked here, so the caller must have resolved it. The loader gets the key as
// its path, where LoadTyped passes the path without extension.
std::shared_ptr<const void> Resources::LoadResolvedFile(std::type_index type, const fs::path& file, const std::string& key) {
    return LoadFile(type, file, key, key);
}

void Resources::UnloadUnusedAssets() {
    Cache& c = C();
    std::lock_guard lock(c.mutex);
    for (auto it = c.assets.begin(); it != c.assets.end();) {
        if (it->second.expired()) it = c.assets.erase(it);
        else ++it;
    }
    for (auto it = c.templates.begin(); it != c.templates.end();) {
        if (it->second.expired()) it = c.templates.erase(it);
        else ++it;
    }
    // keys of freed assets can be dropped too; their addresses may be reused
    std::unordered_map<const void*, std::string> live;
    // The lock can still fail here, since a holder may let go between the sweep above and this
    // pass.
    for (auto& [k, w] : c.assets)
        if (auto sp = w.lock()) live[sp.get()] = c.keys[sp.get()];
    c.keys.swap(live);
}

bool Resources::SceneExists(std::string_view sceneName) { return ScenePath(sceneName).has_value(); }

std::optional<fs::path> Resources::ScenePath(std::string_view sceneName) {
    // A scene name is a single file name: "Level1" gives scenes/Level1.scene.json, and a name with
    // '/' is turned down without a log line.
    if (sceneName.empty() || sceneName.find('/') != std::string_view::npos) return std::nullopt;
    auto p = Resolve("scenes/" + std::string(sceneName) + ".scene.json");
    std::error_code ec;
    if (!p || !fs::is_regular_file(*p, ec)) return std::nullopt;
    return p;
}

namespace detail {

std::shared_ptr<const void> LoadAssetByKey(std::type_index type, const std::string& key, LoadContext& ctx) {
    auto p = Resources::Resolve(key);
    std::error_code ec;
    if (!p || !fs::is_regular_file(*p, ec)) {
        ctx.Error("missing asset \"" + key + "\"");
        return nullptr;
    }
    // The key comes from the resolved path, so "a/./b.png" and "a/b.png" share one asset key and
    // one cache entry.
    auto a = LoadFile(type, *p, key, KeyOf(*p));
    if (!a) ctx.Error("asset \"" + key + "\" could not be loaded");
    return a;
}

// Gives an empty string for null and for an address with no recorded key.
std::string AssetKeyOf(const void* asset) {
    Cache& c = C();
    std::lock_guard lock(c.mutex);
    auto it = c.keys.find(asset);
    return it == c.keys.end() ? std::string() : it->second;
}

} // namespace detail
} // namespace eng
