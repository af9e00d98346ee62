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
    Result<Bitmap> grass = ImageFile::ReadPng((content / "resources/levels/world/panel_grass.png").string());
    ASSERT_TRUE(shot);
    ASSERT_TRUE(grass);
    ASSERT_EQ(grass->Width(), 1080) << "made at the width it is shown";
    ASSERT_EQ(grass->Height(), 600);
    // the middle panel sits at the origin: screen rows 660..1259 (camera of 9.6 units, 100 px a unit)
    int differing = 0;
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 1080; x += 5) {
            const Color32 a = shot->Pixel(x, 660 + y), b = grass->Pixel(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
        }
    EXPECT_EQ(differing, 0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
