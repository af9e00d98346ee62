#pragma once
// The parameter block of a material: floats, vectors, colours and textures by
// property name. The Material asset holds one beside its shader; shaders read
// it. Names become small integer ids once (PropertyToId) so per-frame writes
// and per-draw reads skip string work; every operation takes either.

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class MaterialData {
public:
    // Stable for the whole run, the same for equal names; thread-safe.
    static int PropertyToId(std::string_view name);
    // The name behind an id; "" for an id never handed out.
    static std::string PropertyName(int id);

    // Well-known properties: the main texture and the tint of the built-in shaders.
    static int MainTexId();   // "_MainTex"
    static int ColorId();     // "_Color"
    static int MainTexStId(); // "_MainTex_ST": (scale x, scale y, offset x, offset y) applied to uv

    // Setting a property of another kind under the same name replaces it.
    void SetFloat(int id, float value);
    void SetVector(int id, Vector4 value);
    void SetColor(int id, Color value);
    void SetTexture(int id, TexturePtr texture);  // null removes the texture
    void SetFloat(std::string_view name, float v) { SetFloat(PropertyToId(name), v); }
    void SetVector(std::string_view name, Vector4 v) { SetVector(PropertyToId(name), v); }
    void SetColor(std::string_view name, Color v) { SetColor(PropertyToId(name), v); }
    void SetTexture(std::string_view name, TexturePtr t) { SetTexture(PropertyToId(name), std::move(t)); }

    // Reads return the fallback when the property is missing or of another kind,
    // except that colours and vectors read as each other (both are four floats).
    float GetFloat(int id, float fallback = 0.0f) const;
    Vector4 GetVector(int id, Vector4 fallback = Vector4(0.0f)) const;
    Color GetColor(int id, Color fallback = Color::White()) const;
    const TexturePtr& GetTexture(int id) const;  // a null pointer when missing
    float GetFloat(std::string_view name, float fallback = 0.0f) const { return GetFloat(PropertyToId(name), fallback); }
    Vector4 GetVector(std::string_view name, Vector4 fb = Vector4(0.0f)) const { return GetVector(PropertyToId(name), fb); }
    Color GetColor(std::string_view name, Color fb = Color::White()) const { return GetColor(PropertyToId(name), fb); }
    const TexturePtr& GetTexture(std::string_view name) const { return GetTexture(PropertyToId(name)); }

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
    void Remove(int id);
    void Clear() { entries.clear(); }
    size_t Count() const { return entries.size(); }

    // Shortcuts for "_MainTex" and "_Color" (white when unset).
    void SetMainTexture(TexturePtr t) { SetTexture(MainTexId(), std::move(t)); }
    const TexturePtr& MainTexture() const { return GetTexture(MainTexId()); }
    void SetMainColor(Color c) { SetColor(ColorId(), c); }
    Color MainColor() const { return GetColor(ColorId(), Color::White()); }

private:
    enum class Kind { Float, Vector, Color, Texture };
    struct Entry {
        int id = 0;
        Kind kind = Kind::Float;
        Vector4 value{0.0f};
        TexturePtr texture;
    };

    const Entry* Find(int id) const;
    Entry& Slot(int id, Kind kind);

    // A handful of properties per material: a flat list beats a map.
    std::vector<Entry> entries;
};

} // namespace eng
