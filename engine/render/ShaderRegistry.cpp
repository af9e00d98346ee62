/*
 * Keeps a mutex-guarded map from names to shaders and fills it with the built-in ones on
 * construction. Register, Find and Names each take the lock themselves, so none of them may be
 * called while it is held. Shaders are handed out as shared pointers, so a replaced one lives on
 * for whoever still holds it. The blur is the built-in that carries code, choosing between a
 * full-size and a reduced-size route.
 */
#include "engine/render/ShaderRegistry.h"

#include "engine/core/Log.h"
#include "engine/render/BitmapPool.h"
#include "engine/render/GaussianBlur.h"
#include "engine/render/ImageOps.h"

#include <algorithm>

namespace eng {

ShaderRegistry::ShaderRegistry() {
    for (const char* n : {SpritesDefault, UIDefault}) Register(Shader::MakeTextureTint(n, BlendMode::Alpha));
    Register(Shader::MakeTextureTint("Sprites/Premultiplied", BlendMode::Premultiplied));
    Register(Shader::MakeTextureTint("Sprites/Additive", BlendMode::Additive));
    Register(Shader::MakeTextureTint("Sprites/Multiply", BlendMode::Multiply));
    Register(Shader::MakeTextureTint(BlitCopy, BlendMode::Replace));
    // Statics can be used in the lambda without a capture, and the ids are looked up just once.
    static const int radiusId = MaterialData::PropertyToId("_Radius");
    static const int iterationsId = MaterialData::PropertyToId("_Iterations");
    Register(Shader::MakeImage(GaussianBlur, [](const Bitmap& src, Bitmap& dst, const MaterialData& m, BitmapPool& pool) {
        const float radius = m.GetFloat(radiusId, 4.0f);
        const int iterations = (int)m.GetFloat(iterationsId, 1.0f);
        const int factor = BlurDownsampleFactor(radius);
        // With a factor of 4, a picture less than 8 pixels wide or high is blurred at full size.
        if (factor == 1 || src.Width() < 2 * factor || src.Height() < 2 * factor) {
            if (&dst != &src) dst = src;
            eng::GaussianBlur(dst, radius, iterations);
            return;
        }
        // A wide blur runs on a smaller picture and is stretched back bilinearly:
        // the same softness for a fraction of the work.
        std::unique_ptr<Bitmap> small =
            pool.Get((src.Width() + factor - 1) / factor, (src.Height() + factor - 1) / factor);
        // The small size was rounded up so that a partial last block still gets a pixel: 101
        // pixels at factor 4 give 26.
        ImageOps::Downsample(src, *small, factor);
        // The radius shrinks with the picture: 10 at factor 4 becomes 2.5.
        eng::GaussianBlur(*small, radius / (float)factor, iterations);
        if (dst.Width() != src.Width() || dst.Height() != src.Height()) dst.ResizeForOverwrite(src.Width(), src.Height());
        ImageOps::Upsample(*small, dst);
        pool.Release(std::move(small));
    }));
}

ShaderRegistry& ShaderRegistry::Shared() {
    static ShaderRegistry registry;
    return registry;
}

void ShaderRegistry::Register(ShaderPtr shader) {
    if (!shader || shader->Name().empty()) {
        Log::Error("ShaderRegistry: refused a shader without a name");
        return;
    }
    std::lock_guard lock(mutex);
    auto it = shaders.find(shader->Name());
    if (it != shaders.end()) {
        Log::Warning("ShaderRegistry: shader \"" + shader->Name() + "\" registered again; the new one replaces it");
        it->second = std::move(shader);
        return;
    }
    // The name is copied out because shader itself is given away in the next call.
    std::string name = shader->Name();
    shaders.emplace(std::move(name), std::move(shader));
}

ShaderPtr ShaderRegistry::Find(std::string_view name) const {
    std::lock_guard lock(mutex);
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

std::vector<std::string> ShaderRegistry::Names() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    out.reserve(shaders.size());
    for (const auto& [n, s] : shaders) out.push_back(n);
    return out;
}

} // namespace eng
