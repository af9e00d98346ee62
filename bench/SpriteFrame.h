#pragma once
// The sprite frame the render benchmarks share, so that they measure the same
// picture: a 540 x 960 screen seen by one camera at 100 screen pixels a world
// unit, and 200 sprite renderers of four 100 x 100 pictures with alpha
// (soft-edged discs and squares), half unscaled on whole pixels, half scaled
// 0.5-1.5 at sub-pixel positions, in seven sorting orders.

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace benchframe {

constexpr int kWidth = 540, kHeight = 960, kSprites = 200;

// A soft-edged disc (even kinds) or square (odd kinds) of colour on a clear
// margin: part of every quad is fully transparent, part opaque, the edge blended.
inline eng::Bitmap SpritePicture(int kind) {
    eng::Bitmap b(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const float dx = (x - 49.5f) / 45.0f, dy = (y - 49.5f) / 45.0f;
            const float d = kind % 2 ? std::max(std::fabs(dx), std::fabs(dy)) : std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp((1.0f - d) * 12.0f, 0.0f, 1.0f);
            b.Pixel(x, y) = {(uint8_t)(60 + kind * 40 + x), (uint8_t)(200 - y), (uint8_t)(90 + kind * 30),
                             (uint8_t)std::lround(a * 255)};
        }
    return b;
}

inline eng::TexturePtr SpriteTexture(int kind) { return std::make_shared<const eng::Texture>(SpritePicture(kind)); }

// The camera of the current world that shows width x height screen pixels as
// world units / 100, over a background of (51, 77, 128).
inline eng::Camera* AddFrameCamera(int width = kWidth, int height = kHeight) {
    eng::SceneObject* cam = eng::SceneObject::Create("Camera");
    cam->GetTransform()->SetPosition({(float)width / 200.0f, (float)height / 200.0f, -10});
    auto* c = cam->AddComponent<eng::Camera>();
    c->orthographicSize = (float)height / 200.0f;  // 100 screen pixels a world unit
    c->backgroundColor = eng::Color(0.2f, 0.3f, 0.5f, 1);
    return c;
}

// The kSprites sprite renderers in the current world, at the same places on
// every run, spread over width x height pixels.
inline std::vector<eng::SpriteRenderer*> AddSprites(int width = kWidth, int height = kHeight) {
    std::vector<eng::SpritePtr> kinds;
    for (int k = 0; k < 4; ++k) kinds.push_back(eng::Sprite::Create(SpriteTexture(k)));
    std::vector<eng::SpriteRenderer*> sprites;
    std::mt19937 rng(7);
    for (int i = 0; i < kSprites; ++i) {
        eng::SceneObject* o = eng::SceneObject::Create("Sprite");
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sprite = kinds[(size_t)i % kinds.size()];
        r->sortingOrder = i % 7;
        const bool scaled = i % 2 == 1;
        const float x = (float)(rng() % (unsigned)(width - 100) + 50), y = (float)(rng() % (unsigned)(height - 100) + 50);
        const float fx = scaled ? (float)(rng() % 256) / 256.0f : 0.0f, fy = scaled ? (float)(rng() % 256) / 256.0f : 0.0f;
        o->GetTransform()->SetPosition({(x + fx) / 100.0f, (y + fy) / 100.0f, 0});
        if (scaled) {
            const float s = 0.5f + (float)(rng() % 1000) / 1000.0f;
            o->GetTransform()->SetLocalScale({s, s, 1});
        }
        sprites.push_back(r);
    }
    return sprites;
}

} // namespace benchframe
