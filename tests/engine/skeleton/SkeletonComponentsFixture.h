#pragma once
// A headless world with a 20 x 20 screen, a skeleton small enough to check by
// pixel, and its atlas pictures written into the test's content.
//
// "pix": bone root at the origin; bone arm at (4, -4). Slot body (root) shows
// a 4 x 4 red quad centred at (-4, 4); slot arm shows a 4 x 4 green quad
// centred on its bone. Skin "alt" shows the arm in blue, from a second atlas
// page. Animations: "raise" (1 s) moves the arm up by 8; "beat" (1 s) fires
// "ping" at 0.25 s.
//
// A camera of orthographic size 1 at (0, 0, -10) shows x, y in -1..1 at 10
// pixels a unit; at pixelsPerUnit 10 one skeleton unit is one screen pixel, so
// the red quad covers pixels x 4..7, y 12..15 and the green one x 12..15,
// y 4..7 (y from the bottom).

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace skeltest {

constexpr eng::Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

inline const char* kPix = R"({
  "name": "pix",
  "atlas": { "pages": [
    { "image": "pix.png", "width": 4, "height": 2, "regions": {
        "red": { "x": 0, "y": 0, "width": 2, "height": 2 },
        "green": { "x": 2, "y": 0, "width": 2, "height": 2 } } },
    { "image": "pix2.png", "width": 2, "height": 2, "regions": {
        "blue": { "x": 0, "y": 0, "width": 2, "height": 2 } } } ] },
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 4, "y": -4 } ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "red" },
    { "name": "arm", "bone": "arm", "attachment": "green" }
  ],
  "skins": {
    "default": {
      "body": { "red": { "x": -4, "y": 4, "width": 4, "height": 4 } },
      "arm": { "green": { "width": 4, "height": 4 }, "red": { "width": 4, "height": 4 } }
    },
    "alt": { "arm": { "green": { "region": "blue", "width": 4, "height": 4 } } }
  },
  "events": { "ping": { "int": 3 } },
  "animations": {
    "raise": { "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 0, "y": 8 } ] } } },
    "beat": { "duration": 1, "events": [ { "time": 0.25, "name": "ping" } ] }
  }
})";

class SkeletonSceneTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        eng::Screen::SetSize(20, 20);
        EngineTest::SetUp();
        WriteSkeleton("skeletons/pix.json");
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Screen::SetSize(1080, 1920);
    }

    // The skeleton file and its pictures (point-sampled) in the folder of rel.
    void WriteSkeleton(const std::string& rel, const std::string& text = kPix) {
        WriteContent(rel, text);
        const std::string dir = std::filesystem::path(rel).parent_path().string() + "/";
        eng::Bitmap page(4, 2, kRed);
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x) page.Pixel(x, y) = kGreen;
        WritePng(dir + "pix.png", page);
        WritePng(dir + "pix2.png", eng::Bitmap(2, 2, kBlue));
    }
    void WritePng(const std::string& rel, const eng::Bitmap& b) {
        auto p = contentDir / rel;
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(eng::ImageFile::WritePng(b, p.string()).Ok());
        WriteContent(rel + ".sprite.json", R"({"filter": "point"})");
    }

    eng::Camera* MakeCamera() {
        eng::SceneObject* o = eng::SceneObject::Create("Camera");
        o->GetTransform()->SetPosition({0, 0, -10});
        auto* c = o->AddComponent<eng::Camera>();
        c->orthographicSize = 1;
        c->backgroundColor = eng::Color::Black();
        return c;
    }

    const eng::Bitmap& Picture() const { return eng::RenderSystem::Current()->ScreenPicture(); }
    eng::Color32 At(int x, int yFromBottom) const { return Picture().Pixel(x, Picture().Height() - 1 - yFromBottom); }
    // Every pixel of the screen: the quads' colours ({x0, y0, colour, side} in
    // pixels from the bottom-left, 4 x 4 unless said) on black.
    struct Quad {
        int x0, y0;
        eng::Color32 color;
        int side = 4;
    };
    void ExpectQuads(std::initializer_list<Quad> quads, const std::string& what) {
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                eng::Color32 want = kBlack;
                for (const Quad& q : quads)
                    if (x >= q.x0 && x < q.x0 + q.side && y >= q.y0 && y < q.y0 + q.side) want = q.color;
                ASSERT_EQ(At(x, y), want) << what << " at " << x << "," << y;
            }
    }
};

} // namespace skeltest
