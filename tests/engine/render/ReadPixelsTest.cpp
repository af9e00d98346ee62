// Reading the screen or a render texture back, and writing it as PNG.

#include "engine/render/Graphics.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace eng;
using rtest::kBlack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;

namespace {

// Pixels are copied out of the finished screen, or out of the active render texture, and compared
// with what the scene should have drawn. A test sets up a camera and any sprites, calls Step to
// render a frame, then reads; the last one captures without a Step. Read rectangles count y from
// the bottom, while Bitmap::Pixel counts rows from the top, so expected positions are flipped
// between the two.
class ReadPixelsTest : public rtest::RenderSceneTest {};

TEST_F(ReadPixelsTest, TheScreenReadIntoAnImageSurvivesAPngRoundTrip) {
    MakeCamera(1, {0, 0, -10}, Color::Blue());
    MakeSprite(Solid(2, 2, kRed), {0.5f, 0.5f, 0}, 2.0f);             // top-right quarter
    // Half-transparent green blends over the blue background, so the picture holds mixed colours
    // and the round trip is tested on more than pure ones.
    MakeSprite(Solid(2, 2, {0, 255, 0, 128}), {-0.5f, -0.5f, 0}, 2.0f);  // half-green bottom-left
    Step();

    Bitmap image(20, 20);
    ASSERT_TRUE(Graphics::ReadPixels({0, 0, 20, 20}, image, 0, 0));
    EXPECT_EQ(image, Picture());
    EXPECT_EQ(image.Pixel(15, 2), kRed) << "rows top first: the top-right is in row 2";

    const std::string path = (root / "shot.png").string();
    ASSERT_TRUE(ImageFile::WritePng(image, path).Ok());
    Result<Bitmap> back = ImageFile::ReadPng(path);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(*back, image);

    // the capture format: RGB at the screen's size
    ASSERT_TRUE(Graphics::WriteScreenshot(path));
    back = ImageFile::ReadPng(path);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(*back, image) << "the screen is opaque, so dropping alpha changes nothing";
}

TEST_F(ReadPixelsTest, PartsLandWhereAskedCountedFromTheBottomLeft) {
    MakeCamera(1, {0, 0, -10}, Color::Blue());
    MakeSprite(Solid(2, 2, kRed), {0.5f, 0.5f, 0}, 2.0f);
    Step();
    // the 4 x 4 pixels at the screen's top-right corner, into the bottom-left of an 8 x 8 image
    Bitmap image(8, 8, {0, 0, 0, 0});
    ASSERT_TRUE(Graphics::ReadPixels({16, 16, 4, 4}, image, 0, 0));
    // Screen y 16..19 from the bottom are the top four rows, all red here. Written at (0, 0) they
    // fill image rows 4..7, and the rest stays clear.
    EXPECT_EQ(rtest::Coverage(image), "........\n........\n........\n........\n####....\n####....\n####....\n####....\n");
    EXPECT_EQ(image.Pixel(0, 7), kRed);

    // reaching past the screen: only what is inside is read, with a warning
    Bitmap small(4, 4, {0, 0, 0, 0});
    EXPECT_TRUE(Graphics::ReadPixels({18, 0, 4, 4}, small, 0, 0));
    EXPECT_TRUE(log.Contains("ReadPixels: the rectangle reaches past a picture"));
    // Of columns 18..21 only 18 and 19 exist, so columns 0 and 1 are written and 2 and 3 keep
    // their old value.
    EXPECT_EQ(small.Pixel(1, 3), kBlue);
    EXPECT_EQ(small.Pixel(2, 3), (Color32{0, 0, 0, 0}));
    // Nothing of this rectangle lies on the 20 x 20 screen, so the read fails instead of being cut
    // down.
    EXPECT_FALSE(Graphics::ReadPixels({40, 40, 4, 4}, small, 0, 0));
}

TEST_F(ReadPixelsTest, TheActiveRenderTextureIsReadInsteadOfTheScreen) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    Camera* shot = MakeCamera(1, {0, 0, -10}, Color::Green());
    shot->targetTexture = target;
    Step();
    RenderTexture::SetActive(target);
    Texture snapshot;
    ASSERT_TRUE(Graphics::ReadPixels({0, 0, 4, 4}, snapshot));
    EXPECT_EQ(snapshot.image, Bitmap(4, 4, kGreen)) << "an empty image takes the rectangle's size";
    Bitmap copy;
    RenderTexture::SetActive(nullptr);
    ASSERT_TRUE(Graphics::ReadPixels({0, 0, 4, 4}, copy));
    // The only camera drew into the texture, so the screen itself stayed black.
    EXPECT_EQ(copy.Pixel(0, 0), kBlack) << "the screen again";

    // a capture of part of the screen is opaque
    target.reset();
    EXPECT_EQ(RenderTexture::Active(), nullptr) << "held weakly";
    Bitmap part = Graphics::CaptureScreenshot({0, 0, 3, 2});
    EXPECT_EQ(part.Width(), 3);
    EXPECT_EQ(part.Height(), 2);
}

TEST_F(ReadPixelsTest, AScreenshotBeforeAnyFrameIsBlackWithAWarning) {
    const std::string path = (root / "early.png").string();
    // No Step has run, yet the file still gets the full 20 x 20 screen size, in opaque black.
    ASSERT_TRUE(RenderSystem::Current()->WriteScreenshot(path));
    EXPECT_TRUE(log.Contains("nothing was rendered yet"));
    Result<Bitmap> back = ImageFile::ReadPng(path);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(*back, Bitmap(20, 20, kBlack));
}

} // namespace
