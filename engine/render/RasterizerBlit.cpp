/*
 * Copies one bitmap over another, optionally through a shader, settling the cheap cases before
 * falling back on Draw. Image shaders run their own pass, equal sizes without a shader become a
 * memory copy, and whatever remains is drawn as one textured quad.
 */
#include "engine/render/Rasterizer.h"

#include "engine/render/BitmapPool.h"

#include <cstring>

namespace eng {

namespace {

const MaterialData& NoMaterial() {
    static const MaterialData none;
    return none;
}

} // namespace

void Rasterizer::Blit(const Bitmap& source, Bitmap& destination, const Shader* shader, const MaterialData* material,
                      BitmapPool* pool) {
    // An empty source returns before the resize, so the destination keeps both its size and its
    // pixels.
    if (source.Empty()) return;
    if (destination.Empty()) destination.Resize(source.Width(), source.Height());
    BitmapPool local;
    BitmapPool& temps = pool ? *pool : local;
    // Writing the bitmap being read would feed new pixels into later lookups, so the nested call
    // reads a pooled duplicate.
    if (&source == &destination) {
        std::unique_ptr<Bitmap> copy = temps.Get(source.Width(), source.Height());
        std::memcpy(copy->Data(), source.Data(), sizeof(Color32) * (size_t)source.Width() * source.Height());
        Blit(*copy, destination, shader, material, &temps);
        temps.Release(std::move(copy));
        return;
    }
    const bool sameSize = source.Width() == destination.Width() && source.Height() == destination.Height();
    const MaterialData& mat = material ? *material : NoMaterial();
    if (shader && shader->GetKind() == Shader::Kind::Image) {
        if (sameSize) {
            shader->Pass()(source, destination, mat, temps);
            return;
        }
        // The pass works at the source's size; the nested call without a shader then stretches its
        // result.
        std::unique_ptr<Bitmap> tmp = temps.Get(source.Width(), source.Height());
        shader->Pass()(source, *tmp, mat, temps);
        Blit(*tmp, destination, nullptr, nullptr, &temps);
        temps.Release(std::move(tmp));
        return;
    }
    if (!shader && sameSize) {
        std::memcpy(destination.Data(), source.Data(), sizeof(Color32) * (size_t)source.Width() * source.Height());
        return;
    }
    static const ShaderPtr copyShader = Shader::MakeTextureTint("Hidden/BlitCopy", BlendMode::Replace);
    const float w = (float)destination.Width(), h = (float)destination.Height();
    // Pixel y runs down while v runs up, so the top edge (y = 0) takes v = 1 and the picture stays
    // upright.
    const Vertex quad[4] = {
        {{0, 0}, {0, 1}, {255, 255, 255, 255}},
        {{w, 0}, {1, 1}, {255, 255, 255, 255}},
        {{w, h}, {1, 0}, {255, 255, 255, 255}},
        {{0, h}, {0, 0}, {255, 255, 255, 255}},
    };
    static const uint32_t indices[6] = {0, 1, 2, 2, 3, 0};  // the rectangle path
    DrawCall call;
    call.vertices = quad;
    call.indices = indices;
    call.shader = shader ? shader : copyShader.get();
    // A plain copy drops the material, so "_Color" or "_MainTex_ST" cannot tint or shift it.
    call.material = shader ? material : nullptr;
    call.mainTexture = TextureView{&source, FilterMode::Bilinear, WrapMode::Clamp};
    Draw(destination, call);
}

} // namespace eng
