/*
 * Writes pictures as PNG and JPEG, reads them back and checks pixels, failure results and log
 * messages. PNG goes both ways through ImageFile, while layouts its encoder is not asked for here,
 * palette and 16-bit gray, are produced with libpng directly. JPEG output is decoded by stb_image,
 * so the check does not depend on the engine's own code. Files live in a folder that the fixture
 * creates before and deletes after each test; the other cases stay in memory.
 */
#include "engine/render/ImageFile.h"

#include "tests/engine/render/RenderTestUtil.h"

#include <png.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The casts wrap modulo 256, so larger pictures get busy, noise-like content that is still the
// same on every run. Alpha varies too, which makes lost or premultiplied alpha visible.
Bitmap Sample(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Pixel(x, y) = {(uint8_t)(x * 37 + y), (uint8_t)(y * 53), (uint8_t)(x * y * 11), (uint8_t)((x + y) * 29)};
    b.Pixel(0, 0) = {200, 100, 50, 0};  // colour under zero alpha survives
    return b;
}

// A test folder removed afterwards.
class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders apart when several test processes run
        // at once.
        dir = fs::temp_directory_path() / ("gk_imagefile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG with a palette and per-entry transparency, written by libpng directly.
std::vector<uint8_t> PalettePng() {
    png_image image;
    // libpng's simplified API expects a zeroed struct with the version filled in before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 1;
    image.format = PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP;
    image.colormap_entries = 3;
    const uint8_t colormap[12] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0};
    // Pixels name palette entries out of order: entry 2 (blue, alpha 0), entry 0 (red, opaque),
    // entry 1 (green, alpha 128). A reader that ignored the indices would return them in the wrong
    // order.
    const uint8_t indices[3] = {2, 0, 1};
    png_alloc_size_t size = 0;
    // With a null buffer the call just reports the size needed; the second call writes the bytes
    // and updates size to what was used.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, indices, 3, colormap));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, indices, 3, colormap));
    out.resize(size);
    png_image_free(&image);
    return out;
}

// A 16-bit gray PNG without colour information, written with libpng's full API.
void WriteGray16(const std::string& path, std::vector<uint16_t> values) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // ASSERT_NE returns from the function on failure, so this helper has to return void. It ends
    // the helper but not the calling test.
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, (png_uint_32)values.size(), 1, 16, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row;
    // PNG stores 16-bit samples with the high byte first, whatever the processor's own order.
    for (uint16_t v : values) row.insert(row.end(), {(uint8_t)(v >> 8), (uint8_t)(v & 0xFF)});  // big-endian
    png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

} // namespace

TEST_F(ImageFileTest, PngRoundTripIsExact) {
    const Bitmap b = Sample(7, 5);
    ASSERT_TRUE(ImageFile::WritePng(b, Path("a.png")));
    Result<Bitmap> back = ImageFile::ReadPng(Path("a.png"));
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(*back, b);
    // A finished write must not leave its temporary file beside the result.
    EXPECT_FALSE(fs::exists(Path("a.png.tmp")));
}

TEST_F(ImageFileTest, OtherPngLayoutsReadAsRgba) {
    const Bitmap b = Sample(4, 3);
    struct Case {
        ImageFile::PngChannels channels;
        Color32 (*expect)(Color32);
    };
    // Each entry pairs a layout with the colour expected after a round trip. Gray comes from the
    // red channel alone, not from a weighted mix, and a layout without alpha reads back as 255.
    const Case cases[] = {
        {ImageFile::PngChannels::Rgb, [](Color32 c) { return Color32{c.r, c.g, c.b, 255}; }},
        {ImageFile::PngChannels::Gray, [](Color32 c) { return Color32{c.r, c.r, c.r, 255}; }},
        {ImageFile::PngChannels::GrayAlpha, [](Color32 c) { return Color32{c.r, c.r, c.r, c.a}; }},
    };
    for (const Case& c : cases) {
        Result<std::vector<uint8_t>> bytes = ImageFile::EncodePng(b, c.channels);
        ASSERT_TRUE(bytes) << bytes.Error();
        Result<Bitmap> back = ImageFile::DecodePng(*bytes);
        ASSERT_TRUE(back) << back.Error();
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                ASSERT_EQ(back->Pixel(x, y), c.expect(b.Pixel(x, y))) << (int)c.channels << " at " << x << "," << y;
    }
    // 16-bit values are taken as sRGB, not linear: 0x8080 is 128, not 188.
    WriteGray16(Path("g16.png"), {0x8080, 0xFFFF, 0x0000});
    Result<Bitmap> deep = ImageFile::ReadPng(Path("g16.png"));
    ASSERT_TRUE(deep) << deep.Error();
    // 0x8080 is 32896, and 32896 / 257 = 128 exactly, so scaling to 8 bits involves no rounding
    // here.
    EXPECT_EQ(deep->Pixel(0, 0), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(deep->Pixel(1, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(deep->Pixel(2, 0), (Color32{0, 0, 0, 255}));

    Result<Bitmap> palette = ImageFile::DecodePng(PalettePng());
    ASSERT_TRUE(palette) << palette.Error();
    ASSERT_EQ(palette->Width(), 3);
    // The blue of a fully transparent palette entry must survive, as it does for ordinary RGBA
    // pixels.
    EXPECT_EQ(palette->Pixel(0, 0), (Color32{0, 0, 255, 0}));
    EXPECT_EQ(palette->Pixel(1, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(palette->Pixel(2, 0), (Color32{0, 255, 0, 128}));
}

TEST_F(ImageFileTest, BrokenPngsFailWithAReason) {
    rtest::LogCapture log;
    std::vector<uint8_t> good = *ImageFile::EncodePng(Sample(16, 16));
    std::vector<uint8_t> truncated(good.begin(), good.begin() + (ptrdiff_t)good.size() / 2);
    std::vector<uint8_t> flipped = good;
    // Starting at byte 60 leaves the 8-byte signature and the 25-byte IHDR chunk intact, so the
    // damage is met after the header has been accepted. Stopping 20 bytes early spares the closing
    // 12-byte IEND chunk.
    for (size_t i = 60; i < flipped.size() - 20; i += 7) flipped[i] ^= 0x5A;
    const std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    // The four inputs fail at different points: data that ends early, damaged data, a foreign
    // signature and no bytes at all. Each must give an error text and not just a false result.
    for (const auto& bytes : {truncated, flipped, notPng, std::vector<uint8_t>{}}) {
        Result<Bitmap> r = ImageFile::DecodePng(bytes);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.Error().empty());
    }
    EXPECT_FALSE(ImageFile::ReadPng(Path("missing.png")));
    // The log line has to name the file, so that a missing picture can be traced.
    EXPECT_TRUE(log.Contains("missing.png"));
}

TEST_F(ImageFileTest, OversizedHeadersAreRefusedBeforeAllocating) {
    std::vector<uint8_t> bytes = *ImageFile::EncodePng(Sample(2, 2));
    // IHDR width and height sit at bytes 16..23; claim 60000 x 60000 (the CRC
    // then fails too, but the size must be refused either way).
    for (int i : {16, 20}) {
        bytes[(size_t)i] = 0;
        bytes[(size_t)i + 1] = 0;
        // 0x0000EA60, high byte first, is 60000. As RGBA such a picture would need 60000 * 60000 *
        // 4 bytes, about 14.4 GB.
        bytes[(size_t)i + 2] = 0xEA;
        bytes[(size_t)i + 3] = 0x60;
    }
    EXPECT_FALSE(ImageFile::DecodePng(bytes));
    EXPECT_FALSE(ImageFile::EncodePng(Bitmap()));
}

TEST_F(ImageFileTest, AFailedWriteKeepsTheOldFile) {
    rtest::LogCapture log;
    const Bitmap b = Sample(3, 3);
    ASSERT_TRUE(ImageFile::WritePng(b, Path("keep.png")));
    const std::vector<uint8_t> before = ReadAll(Path("keep.png"));
    // An empty bitmap cannot be encoded, so the existing file must keep its bytes.
    EXPECT_FALSE(ImageFile::WritePng(Bitmap(), Path("keep.png")));
    EXPECT_EQ(ReadAll(Path("keep.png")), before);
    EXPECT_FALSE(ImageFile::WritePng(b, Path("no/such/folder/x.png")));
    // The two refused writes give one warning each; the successful write before them adds none.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

TEST_F(ImageFileTest, JpegWritesAtTheAskedQuality) {
    // Two flat halves meet at x = 8, on a border of JPEG's 8-pixel blocks, so each block holds one
    // colour and compresses with little error.
    Bitmap b(16, 8, {200, 40, 90, 255});
    for (int x = 8; x < 16; ++x)
        for (int y = 0; y < 8; ++y) b.Pixel(x, y) = {20, 220, 120, 255};
    ASSERT_TRUE(ImageFile::WriteJpeg(b, Path("a.jpg"), 95));
    const std::vector<uint8_t> bytes = ReadAll(Path("a.jpg"));
    ASSERT_GT(bytes.size(), 2u);
    // FF D8 is the marker that starts every JPEG stream.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    int w = 0, h = 0, n = 0;
    // The last argument asks for 4 channels whatever the file holds, so the indexing below can use
    // 4 bytes a pixel; n receives the file's own count.
    unsigned char* px = stbi_load_from_memory(bytes.data(), (int)bytes.size(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    for (int c = 0; c < 3; ++c) {
        // Row 4, column 2 of a 16-pixel-wide picture starts at byte (4 * 16 + 2) * 4 = 264.
        // Columns 2 and 13 keep well away from the colour edge, where lossy coding may blend the
        // halves.
        EXPECT_NEAR(px[(4 * 16 + 2) * 4 + c], (&b.Pixel(2, 4).r)[c], 6);
        EXPECT_NEAR(px[(4 * 16 + 13) * 4 + c], (&b.Pixel(13, 4).r)[c], 6);
    }
    stbi_image_free(px);
    Bitmap noisy = Sample(64, 64);
    // Busy content makes the size depend clearly on quality; a flat picture would compress to
    // little at either setting.
    EXPECT_LT(ImageFile::EncodeJpeg(noisy, 10)->size(), ImageFile::EncodeJpeg(noisy, 95)->size());
}
