/*
 * Builds shaders through the Make functions and turns a pixel shader into a callable for a given
 * material. The factories keep a rule that Bind relies on: a shader of Kind::Pixel holds either a
 * function or a program. An empty callable therefore becomes a texture tint instead of a pixel
 * shader with nothing to run. Blend modes are also converted to and from their names here.
 */
#include "engine/render/Shader.h"

namespace eng {

const char* BlendModeName(BlendMode mode) {
    switch (mode) {
    case BlendMode::Alpha: return "alpha";
    case BlendMode::Premultiplied: return "premultiplied";
    case BlendMode::Additive: return "additive";
    case BlendMode::Multiply: return "multiply";
    case BlendMode::Replace: return "replace";
    }
    return "alpha";
}

// Compares against BlendModeName, so the spellings live in one place. A new mode must be added to
// this list too, or its name will not parse. The match is exact: "Alpha" gives nullopt.
std::optional<BlendMode> ParseBlendMode(std::string_view name) {
    for (BlendMode m : {BlendMode::Alpha, BlendMode::Premultiplied, BlendMode::Additive, BlendMode::Multiply,
                        BlendMode::Replace})
        if (name == BlendModeName(m)) return m;
    return std::nullopt;
}

Color PixelInput::SampleMain(Vector2 at) const {
    if (!mainTexture.Valid()) return Color::White();
    return SampleTexture(mainTexture, at).ToColor();
}

std::shared_ptr<const Shader> Shader::MakeTextureTint(std::string name, BlendMode blend) {
    auto s = std::make_shared<Shader>();
    s->name = std::move(name);
    s->kind = Kind::TextureTint;
    s->blend = blend;
    return s;
}

std::shared_ptr<const Shader> Shader::MakePixel(std::string name, BlendMode blend, PixelFunction fn) {
    if (!fn) return MakeTextureTint(std::move(name), blend);
    auto s = std::make_shared<Shader>();
    s->name = std::move(name);
    s->kind = Kind::Pixel;
    s->blend = blend;
    s->function = std::move(fn);
    return s;
}

std::shared_ptr<const Shader> Shader::MakeProgram(std::string name, BlendMode blend, PixelProgram program) {
    if (!program) return MakeTextureTint(std::move(name), blend);
    auto s = std::make_shared<Shader>();
    s->name = std::move(name);
    s->kind = Kind::Pixel;
    s->blend = blend;
    s->program = std::move(program);
    return s;
}

std::shared_ptr<const Shader> Shader::MakeImage(std::string name, ImagePass pass) {
    auto s = std::make_shared<Shader>();
    s->name = std::move(name);
    // pass has to be tested here, before it is moved from below.
    s->kind = pass ? Kind::Image : Kind::TextureTint;
    s->blend = BlendMode::Replace;
    s->pass = std::move(pass);
    return s;
}

PixelFunction Shader::Bind(const MaterialData& material) const {
    if (kind != Kind::Pixel) return {};
    if (function) return function;
    return program(material);
}

} // namespace eng
