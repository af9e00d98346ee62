#pragma once
// A texture drawn over its rect without sprite data: uvRect picks the part of
// the texture shown (0..1, v from the bottom; a rect beyond 0..1 repeats or
// clamps by the texture's wrap mode). Without a texture it fills the rect with
// its colour. Render textures are shown this way.

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};

    // Size to the texture's pixels times the uvRect size (no texture: unchanged).
    void SetNativeSize() override;

    TextureView MainTexture() const override { return texture ? texture->View() : TextureView{}; }
    TexturePtr MainTexturePtr() const override { return texture; }

protected:
    void OnPopulateMesh(MeshData& mesh) override;
    void AppendMeshKey(MeshKey& key) const override;
};

} // namespace eng
