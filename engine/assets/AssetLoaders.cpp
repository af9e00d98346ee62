// Loaders for the asset types the store knows of itself: text (std::string), raw
// bytes (std::vector<std::uint8_t>) and templates. They only read their file, so
// they run on the store's worker thread.

#include "engine/assets/AssetStore.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonPosition.h"
#include "engine/reflect/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <typeindex>

namespace eng {
namespace {

// The result is a shared_ptr to void, so nothing checks the type later: AssetHandle<T>::Result
// casts straight to const T. A loader must therefore return exactly the type it is registered
// under, here std::string.
std::shared_ptr<const void> LoadText(const std::filesystem::path& file, std::string_view path) {
    Result<std::string> text = ReadFile(file);
    if (!text) {
        // LoadAssetFile captures the first warning or error logged during the load and adds it to
        // the handle's Error(), so this line is also what the requester reads.
        Log::Error("Text \"" + std::string(path) + "\": cannot read the file");
        return nullptr;
    }
    return std::make_shared<const std::string>(std::move(*text));
}

std::shared_ptr<const void> LoadBytes(const std::filesystem::path& file, std::string_view path) {
    Result<std::vector<std::uint8_t>> raw = ReadFileBytes(file);
    if (!raw) {
        Log::Error("Bytes \"" + std::string(path) + "\": cannot read the file");
        return nullptr;
    }
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(*raw));
}

std::shared_ptr<const void> LoadTemplateFile(const std::filesystem::path& file, std::string_view path) {
    Result<std::string> text = ReadFile(file);
    if (!text) {
        Log::Error("Template \"" + std::string(path) + "\": cannot read the file");
        return nullptr;
    }
    Result<Json> doc = Json::Parse(*text);
    if (!doc) {
        Log::Error(JsonErrorLine(std::string(path), "Template \"" + std::string(path) + "\": ", doc.Error()));
        return nullptr;
    }
    // Valid JSON is not enough: a missing "object" member, or one that is an array or a number,
    // fails the load.
    const Json* obj = doc->Find("object");
    if (!obj || !obj->IsObject()) {
        Log::Error("Template \"" + std::string(path) + "\": needs an \"object\"");
        return nullptr;
    }
    return std::make_shared<const Template>(std::string(path), *obj);
}

// Marks the type thread-safe as well as registering it. Without the mark AssetJob::Run would only
// find the file, and FinishLoad would run the loader on the main thread.
template <class T>
void Register(std::vector<std::string> extensions, Resources::Loader loader) {
    Resources::RegisterLoader(std::type_index(typeid(T)), std::move(extensions), std::move(loader));
    AssetStore::SetThreadSafeLoader<T>();
}

[[maybe_unused]] const bool registered = [] {
    // Extensions matter for keys without one: with only tips.csv on disk, the key "tips" tries
    // "tips", then "tips.txt", then "tips.csv".
    Register<std::string>({".txt", ".csv", ".json", ".bytes"}, LoadText);
    Register<std::vector<std::uint8_t>>({".bytes"}, LoadBytes);
    Register<Template>({".template.json"}, LoadTemplateFile);
    return true;
}();

} // namespace
} // namespace eng
