#pragma once
// Shaders are C++ functions registered by name (ShaderRegistry). One is either
//  - TextureTint: main texture × vertex colour × "_Color", the integer fast path
//    of the built-in sprite and interface shaders;
//  - Pixel: a function per pixel from interpolated inputs to a straight colour
//    (taken as premultiplied when the blend mode is Premultiplied);
//  - Image: a whole-picture step (blurs), usable through Rasterizer::Blit only;
//    drawn on a mesh it behaves as TextureTint with alpha blending.
// Each carries the blend mode its output is combined with.

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/MaterialData.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class BitmapPool;

// What a pixel function sees for one target pixel.
struct PixelInput {
    Vector2 uv{0.0f};           // main-texture coordinates, v from the bottom
    Color color;                // interpolated vertex colour, 0..1
    Color texel;                // the main texture at uv (white without one)
    Vector2 pixel{0.0f};        // centre of the target pixel, target pixels, y down
    Vector2 targetSize{0.0f};   // target width and height in pixels
    const MaterialData* material = nullptr;  // never null inside a pixel function
    TextureView mainTexture;    // for reading the main texture elsewhere

    // The main texture at other coordinates (distortions); white without one.
    Color SampleMain(Vector2 at) const;
};

using PixelFunction = std::function<Color(const PixelInput&)>;
// Reads the material once per draw and returns the function run per pixel.
using PixelProgram = std::function<PixelFunction(const MaterialData&)>;
// Writes a picture of source's size into destination (already that size).
using ImagePass = std::function<void(const Bitmap& source, Bitmap& destination, const MaterialData&, BitmapPool&)>;

class Shader {
public:
    enum class Kind { TextureTint, Pixel, Image };

    static std::shared_ptr<const Shader> MakeTextureTint(std::string name, BlendMode blend);
    // A function that reads material properties per pixel (by id for speed).
    static std::shared_ptr<const Shader> MakePixel(std::string name, BlendMode blend, PixelFunction fn);
    // A program that binds the material once per draw.
    static std::shared_ptr<const Shader> MakeProgram(std::string name, BlendMode blend, PixelProgram program);
    static std::shared_ptr<const Shader> MakeImage(std::string name, ImagePass pass);

    const std::string& Name() const { return name; }
    Kind GetKind() const { return kind; }
    BlendMode Blend() const { return blend; }
    // The per-pixel function for this material; empty unless Kind::Pixel.
    // A plain function is returned as is (no binding work); a program binds.
    PixelFunction Bind(const MaterialData& material) const;
    // The plain function, or empty when the shader is a program.
    const PixelFunction& Function() const { return function; }
    const ImagePass& Pass() const { return pass; }

private:
    std::string name;
    Kind kind = Kind::TextureTint;
    BlendMode blend = BlendMode::Alpha;
    PixelFunction function;
    PixelProgram program;
    ImagePass pass;
};

using ShaderPtr = std::shared_ptr<const Shader>;

} // namespace eng
