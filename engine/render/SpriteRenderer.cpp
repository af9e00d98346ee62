/*
 * Turns a sprite and its draw settings into the geometry its base class asks for, rebuilding only
 * when one of those settings differs from the last build. UpdateGeometry takes its area from
 * LocalRect and hands it to the SpriteMesh builder for the draw mode; ReleaseGeometry undoes the
 * build and forces the next one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Reg.h"
#include "engine/render/SpriteMesh.h"

#include <cmath>

namespace eng {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    const SpriteFrame frame = sprite->Frame();
    if (drawMode == SpriteDrawMode::Simple) return SpriteMesh::PivotRect(frame);
    Vector2 own = frame.UnitSize();
    // Each axis is chosen separately, so size (3, 0) is 3 wide at the sprite's own height.
    // Negative values pass through and mirror.
    Vector2 s{std::isfinite(size.x) && size.x != 0.0f ? size.x : own.x, std::isfinite(size.y) && size.y != 0.0f ? size.y : own.y};
    return SpriteMesh::PivotRect(frame, s);
}

bool SpriteRenderer::UpdateGeometry() {
    if (!sprite) return false;
    const Key key{sprite.get(), color, flipX, flipY, drawMode, size};
    // The key compares the sprite's address, not its contents. builtSprite holds on to that
    // sprite, so a new one can't turn up at the same address and pass for it.
    if (hasBuilt && key == built) return true;
    const SpriteFrame frame = sprite->Frame();
    SpriteMeshOptions opts;
    opts.color = Color32::FromColor(color);
    opts.flipX = flipX;
    opts.flipY = flipY;
    const Rect area = LocalRect();
    switch (drawMode) {
    case SpriteDrawMode::Simple: geometry.mesh = SpriteMesh::Simple(frame, area, opts); break;
    case SpriteDrawMode::Sliced: geometry.mesh = SpriteMesh::Sliced(frame, area, opts); break;
    case SpriteDrawMode::Tiled: geometry.mesh = SpriteMesh::Tiled(frame, area, opts); break;
    }
    geometry.texture = sprite->texture;
    geometry.parts.clear();
    built = key;
    hasBuilt = true;
    builtSprite = sprite;
    return true;
}

void SpriteRenderer::ReleaseGeometry() {
    hasBuilt = false;
    built = {};
    builtSprite.reset();
    geometry.mesh = {};
    geometry.texture.reset();
    geometry.parts.clear();
}

} // namespace eng

ENG_REGISTER(SpriteRenderer) {
    using eng::SpriteDrawMode;
    using eng::SpriteRenderer;
    // The numbers are written by hand and must follow the order of the enum.
    eng::RegisterEnum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}});
    eng::Reg<SpriteRenderer, eng::Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
}
