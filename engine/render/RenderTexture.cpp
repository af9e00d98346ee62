/*
 * Sizes, loads and saves the pictures that cameras and blits draw into, and forwards temporary and
 * active-picture calls to the current world's RenderSystem. Sizes pass through ClampSize before
 * they reach the image inside the shared Texture, which stays the same object, so whoever shows it
 * sees the change. The codec finds a picture by key, in RuntimeAssets or through asset loading,
 * and saves it as a key again.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <typeindex>

namespace eng {
namespace {

// Clamps each side first, then cuts only the height if the area is still too big, so the
// proportions can change: with a limit of 100 pixels, 30 x 10 would become 30 x 3. The product is
// taken in long long because it could overflow int.
void ClampSize(int& w, int& h) {
    const int rw = w, rh = h;
    w = std::clamp(w, 0, ImageFile::kMaxSide);
    h = std::clamp(h, 0, ImageFile::kMaxSide);
    if ((long long)w * h > ImageFile::kMaxPixels) h = (int)(ImageFile::kMaxPixels / std::max(w, 1));
    // Only shrinking warns; a negative side is raised to 0 in silence.
    if (rw > w || rh > h)
        Log::Warning("Render texture of " + std::to_string(rw) + " x " + std::to_string(rh) + " pixels is too large; it is made " +
                     std::to_string(w) + " x " + std::to_string(h));
}

std::shared_ptr<const void> LoadRenderTextureFile(const std::filesystem::path& file, std::string_view path) {
    const std::string text = ReadFile(file).ValueOr(std::string());
    Result<Json> doc = Json::Parse(text);
    if (!doc || !doc->IsObject()) {
        Log::Error("Render texture \"" + std::string(path) + "\": " + (doc ? std::string("the top level must be an object") : doc.Error()));
        return nullptr;
    }
    const Json& w = (*doc)["width"];
    const Json& h = (*doc)["height"];
    if (!w.IsNumber() || !h.IsNumber() || w.AsInt() <= 0 || h.AsInt() <= 0) {
        Log::Error("Render texture \"" + std::string(path) + "\": needs a positive \"width\" and \"height\"");
        return nullptr;
    }
    // Capped while still 64 bits wide, as a plain cast would turn 4294967297 into 1. The
    // constructor then applies the usual limits.
    auto rt = std::make_shared<RenderTexture>((int)std::min<int64_t>(w.AsInt(), 1 << 30), (int)std::min<int64_t>(h.AsInt(), 1 << 30));
    rt->name = file.filename().string();
    const std::string filter = (*doc)["filter"].AsString("bilinear");
    if (filter == "point") rt->SetFilter(FilterMode::Point);
    else if (filter != "bilinear") Log::Warning("Render texture \"" + std::string(path) + "\": unknown filter \"" + filter + "\"");
    return std::shared_ptr<const RenderTexture>(std::move(rt));
}

[[maybe_unused]] const bool registered = [] {
    Resources::RegisterLoader(std::type_index(typeid(RenderTexture)), {".rendertexture.json"}, LoadRenderTextureFile);
    return true;
}();

} // namespace

RenderTexture::RenderTexture(int width, int height) : texture(std::make_shared<Texture>()) { Resize(width, height); }

void RenderTexture::Resize(int width, int height) {
    ClampSize(width, height);
    // Reaches the image without Image(), so a resize does not raise WriteCount.
    texture->image.Resize(width, height);
}

void RenderTexture::ResizeForOverwrite(int width, int height) {
    ClampSize(width, height);
    texture->image.ResizeForOverwrite(width, height);
}

Vector2Int RenderTexture::ClampedSize(int width, int height) {
    ClampSize(width, height);
    return {width, height};
}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height) {
    if (RenderSystem* rs = RenderSystem::Current()) return rs->GetTemporary(width, height);
    return std::make_shared<RenderTexture>(width, height);
}

void RenderTexture::ReleaseTemporary(RenderTexturePtr& texture) {
    // Emptied first, so the caller's pointer no longer counts as a holder when the system gets the
    // picture.
    RenderTexturePtr held = std::move(texture);
    texture = nullptr;
    if (RenderSystem* rs = RenderSystem::Current()) rs->ReleaseTemporary(std::move(held));
}

void RenderTexture::ReleaseTemporary(RenderTexturePtr&& texture) {
    // Taking ownership here empties the argument even when there is no world to hand it to.
    RenderTexturePtr held = std::move(texture);
    if (RenderSystem* rs = RenderSystem::Current()) rs->ReleaseTemporary(std::move(held));
}

RenderTexturePtr RenderTexture::Active() {
    RenderSystem* rs = RenderSystem::Current();
    return rs ? rs->Active() : nullptr;
}

void RenderTexture::SetActive(const RenderTexturePtr& texture) {
    if (RenderSystem* rs = RenderSystem::Current()) rs->SetActive(texture);
}

void Codec<RenderTexturePtr>::Load(const Json& j, RenderTexturePtr& out, LoadContext& ctx) {
    if (j.IsNull() || (j.IsString() && j.AsString().empty())) {
        out = nullptr;
        return;
    }
    if (!j.IsString()) {
        // The field keeps its earlier value here, whereas a failed lookup below sets it to null.
        ctx.Error("expected a render texture key");
        return;
    }
    const std::type_index type(typeid(RenderTexture));
    const bool runtime = RuntimeAssets::IsRuntimeKey(j.AsString());
    std::shared_ptr<const void> found = runtime ? RuntimeAssets::Find(type, j.AsString()) : detail::LoadAssetByKey(type, j.AsString(), ctx);
    if (!found && runtime) ctx.Error("the render texture \"" + j.AsString() + "\" made at run time is gone");
    // Lookups return const assets, but a render texture is drawn into, so const is taken off. The
    // static cast relies on both lookups being asked for this type.
    out = std::const_pointer_cast<RenderTexture>(std::static_pointer_cast<const RenderTexture>(found));
}

Json Codec<RenderTexturePtr>::Save(const RenderTexturePtr& v, SaveContext&) {
    if (!v) return Json();
    std::string key = detail::AssetKeyOf(v.get());
    if (!key.empty()) return Json(key);
    return Json(RuntimeAssets::KeyOf(std::type_index(typeid(RenderTexture)), v));
}

} // namespace eng
