#pragma once
// A headless world with a small screen for the render components' pixel
// tests: cameras, sprites from solid or drawn textures, PNG files in the
// test's content, and a look at the finished screen picture.

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace rtest {

constexpr eng::Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

class RenderSceneTest : public gktest::EngineTest {
protected:
    // 20 x 20 pixels; a camera of orthographic size 1 at the origin shows
    // x, y in -1..1, 10 pixels a unit.
    void SetUp() override {
        eng::Screen::SetSize(20, 20);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Screen::SetSize(1080, 1920);
    }

    eng::Camera* MakeCamera(float size = 1.0f, eng::Vector3 position = {0, 0, -10}, eng::Color background = eng::Color::Black(),
                            const std::string& name = "Camera") {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->GetTransform()->SetPosition(position);
        auto* c = o->AddComponent<eng::Camera>();
        c->orthographicSize = size;
        c->backgroundColor = background;
        return c;
    }

    static eng::TexturePtr Solid(int w, int h, eng::Color32 c, eng::FilterMode f = eng::FilterMode::Point) {
        return std::make_shared<const eng::Texture>(eng::Bitmap(w, h, c), f);
    }

    // A sprite of a w x h texture at `ppu` pixels a unit, pivot given.
    eng::SpriteRenderer* MakeSprite(eng::TexturePtr texture, eng::Vector3 position, float ppu, eng::Vector2 pivot = {0.5f, 0.5f},
                                    const std::string& name = "Sprite") {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->GetTransform()->SetPosition(position);
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sprite = eng::Sprite::Create(texture, {0, 0, (float)texture->Width(), (float)texture->Height()}, pivot, ppu);
        return r;
    }

    void WritePng(const std::string& rel, const eng::Bitmap& b) {
        auto p = contentDir / rel;
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(eng::ImageFile::WritePng(b, p.string()).Ok());
    }

    const eng::Bitmap& Picture() const { return eng::RenderSystem::Current()->ScreenPicture(); }
    // Screen pixel with the origin at the bottom-left (as screen points are).
    eng::Color32 At(int x, int yFromBottom) const { return Picture().Pixel(x, Picture().Height() - 1 - yFromBottom); }
};

} // namespace rtest
