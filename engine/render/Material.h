#pragma once
// A material: a shader found by name in ShaderRegistry::Shared() and its
// parameters (floats, vectors, colours, textures by property name; "_Color" and
// "_MainTex" are the usual ones).
//
// Materials are shared and mutable (MaterialPtr): every renderer that uses a
// material loaded from content, and every code that loaded it, sees the same
// object, so writing a parameter changes it for all of them. A private copy is
// Instantiate() (what Renderer::GetMaterial makes on first use).
//
// The shader is looked up by name at each use, so a shader registered later
// (or registered again) is picked up; an unknown name draws as
// "Sprites/Default" and HasShader() is false (filters then pass their picture
// on unchanged).
//
// Files: resources/PATH.mat.json, loaded with Material::Load("PATH") or by
// key ("resources/PATH.mat.json") in scene fields:
//
//   { "shader": "Game/Dissolve",
//     "floats":   {"_DissolveThreshold": 0},
//     "colors":   {"_Color": "#FFFFFFFF"},        // or [r, g, b, a] 0..1
//     "vectors":  {"_Coord1": [0, 0, 0, 0]},
//     "textures": {"_MainTex": "resources/fx/noise.png"} }
//
// Main thread only.

#include "engine/core/Math.h"
#include "engine/reflect/Codec.h"
#include "engine/render/MaterialData.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    // With the shader of that name (it need not be registered yet).
    explicit Material(std::string shaderName = "Sprites/Default");
    // With a shader object; its name is looked up first at each use.
    explicit Material(ShaderPtr shader);
    static MaterialPtr Create(std::string shaderName) { return std::make_shared<Material>(std::move(shaderName)); }
    // The shared material of resources/PATH.mat.json; null (with an error line) when missing or broken.
    static MaterialPtr Load(std::string_view path);

    // A copy with its own parameters (textures are shared, being immutable).
    MaterialPtr Instantiate() const;

    // ---- shader ----
    const std::string& ShaderName() const { return shaderName; }
    void SetShader(std::string name);
    void SetShader(ShaderPtr shader);
    // The registered shader of that name, else the shader object given; null when neither.
    ShaderPtr GetShader() const;
    bool HasShader() const { return GetShader() != nullptr; }

    // ---- parameters (see MaterialData: ids from MaterialData::PropertyToId) ----
    void SetFloat(std::string_view name, float v) { data->SetFloat(name, v); }
    void SetFloat(int id, float v) { data->SetFloat(id, v); }
    void SetVector(std::string_view name, Vector4 v) { data->SetVector(name, v); }
    void SetVector(int id, Vector4 v) { data->SetVector(id, v); }
    void SetColor(std::string_view name, Color c) { data->SetColor(name, c); }
    void SetColor(int id, Color c) { data->SetColor(id, c); }
    void SetTexture(std::string_view name, TexturePtr t) { data->SetTexture(name, std::move(t)); }
    void SetTexture(int id, TexturePtr t) { data->SetTexture(id, std::move(t)); }
    float GetFloat(std::string_view name, float fallback = 0.0f) const { return data->GetFloat(name, fallback); }
    float GetFloat(int id, float fallback = 0.0f) const { return data->GetFloat(id, fallback); }
    Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0.0f)) const { return data->GetVector(name, fallback); }
    Vector4 GetVector(int id, Vector4 fallback = Vector4(0.0f)) const { return data->GetVector(id, fallback); }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const { return data->GetColor(name, fallback); }
    Color GetColor(int id, Color fallback = Color::White()) const { return data->GetColor(id, fallback); }
    const TexturePtr& GetTexture(std::string_view name) const { return data->GetTexture(name); }
    const TexturePtr& GetTexture(int id) const { return data->GetTexture(id); }
    bool HasProperty(std::string_view name) const { return data->HasProperty(name); }

    // "_Color" (white when unset) and "_MainTex".
    Color GetColor() const { return data->MainColor(); }
    void SetColor(Color c) { data->SetMainColor(c); }
    const TexturePtr& MainTexture() const { return data->MainTexture(); }
    void SetMainTexture(TexturePtr t) { data->SetMainTexture(std::move(t)); }

    // The parameter block; draws hold it for the frame they are in.
    MaterialData& Data() { return *data; }
    const MaterialData& Data() const { return *data; }
    std::shared_ptr<const MaterialData> SharedData() const { return data; }

    std::string name;

private:
    std::string shaderName;
    ShaderPtr shaderObject;
    std::shared_ptr<MaterialData> data = std::make_shared<MaterialData>();
};

// Scene keys: "resources/PATH.mat.json", or null. Cloned objects keep their
// materials (copies made at run time included).
template <>
struct Codec<MaterialPtr> {
    static void Load(const Json& j, MaterialPtr& out, LoadContext& ctx);
    static Json Save(const MaterialPtr& v, SaveContext& ctx);
};

} // namespace eng
