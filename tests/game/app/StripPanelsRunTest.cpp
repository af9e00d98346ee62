// The shipped run into "World" (content/input/play.json, as scripts/play runs
// it): the strip's panel pictures are made at the size they are shown, so the
// screenshot holds each panel's pixels exactly, copied 1:1.

#include "tests/game/app/AppTestSupport.h"

#include "engine/platform/Runner.h"
#include "engine/render/ImageFile.h"

#include <filesystem>

using namespace eng;

TEST(ShippedRun, TheWorldStripShowsItsPanelsPixelForPixel) {
    apptest::ResetRunState();
    const std::filesystem::path dir = gktest::MakeTempDir("strip-run");
    const std::filesystem::path content = gktest::SourceDir() / "content";
    RunOptions opts;
    opts.headless = true;
    opts.contentRoot = content.string();
    opts.dataDir = (dir / "data").string();
    opts.scene = "MainScene";
    opts.inputFile = (content / "input" / "play.json").string();
    opts.screenshotDir = dir.string();
    const int status = Runner::Run(opts);
    apptest::ResetRunState();
    EXPECT_EQ(status, 0);
    Result<Bitmap> shot = ImageFile::ReadPng((dir / "level.png").string());
    Result<Bitmap> panel = ImageFile::ReadPng((content / "resources/levels/world/panels/panel_000.png").string());
    ASSERT_TRUE(shot);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->Width(), 1080) << "made at the size it is shown";
    ASSERT_EQ(panel->Height(), 1920);
    // panel 0 fills the screen (camera of 11.7 units, 82.05 px a unit); the middle band
    // (rows 660..1259) lies clear of the level screen's bars
    int differing = 0;
    for (int y = 660; y < 1260; y += 7)
        for (int x = 0; x < 1080; x += 5) {
            const Color32 a = shot->Pixel(x, y), b = panel->Pixel(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
        }
    EXPECT_EQ(differing, 0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
