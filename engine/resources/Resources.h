#pragma once
// Content of the game by path. The content root (a world setting) holds:
//   scenes/NAME.scene.json        scenes, loaded by name
//   resources/PATH.EXT            resources loaded by path without extension
//                                 (tables, templates, pictures, sounds, settings)
//   settings/NAME.json            engine settings (fonts, layers)
// Any other path under the root is an asset key (the asset store, engine/assets).
// A path that would leave the content root is refused with a log line.

#include "engine/core/Result.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Template;

class Resources {
public:
    // The content root of the current world (absolute).
    static std::filesystem::path ContentRoot();
    // root/relative when it stays inside root; nothing (and an error line) otherwise.
    // Absolute paths, "..", backslashes and NUL bytes are refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view relative);
    // Resolve of a file that exists: nothing, silently, when there is no such file; nothing
    // and an error line when it is a link that leads outside the root.
    static std::optional<std::filesystem::path> ResolveExisting(const std::string& relative);

    // Whole file under the content root by its exact relative path.
    static Result<std::string> ReadFile(std::string_view relative);
    static bool FileExists(std::string_view relative);

    // A resource by path without extension, under resources/: the first existing
    // file among the extensions given (in order).
    static std::optional<std::filesystem::path> FindResource(std::string_view path, std::initializer_list<const char*> extensions);
    // Text (tables, settings): .txt, .csv, .json, .bytes. Missing: nothing, with no log line.
    static std::optional<std::string> LoadText(std::string_view path);
    // A template (object tree), cached; nullptr and an error line when missing or broken.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

    // Typed assets by resource path through loaders registered by engine areas
    // (pictures, sounds, skeletons). Results are cached while someone holds them.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path);
    using Loader = std::function<std::shared_ptr<const void>(const std::filesystem::path& file, std::string_view path)>;
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    static std::shared_ptr<const void> LoadTyped(std::type_index type, std::string_view path);
    // The extensions registered with the loader of a type; nothing when it has none.
    static std::optional<std::vector<std::string>> LoaderExtensions(std::type_index type);
    // Loads a file already resolved under the content root with the loader of type,
    // through the same cache, recording key (its path under the root) as its asset
    // key. Reads no world state, so the asset store may call it on its worker thread
    // for loaders that are thread-safe. nullptr when there is no loader or it failed.
    static std::shared_ptr<const void> LoadResolvedFile(std::type_index type, const std::filesystem::path& file,
                                                        const std::string& key);

    // Forgets cached assets nobody holds any more.
    static void UnloadUnusedAssets();
    // Scenes.
    static bool SceneExists(std::string_view sceneName);
    static std::optional<std::filesystem::path> ScenePath(std::string_view sceneName);
};

template <class T>
std::shared_ptr<const T> Resources::Load(std::string_view path) {
    return std::static_pointer_cast<const T>(LoadTyped(std::type_index(typeid(T)), path));
}

} // namespace eng
