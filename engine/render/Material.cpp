/*
 * Loads materials from JSON files, copies them, and converts material references to and from scene
 * keys. A loader registered at start-up parses a file into a Material, which Material::Load and
 * the codec then reach through the resource system. A material keeps both a shader name and an
 * optional shader object, and GetShader settles which one counts at each call.
 */
#include "engine/render/Material.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/resources/Resources.h"

#include <typeindex>

namespace eng {
namespace {

// The key is the path relative to the content root with forward slashes; if that cannot be worked
// out, the path as given serves instead.
std::string KeyOfFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path rel = std::filesystem::relative(file, Resources::ContentRoot(), ec);
    return ec ? file.generic_string() : rel.generic_string();
}

TexturePtr LoadTextureKey(const std::string& key, LoadContext& ctx) {
    return std::static_pointer_cast<const Texture>(detail::LoadAssetByKey(std::type_index(typeid(Texture)), key, ctx));
}

// Materials are built mutable and stay so: the cache hands them out as const
// only because it holds every asset type alike.
std::shared_ptr<const void> LoadMaterialFile(const std::filesystem::path& file, std::string_view path) {
    // A failed read is not reported here; it continues as empty text and is left to the parse
    // check below.
    const std::string text = ReadFile(file).ValueOr(std::string());
    const std::string key = KeyOfFile(file);
    Result<Json> doc = Json::Parse(text);
    if (!doc || !doc->IsObject()) {
        Log::Error("Material \"" + std::string(path) + "\": " + (doc ? std::string("the top level must be an object") : doc.Error()));
        return nullptr;
    }
    const Json* shader = doc->Find("shader");
    if (!shader || !shader->IsString() || shader->AsString().empty()) {
        Log::Error("Material \"" + std::string(path) + "\": needs a \"shader\" name");
        return nullptr;
    }
    auto m = std::make_shared<Material>(shader->AsString());
    m->name = file.filename().string();
    // Only a warning, since the name is looked up again at each use and may be registered later.
    if (!m->HasShader())
        Log::Warning("Material \"" + std::string(path) + "\": no shader \"" + shader->AsString() +
                     "\" is registered yet; it draws as Sprites/Default until one is");

    LoadContext ctx;
    ctx.file = key;
    // Sections are optional: an absent one is skipped silently, and one of the wrong type costs a
    // warning but not the rest of the material.
    auto section = [&](const char* name, auto&& read) {
        const Json* s = doc->Find(name);
        if (!s) return;
        if (!s->IsObject()) {
            Log::Warning("Material \"" + std::string(path) + "\": \"" + name + "\" must be an object of properties");
            return;
        }
        for (const auto& [prop, value] : s->GetMembers()) {
            // Set before read runs, so that messages raised through ctx refer to this property.
            ctx.field = prop;
            read(prop, value);
        }
    };
    section("floats", [&](const std::string& prop, const Json& v) {
        if (v.IsNumber()) m->SetFloat(prop, v.AsFloat());
        else ctx.Warning("expected a number");
    });
    section("colors", [&](const std::string& prop, const Json& v) {
        Color c = Color::White();
        Codec<Color>::Load(v, c, ctx);
        m->SetColor(prop, c);
    });
    section("vectors", [&](const std::string& prop, const Json& v) {
        // Components not given stay 0: [1, 2] becomes (1, 2, 0, 0).
        Vector4 vec(0.0f);
        if (v.IsArray() && v.Size() >= 1 && v.Size() <= 4) {
            for (size_t i = 0; i < v.Size(); ++i) vec[(int)i] = v[i].AsFloat();
            m->SetVector(prop, vec);
        } else {
            ctx.Warning("expected 1 to 4 numbers");
        }
    });
    section("textures", [&](const std::string& prop, const Json& v) {
        if (!v.IsString()) {
            ctx.Warning("expected a texture key");
            return;
        }
        // A texture that fails to load leaves the property unset, and the material still loads.
        if (TexturePtr t = LoadTextureKey(v.AsString(), ctx)) m->SetTexture(prop, std::move(t));
    });
    return std::shared_ptr<const Material>(std::move(m));
}

// The initializer runs for its side effect, registering the loader during static initialization;
// the bool only gives it something to initialize.
[[maybe_unused]] const bool registered = [] {
    Resources::RegisterLoader(std::type_index(typeid(Material)), {".mat.json"}, LoadMaterialFile);
    return true;
}();

} // namespace

Material::Material(std::string shader) : shaderName(std::move(shader)) {}

// Members are initialized in declaration order, so the name is read before shader is moved from.
// Declaring shaderObject ahead of shaderName would break this.
Material::Material(ShaderPtr shader) : shaderName(shader ? shader->Name() : std::string()), shaderObject(std::move(shader)) {}

MaterialPtr Material::Load(std::string_view path) {
    return std::const_pointer_cast<Material>(Resources::Load<Material>(path));
}

// The parameter block is duplicated rather than shared; otherwise writing to the copy would change
// the original too. Copying a copy adds the suffix again: "Stone (Instance) (Instance)".
MaterialPtr Material::Instantiate() const {
    auto copy = std::make_shared<Material>(shaderName);
    copy->shaderObject = shaderObject;
    copy->data = std::make_shared<MaterialData>(*data);
    copy->name = name.empty() ? std::string("(Instance)") : name + " (Instance)";
    return copy;
}

void Material::SetShader(std::string shader) {
    shaderName = std::move(shader);
    // Without this, GetShader would fall back to the previous shader object while the new name is
    // unregistered.
    shaderObject = nullptr;
}

void Material::SetShader(ShaderPtr shader) {
    shaderName = shader ? shader->Name() : std::string();
    shaderObject = std::move(shader);
}

// The registry wins over the stored object, so a shader registered again under the same name
// replaces the one given here.
ShaderPtr Material::GetShader() const {
    if (!shaderName.empty())
        if (ShaderPtr s = ShaderRegistry::Shared().Find(shaderName)) return s;
    return shaderObject;
}

// Null or an empty key clears out, and a value of another type reports an error and leaves out as
// it was. A key that finds nothing sets out to null.
void Codec<MaterialPtr>::Load(const Json& j, MaterialPtr& out, LoadContext& ctx) {
    if (j.IsNull() || (j.IsString() && j.AsString().empty())) {
        out = nullptr;
        return;
    }
    if (!j.IsString()) {
        ctx.Error("expected a material key");
        return;
    }
    const std::type_index type(typeid(Material));
    // Materials made at run time have no file behind them, so their keys go to RuntimeAssets
    // instead of the loader.
    std::shared_ptr<const void> found = RuntimeAssets::IsRuntimeKey(j.AsString())
                                            ? RuntimeAssets::Find(type, j.AsString())
                                            : detail::LoadAssetByKey(type, j.AsString(), ctx);
    if (!found && RuntimeAssets::IsRuntimeKey(j.AsString())) ctx.Error("the material \"" + j.AsString() + "\" made at run time is gone");
    out = std::const_pointer_cast<Material>(std::static_pointer_cast<const Material>(found));
}

// The content key is preferred; a material without one, such as an instance, is saved under a
// run-time key.
Json Codec<MaterialPtr>::Save(const MaterialPtr& v, SaveContext&) {
    if (!v) return Json();
    std::string key = detail::AssetKeyOf(v.get());
    if (!key.empty()) return Json(key);
    return Json(RuntimeAssets::KeyOf(std::type_index(typeid(Material)), v));
}

} // namespace eng
