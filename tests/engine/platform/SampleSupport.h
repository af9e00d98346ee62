#pragma once
// Shared pieces of the engine sample's end-to-end tests: a fixture that runs the
// shipped content through Runner::Run with a temporary data folder and puts the
// runner's hooks back afterwards, where the sample's pieces are on the screen,
// and pixel checks on its pictures.

#include "engine/core/Math.h"
#include "engine/platform/Runner.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace sampletest {

// Screen pixel rectangles (origin bottom left) of the sample's pieces, read from
// their rect transforms in the current world: the overlay canvas's world units
// are screen pixels.
inline eng::Rect ScreenRect(const char* path) {
    eng::SceneObject* o = eng::SceneObject::Find(path);
    auto* rt = o ? dynamic_cast<eng::RectTransform*>(o->GetTransform()) : nullptr;
    if (!rt) {
        ADD_FAILURE() << "no rect object " << path << " in the sample";
        return {};
    }
    const auto c = rt->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

constexpr const char* kButton = "Canvas/Sound Button";
constexpr const char* kTitle = "Canvas/Title";
constexpr const char* kKorean = "Canvas/Greetings/Korean";

// Pixel (x, y) of a picture given with the origin at the bottom left.
inline eng::Color32 At(const eng::Bitmap& b, eng::Vector2 p) {
    const int x = std::clamp((int)p.x, 0, b.Width() - 1);
    const int y = std::clamp(b.Height() - 1 - (int)p.y, 0, b.Height() - 1);
    return b.Pixel(x, y);
}

// Pixels of a rectangle (bottom-left origin, in `scale` picture pixels per screen
// pixel) that pass `test`.
inline int CountIn(const eng::Bitmap& b, eng::Rect r, float scale, const std::function<bool(eng::Color32)>& test) {
    int n = 0;
    for (int y = (int)(r.yMin() * scale); y < (int)(r.yMax() * scale); ++y)
        for (int x = (int)(r.xMin() * scale); x < (int)(r.xMax() * scale); ++x)
            if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height() && test(b.Pixel(x, b.Height() - 1 - y))) ++n;
    return n;
}

inline bool IsInk(eng::Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }          // the white texts
// The button's warm yellow, also under the pressed and selected tints.
inline bool IsButtonFace(eng::Color32 c) {
    return c.r > 170 && c.r - c.g >= 20 && c.r - c.g <= 90 && c.g - c.b >= 45;
}
inline bool IsLabelInk(eng::Color32 c) { return c.r < 110 && c.g < 90 && c.b < 80; }        // dark brown

// What the sample must show in a picture of the whole screen (scale: picture
// pixels per screen pixel): the button's face with its dark label, white
// glyphs in the title and the Korean line over a dark panel, and the sprites
// (sky, sun, hills) in their own colours. Rects are screen rects from ScreenRect.
inline void ExpectSampleShown(const eng::Bitmap& picture, float scale, eng::Rect button, eng::Rect title,
                              eng::Rect korean) {
    ASSERT_FALSE(picture.Empty());
    const eng::Color32 face = At(picture, (button.min() + eng::Vector2(0.1f, 0.5f) * button.size() + eng::Vector2(12, 0)) * scale);
    EXPECT_TRUE(IsButtonFace(face)) << "button face " << int(face.r) << " " << int(face.g) << " " << int(face.b);
    const int area = (int)(button.width * button.height * scale * scale);
    EXPECT_GT(CountIn(picture, button, scale, IsButtonFace), area / 2);
    const eng::Rect inside = {button.x + 30, button.y + 30, button.width - 60, button.height - 60};  // within the frame
    EXPECT_GT(CountIn(picture, inside, scale, IsLabelInk), (int)(inside.width * inside.height * scale * scale) / 50)
        << "the label's glyphs";
    EXPECT_GT(CountIn(picture, title, scale, IsInk), (int)(title.width * title.height * scale * scale) / 20);
    const int koreanInk = CountIn(picture, korean, scale, IsInk);
    EXPECT_GT(koreanInk, (int)(korean.width * korean.height * scale * scale) / 30) << "Hangul drawn";
    EXPECT_LT(koreanInk, (int)(korean.width * korean.height * scale * scale) / 2) << "glyphs, not a white box";

    // Sprites: the sun (pale yellow), the near hills (green), the sky between (blue-violet).
    const eng::Color32 sun = At(picture, eng::Vector2(800, 1380) * scale);
    EXPECT_TRUE(sun.r > 230 && sun.g > 210 && sun.b > 140 && sun.b < 220) << "sun " << int(sun.r) << " " << int(sun.g) << " " << int(sun.b);
    const eng::Color32 hill = At(picture, eng::Vector2(540, 40) * scale);
    EXPECT_TRUE(hill.g > hill.r + 30 && hill.g > hill.b + 30) << "hills " << int(hill.r) << " " << int(hill.g) << " " << int(hill.b);
    const eng::Color32 sky = At(picture, eng::Vector2(900, 1100) * scale);
    EXPECT_TRUE(sky.b > sky.g + 40 && sky.b > 120) << "sky " << int(sky.r) << " " << int(sky.g) << " " << int(sky.b);
}

// Runs the shipped content through the runner, with the runner's hooks as they
// were before the test once it ends.
class SampleRun : public ::testing::Test {
protected:
    void SetUp() override {
        root = gktest::MakeTempDir("sample");
        content = (gktest::SourceDir() / "content").string();
        if (!std::filesystem::exists(content + "/scenes/EngineSample.scene.json"))
            GTEST_SKIP() << "the shipped content is not at " << content << " (set GK_SOURCE_DIR)";
        savedCapture = eng::Runner::CaptureHook();
        savedWindow = eng::Runner::WindowHook();
    }
    void TearDown() override {
        eng::Runner::CaptureHook() = savedCapture;
        eng::Runner::WindowHook() = savedWindow;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    eng::RunOptions Options() const {
        eng::RunOptions o;
        o.contentRoot = content;
        o.dataDir = (root / "data").string();
        o.scene = "EngineSample";
        return o;
    }

    std::filesystem::path root;
    std::string content;
    std::function<bool(const std::string&)> savedCapture;
    eng::Runner::WindowLoop savedWindow;
    gktest::LogCapture log;
};

} // namespace sampletest
