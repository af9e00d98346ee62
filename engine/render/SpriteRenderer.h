#pragma once
// Draws a sprite at its object: the sprite's pivot at the object's origin, one
// sprite pixel 1 / pixelsPerUnit world units, tinted by color (times the
// material's "_Color"), mirrored about the pivot by flipX / flipY.
//
// Draw modes: Simple draws the sprite at its own size; Sliced (nine-slice by
// the sprite's borders) and Tiled (the middle repeats at the sprite's size)
// fill `size` world units around the pivot. A zero component of size takes
// the sprite's own; a negative one mirrors (as the matching flip would).
// Without a sprite nothing is drawn.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{0.0f};  // world units, Sliced and Tiled

    // The local rectangle it covers (pivot at the origin, before flips); empty without a sprite.
    Rect LocalRect() const;
    // Drops the built geometry and what it keeps alive (the sprite and its texture), so
    // a renderer whose sprite was taken away holds no picture even while disabled.
    void ReleaseGeometry();

protected:
    bool UpdateGeometry() override;

private:
    struct Key {
        const Sprite* sprite = nullptr;
        Color color;
        bool flipX = false, flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vector2 size{0.0f};
        bool operator==(const Key&) const = default;
    };
    Key built;
    bool hasBuilt = false;
    SpritePtr builtSprite;  // keeps the built geometry's sprite alive
};

} // namespace eng
