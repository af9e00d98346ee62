// Pictures as resources: Resources::Load<Texture>("ui/button") and scene keys
// such as "resources/ui/button.png" read PNG files. The sprite sidecar
// ("button.png.sprite.json") may set the sampling: "filter" ("point",
// "bilinear") and "wrap" ("clamp", "repeat").

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <typeindex>

namespace eng {
namespace {

// Changes only the settings the sidecar names; a missing key or an unknown word leaves what the
// texture already has.
void ApplySampling(const std::filesystem::path& png, std::string_view path, Texture& texture) {
    std::filesystem::path sidecar = png.string() + ".sprite.json";
    std::error_code ec;
    // The error_code overload doesn't throw, so a path that can't be examined counts as having no
    // sidecar.
    if (!std::filesystem::is_regular_file(sidecar, ec)) return;
    const std::string text = ReadFile(sidecar).ValueOr(std::string());
    Result<Json> doc = Json::Parse(text);
    if (!doc || !doc->IsObject()) return;  // the sprite loader reports broken sidecars
    const std::string where = "Texture \"" + std::string(path) + "\": ";
    if (const Json* f = doc->Find("filter")) {
        if (f->AsString() == "point") texture.filter = FilterMode::Point;
        else if (f->AsString() == "bilinear") texture.filter = FilterMode::Bilinear;
        else Log::Warning(where + "unknown filter \"" + f->AsString() + "\" (point, bilinear)");
    }
    if (const Json* w = doc->Find("wrap")) {
        if (w->AsString() == "clamp") texture.wrap = WrapMode::Clamp;
        else if (w->AsString() == "repeat") texture.wrap = WrapMode::Repeat;
        else Log::Warning(where + "unknown wrap \"" + w->AsString() + "\" (clamp, repeat)");
    }
}

// Nothing reads this value: initialising it runs the lambda, which registers the loader at
// start-up without any call from elsewhere.
[[maybe_unused]] const bool registered = [] {
    Resources::RegisterLoader(std::type_index(typeid(Texture)), {".png"},
                              [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<const void> {
                                  Result<Bitmap> image = ImageFile::ReadPng(file.string());
                                  if (!image) {
                                      Log::Error("Texture \"" + std::string(path) + "\": " + image.Error());
                                      // A null result is how a failed read is passed on, after the
                                      // reason is logged.
                                      return nullptr;
                                  }
                                  // The constructor measures opacity from the pixels. Sampling
                                  // settings come afterwards and don't touch the pixels, so that
                                  // result stays true. The texture must be non-const until then;
                                  // it is handed out as const, since the loaded picture is shared.
                                  auto texture = std::make_shared<Texture>(std::move(*image));
                                  ApplySampling(file, path, *texture);
                                  return std::shared_ptr<const Texture>(std::move(texture));
                              });
    return true;
}();

} // namespace
} // namespace eng
