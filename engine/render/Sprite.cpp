/*
 * Makes sprites from textures, either in code or from a picture with an optional JSON sidecar, and
 * converts them to and from scene keys. Both routes pass through Mend, so the geometry methods can
 * count on a positive scale and on borders that fit the rect. LoadSprite is registered with
 * Resources for ".png" files and builds a sheet together with its parts, which share its texture.
 * Sprite::Load and the codec both fetch the sheet first and then pick a part by the name after
 * '#'. Sprites without a file key are saved under a RuntimeAssets key.
 */
#include "engine/render/Sprite.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <typeindex>

namespace eng {
namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Clips rect to the texture, keeps pixels per unit positive and borders inside
// the rect; `where` names the sprite in warnings ("" for code-made sprites,
// which are mended silently).
Sprite Mend(TexturePtr texture, Rect rect, Vector2 pivot, float ppu, Vector4 border, const std::string& where) {
    auto warn = [&](const std::string& what) {
        if (!where.empty()) Log::Warning(where + ": " + what);
    };
    const float tw = texture ? (float)texture->Width() : 0.0f, th = texture ? (float)texture->Height() : 0.0f;
    const Rect whole{0, 0, tw, th};
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height) ||
        rect.width <= 0 || rect.height <= 0) {
        warn("the rect is empty; the whole texture is used");
        rect = whole;
    } else {
        // Clipping works on edges, not on the size: in a texture 64 wide, a rect at x 50 with
        // width 20 ends at 64 and keeps a width of 14. A rect wholly outside comes out with no
        // width or height and is caught below.
        Rect clipped = Rect::MinMax(std::max(rect.xMin(), 0.0f), std::max(rect.yMin(), 0.0f), std::min(rect.xMax(), tw),
                                    std::min(rect.yMax(), th));
        if (clipped.width <= 0 || clipped.height <= 0) {
            warn("the rect lies outside the texture; the whole texture is used");
            clipped = whole;
        } else if (!(clipped == rect)) {
            warn("the rect reaches past the texture; it is clipped to it");
        }
        rect = clipped;
    }
    if (!Finite(pivot)) {
        warn("the pivot is not a number; the middle is used");
        pivot = {0.5f, 0.5f};
    }
    if (!std::isfinite(ppu) || ppu <= 0) {
        warn("pixelsPerUnit must be above 0; 100 is used");
        ppu = 100.0f;
    }
    // Each border is made finite and non-negative before the sums below, since a comparison with
    // NaN is false and would let it through.
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(border[i]) || border[i] < 0) {
            warn("borders cannot be negative; 0 is used");
            border[i] = 0;
        }
    if (border.x + border.z > rect.width || border.y + border.w > rect.height) {
        warn("the borders are wider than the rect; they are scaled down");
        // Opposite borders shrink by the same factor and so keep their proportion: left 10 and
        // right 30 in a rect 20 wide are scaled by 0.5 to 5 and 15. The two axes are independent.
        // This has to follow the clipping, because the limit is the final rect.
        const float sx = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
        const float sy = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
        border.x *= sx;
        border.z *= sx;
        border.y *= sy;
        border.w *= sy;
    }
    Sprite s;
    s.texture = std::move(texture);
    s.rect = rect;
    s.pivot = pivot;
    s.pixelsPerUnit = ppu;
    s.border = border;
    return s;
}

// A rect, pivot, border or pixels-per-unit entry of a sidecar.
bool ReadRect(const Json* j, Rect& out, const std::string& where, const char* field) {
    if (!j) return false;
    if (!j->IsArray() || j->Size() != 4) {
        Log::Warning(where + ": \"" + field + "\" needs [x, y, width, height]");
        return false;
    }
    out = {(*j)[0].AsFloat(), (*j)[1].AsFloat(), (*j)[2].AsFloat(), (*j)[3].AsFloat()};
    return true;
}

// Writes n floats starting at out. Callers pass the address of a vector's x, so n must equal that
// vector's number of components.
bool ReadVec(const Json* j, float* out, size_t n, const std::string& where, const char* field) {
    if (!j) return false;
    if (!j->IsArray() || j->Size() != n) {
        Log::Warning(where + ": \"" + field + "\" needs " + std::to_string(n) + " numbers");
        return false;
    }
    for (size_t i = 0; i < n; ++i) out[i] = (*j)[i].AsFloat();
    return true;
}

// Starts from the defaults and lets each valid field overwrite its own, which is why the results
// of the readers are not checked. The texture must not be null, as its size is the default rect.
Sprite FromEntry(const TexturePtr& texture, const Json& e, float defaultPpu, const std::string& where) {
    Rect rect{0, 0, (float)texture->Width(), (float)texture->Height()};
    Vector2 pivot{0.5f, 0.5f};
    float ppu = defaultPpu;
    Vector4 border{0.0f};
    ReadRect(e.Find("rect"), rect, where, "rect");
    ReadVec(e.Find("pivot"), &pivot.x, 2, where, "pivot");
    ReadVec(e.Find("border"), &border.x, 4, where, "border");
    if (const Json* p = e.Find("pixelsPerUnit")) {
        if (p->IsNumber()) ppu = p->AsFloat();
        else Log::Warning(where + ": \"pixelsPerUnit\" needs a number");
    }
    return Mend(texture, rect, pivot, ppu, border, where);
}

// Uses forward slashes on every platform, so keys compare equal everywhere. If no relative path
// can be worked out, the file's path as given becomes the key.
std::string KeyOfFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path rel = std::filesystem::relative(file, Resources::ContentRoot(), ec);
    return ec ? file.generic_string() : rel.generic_string();
}

// Only a texture that cannot be loaded makes this fail. A sidecar that cannot be used leaves the
// whole-texture sprite made first, and a bad entry in its list costs just that part.
std::shared_ptr<const void> LoadSprite(const std::filesystem::path& file, std::string_view path) {
    const std::string key = KeyOfFile(file);
    auto texture = std::static_pointer_cast<const Texture>(
        Resources::LoadResolvedFile(std::type_index(typeid(Texture)), file, key));
    if (!texture) {
        Log::Error("Sprite \"" + std::string(path) + "\": its texture could not be loaded");
        return nullptr;
    }
    auto sheet = std::make_shared<Sprite>(Mend(texture, {0, 0, (float)texture->Width(), (float)texture->Height()},
                                               {0.5f, 0.5f}, 100.0f, Vector4(0.0f), ""));
    sheet->key = key;
    sheet->name = file.stem().string();

    const std::filesystem::path sidecarPath = file.string() + ".sprite.json";
    std::error_code ec;
    if (std::filesystem::is_regular_file(sidecarPath, ec)) {
        const std::string where = "Sprite \"" + key + "\" (" + sidecarPath.filename().string() + ")";
        Result<Json> doc = Json::Parse(ReadFile(sidecarPath).ValueOr(std::string()));
        if (!doc || !doc->IsObject()) {
            Log::Warning(where + ": " + (doc ? std::string("the top level must be an object") : doc.Error()) +
                         "; the whole texture is used");
        } else {
            Sprite s = FromEntry(texture, *doc, 100.0f, where);
            // The assignment below replaces the whole sheet, so key and name must be carried over
            // first. Parts are added afterwards for the same reason.
            s.key = sheet->key;
            s.name = sheet->name;
            *sheet = std::move(s);
            if (const Json* list = doc->Find("sprites")) {
                if (!list->IsArray()) Log::Warning(where + ": \"sprites\" must be a list");
                for (size_t i = 0; list->IsArray() && i < list->Size(); ++i) {
                    const Json& e = (*list)[i];
                    const std::string partName = e["name"].AsString();
                    if (!e.IsObject() || partName.empty()) {
                        Log::Warning(where + ": sprite " + std::to_string(i) + " needs a \"name\"; skipped");
                        continue;
                    }
                    // Searches the parts added so far, which is how a repeated name is noticed.
                    if (sheet->Part(partName)) {
                        Log::Warning(where + ": sprite \"" + partName + "\" is listed twice; the first counts");
                        continue;
                    }
                    // The sheet's scale has already been mended here, so a part that inherits it
                    // gets a positive value.
                    auto part = std::make_shared<Sprite>(FromEntry(texture, e, sheet->pixelsPerUnit, where + " sprite \"" + partName + "\""));
                    part->name = partName;
                    // This is the form the codec splits again: for "resources/ui/sheet.png" and
                    // "leaf" it is "resources/ui/sheet.png#leaf".
                    part->key = key + "#" + partName;
                    sheet->parts.push_back(std::move(part));
                }
            }
        }
    }
    return std::shared_ptr<const Sprite>(std::move(sheet));
}

// The initializer runs for its side effect during static initialization, so the loader is
// registered without an explicit call. Nothing reads the flag.
[[maybe_unused]] const bool registered = [] {
    Resources::RegisterLoader(std::type_index(typeid(Sprite)), {".png"}, LoadSprite);
    return true;
}();

} // namespace

SpritePtr Sprite::Create(TexturePtr texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    // The size must be read before texture is moved into Mend.
    const Rect whole{0, 0, (float)texture->Width(), (float)texture->Height()};
    return std::make_shared<const Sprite>(Mend(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit, Vector4(0.0f), ""));
}

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    if (!texture) return nullptr;
    return std::make_shared<const Sprite>(Mend(std::move(texture), rect, pivot, pixelsPerUnit, border, ""));
}

// Splits at the last '#': "ui/sheet#leaf" loads "ui/sheet" and looks up "leaf". The returned part
// owns its share of the texture and stays usable after the sheet is released.
SpritePtr Sprite::Load(std::string_view path) {
    const size_t hash = path.rfind('#');
    if (hash == std::string_view::npos) return Resources::Load<Sprite>(path);
    SpritePtr sheet = Resources::Load<Sprite>(path.substr(0, hash));
    if (!sheet) return nullptr;
    SpritePtr part = sheet->Part(path.substr(hash + 1));
    if (!part) Log::Error("Sprite \"" + std::string(path) + "\": the sheet has no sprite of that name");
    return part;
}

SpriteFrame Sprite::Frame() const {
    SpriteFrame f;
    f.rect = rect;
    // Without a texture the rect's own size stands in, so the frame still has a texture size to
    // work with.
    f.textureSize = texture ? Vector2((float)texture->Width(), (float)texture->Height()) : Vector2(rect.width, rect.height);
    f.pivot = pivot;
    f.border = border;
    f.pixelsPerUnit = pixelsPerUnit;
    return f;
}

Vector2 Sprite::UnitSize() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }

// The corner is the pivot's offset negated. A 200 by 100 rect at 100 pixels per unit measures 2 by
// 1, and with pivot (0.5, 0) it starts at (-1, 0), so the origin lies in the middle of the bottom
// edge.
Rect Sprite::LocalRect() const {
    const Vector2 size = UnitSize();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// A linear search by exact name. Parts are loaded without parts of their own, so there is no
// deeper level to search.
SpritePtr Sprite::Part(std::string_view partName) const {
    for (const SpritePtr& p : parts)
        if (p->name == partName) return p;
    return nullptr;
}

// Null and an empty string both mean no sprite. A value of another type reports an error and
// leaves out as it was, whereas a key that leads nowhere sets it to null.
void Codec<SpritePtr>::Load(const Json& j, SpritePtr& out, LoadContext& ctx) {
    if (j.IsNull() || (j.IsString() && j.AsString().empty())) {
        out = nullptr;
        return;
    }
    if (!j.IsString()) {
        ctx.Error("expected a sprite key");
        return;
    }
    const std::string& key = j.AsString();
    // Runtime keys have to be sorted out first, because they name a live object and not a file
    // that the asset loader could open.
    if (RuntimeAssets::IsRuntimeKey(key)) {
        out = std::static_pointer_cast<const Sprite>(RuntimeAssets::Find(std::type_index(typeid(Sprite)), key));
        if (!out) ctx.Error("the sprite \"" + key + "\" made at run time is gone");
        return;
    }
    const size_t hash = key.rfind('#');
    const std::string sheetKey = hash == std::string::npos ? key : key.substr(0, hash);
    auto sheet = std::static_pointer_cast<const Sprite>(
        detail::LoadAssetByKey(std::type_index(typeid(Sprite)), sheetKey, ctx));
    // A null sheet must stop here, since the part lookup below dereferences it.
    if (!sheet || hash == std::string::npos) {
        out = sheet;
        return;
    }
    out = sheet->Part(key.substr(hash + 1));
    if (!out) ctx.Error("the sprite sheet \"" + sheetKey + "\" has no sprite \"" + key.substr(hash + 1) + "\"");
}

// Tries the most lasting key first: the sprite's own, which for a part includes "#name", then one
// known for this pointer, and last a runtime key. The runtime key does not hold the sprite, so
// something else must keep it alive until the key is read back.
Json Codec<SpritePtr>::Save(const SpritePtr& v, SaveContext&) {
    if (!v) return Json();
    if (!v->key.empty()) return Json(v->key);
    std::string key = detail::AssetKeyOf(v.get());
    if (!key.empty()) return Json(key);
    // The type given here must match the one Load passes to Find, or the key will not resolve.
    return Json(RuntimeAssets::KeyOf(std::type_index(typeid(Sprite)), v));
}

} // namespace eng
