// The shipped World, played headless through its timelines: a first run from
// New Game through chapter A (drags, a swipe, a pull at panel 6 before its
// delayed pass), then, in the same data folder, Continue back to panel 6.

#include "tests/game/app/AppTestSupport.h"

#include "engine/platform/Runner.h"
#include "engine/reflect/Json.h"
#include "engine/render/ImageFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace eng;

namespace {

int Play(const std::filesystem::path& dir, const std::string& timeline) {
    apptest::ResetRunState();
    RunOptions opts;
    opts.headless = true;
    opts.contentRoot = (gktest::SourceDir() / "content").string();
    opts.dataDir = (dir / "data").string();
    opts.scene = "MainScene";
    opts.inputFile = (gktest::SourceDir() / "content/input" / timeline).string();
    opts.screenshotDir = dir.string();
    const int status = Runner::Run(opts);
    apptest::ResetRunState();
    return status;
}

Json SavedPrefs(const std::filesystem::path& dir) {
    std::ifstream in(dir / "data" / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    Result<Json> j = Json::Parse(text.str());
    return j ? *j : Json();
}

// The mean colour of a band across the middle of the picture.
Color32 Middle(const Bitmap& b) {
    int r = 0, g = 0, bl = 0, n = 0;
    for (int x = 100; x < b.Width() - 100; x += 10) {
        const Color32 c = b.Pixel(x, b.Height() / 2 + 300);
        r += c.r;
        g += c.g;
        bl += c.b;
        ++n;
    }
    return {(uint8_t)(r / n), (uint8_t)(g / n), (uint8_t)(bl / n), 255};
}

} // namespace

TEST(WorldRun, ThroughChapterAThenContinueBackToPanelSix) {
    const std::filesystem::path dir = gktest::MakeTempDir("world");
    ASSERT_EQ(Play(dir, "world.json"), 0);
    for (const char* shot : {"world-0.png", "world-drag.png", "world-pull.png", "world-white-line.png", "world-6.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    const Json saved = SavedPrefs(dir);
    EXPECT_EQ(saved["PassCount_World"].AsInt(), 7);
    // panel 6's limit at the reference camera (11.7): 6 x -23.41
    EXPECT_NEAR(saved["WrapY_World"].AsDouble(), -140.46, 0.1);

    Result<Bitmap> pull = ImageFile::ReadPng((dir / "world-pull.png").string());
    Result<Bitmap> six = ImageFile::ReadPng((dir / "world-6.png").string());
    ASSERT_TRUE(pull && six);
    // the pulled panel has lifted: the bottom rows show what lies below it
    EXPECT_NE(pull->Pixel(540, pull->Height() - 40), six->Pixel(540, six->Height() - 40));

    ASSERT_EQ(Play(dir, "world-resume.json"), 0);
    Result<Bitmap> resume = ImageFile::ReadPng((dir / "world-resume.png").string());
    ASSERT_TRUE(resume);
    const Color32 a = Middle(*resume), b = Middle(*six);
    EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 6);  // panel 6 again
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
