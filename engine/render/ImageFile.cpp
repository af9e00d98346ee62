/*
 * Converts between PNG or JPEG bytes and Bitmap, and moves those bytes from and to disk. Decoding
 * and encoding work in memory, with libpng's simplified API for PNG and stb for JPEG, and
 * SizeProblem turns away unsuitable dimensions before pixel buffers are made. The path functions
 * wrap them: they log failures, and writing starts only once encoding has succeeded, through
 * WriteAtomically.
 */
#include "engine/render/ImageFile.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

#include <png.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng::ImageFile {

namespace {

// Returns an empty string when the size is acceptable, else the end of a sentence the caller
// begins. The sides are tested before the product, and 64-bit arithmetic keeps it exact: 8192 x
// 4096 is 33554432 pixels, just the limit, and passes; one row more is refused.
std::string SizeProblem(long long w, long long h) {
    if (w <= 0 || h <= 0) return "has no pixels";
    if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)
        return "is too large (" + std::to_string(w) + " x " + std::to_string(h) + ")";
    return {};
}

// libpng's simplified API wants the struct zeroed with its version set before use. The destructor
// releases what libpng holds on early returns as well.
struct PngImage {
    png_image image;
    PngImage() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
};

std::string PngMessage(const png_image& image) {
    return image.message[0] ? std::string(image.message) : std::string("unknown libpng error");
}

// The temporary file sits beside the target, so the rename stays within one directory. Until that
// rename the old picture is untouched, and each failure after opening removes the temporary file.
Result<size_t> WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return Result<size_t>::Fail("cannot open " + temp + ": " + std::strerror(errno));
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool flushed = std::fflush(f) == 0;
    // Closing is checked too, since buffered data may only fail to reach the disk here.
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !flushed || !closed) {
        // Taken before remove, which may change errno.
        const std::string why = std::strerror(errno);
        std::remove(temp.c_str());
        return Result<size_t>::Fail("cannot write " + temp + ": " + why);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::remove(temp.c_str());
        return Result<size_t>::Fail("cannot rename " + temp + " to " + path + ": " + why);
    }
    return Result<size_t>::Ok(bytes.size());
}

} // namespace

bool IsPng(std::span<const uint8_t> bytes) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::equal(sig, sig + 8, bytes.begin());
}

Result<Bitmap> DecodePng(std::span<const uint8_t> bytes) {
    if (!IsPng(bytes)) return Result<Bitmap>::Fail("not a PNG file");
    PngImage png;
    // Reads the header only, so the size can be refused before memory for the pixels is allocated.
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return Result<Bitmap>::Fail("unreadable PNG header: " + PngMessage(png.image));
    if (std::string why = SizeProblem(png.image.width, png.image.height); !why.empty())
        return Result<Bitmap>::Fail("PNG " + why);
    png.image.format = PNG_FORMAT_RGBA;
    // Without this flag libpng takes 16-bit samples that carry no colour information as linear,
    // and converting them to 8 bits would brighten the picture.
    png.image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap out = Bitmap::ForOverwrite((int)png.image.width, (int)png.image.height);
    if (!png_image_finish_read(&png.image, nullptr, out.Data(), (png_int_32)(png.image.width * 4), nullptr))
        return Result<Bitmap>::Fail("corrupt PNG data: " + PngMessage(png.image));
    return Result<Bitmap>::Ok(std::move(out));
}

Result<Bitmap> ReadPng(const std::string& path) {
    Result<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Warning("ImageFile: cannot open \"" + path + "\"");
        return Result<Bitmap>::Fail("cannot open " + path);
    }
    Result<Bitmap> r = DecodePng(*bytes);
    if (!r) Log::Warning("ImageFile: \"" + path + "\": " + r.Error());
    return r;
}

Result<std::vector<uint8_t>> EncodePng(const Bitmap& image, PngChannels channels) {
    using R = Result<std::vector<uint8_t>>;
    if (std::string why = SizeProblem(image.Width(), image.Height()); !why.empty()) return R::Fail("picture " + why);
    const int n = channels == PngChannels::Rgba ? 4 : channels == PngChannels::Rgb ? 3 : channels == PngChannels::Gray ? 1 : 2;
    std::vector<uint8_t> packed;
    const void* data = image.Data();
    // RGBA already has the layout of Color32 and is passed directly; the other formats are packed
    // without gaps, so a row of 5 RGB pixels takes 15 bytes.
    if (n != 4) {
        packed.resize((size_t)image.Width() * image.Height() * n);
        uint8_t* o = packed.data();
        for (int y = 0; y < image.Height(); ++y) {
            const Color32* row = image.Row(y);
            for (int x = 0; x < image.Width(); ++x) {
                const Color32 c = row[x];
                if (n == 3) { *o++ = c.r; *o++ = c.g; *o++ = c.b; }
                else if (n == 1) { *o++ = c.r; }
                else { *o++ = c.r; *o++ = c.a; }
            }
        }
        data = packed.data();
    }
    PngImage png;
    png.image.width = (png_uint_32)image.Width();
    png.image.height = (png_uint_32)image.Height();
    png.image.format = n == 4 ? PNG_FORMAT_RGBA : n == 3 ? PNG_FORMAT_RGB : n == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_GA;
    const png_int_32 stride = (png_int_32)(image.Width() * n);
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes the data and
    // sets size to what it used.
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, data, stride, nullptr))
        return R::Fail("PNG encoding failed: " + PngMessage(png.image));
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, data, stride, nullptr))
        return R::Fail("PNG encoding failed: " + PngMessage(png.image));
    out.resize(size);
    return R::Ok(std::move(out));
}

Result<std::vector<uint8_t>> EncodeJpeg(const Bitmap& image, int quality) {
    using R = Result<std::vector<uint8_t>>;
    if (std::string why = SizeProblem(image.Width(), image.Height()); !why.empty()) return R::Fail("picture " + why);
    std::vector<uint8_t> out;
    // stb hands over the file in pieces, so each call appends. The lambda captures nothing, as it
    // must convert to a plain function pointer, and reaches the vector through context.
    auto sink = [](void* context, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(context);
        const uint8_t* p = static_cast<const uint8_t*>(data);
        v->insert(v->end(), p, p + size);
    };
    if (!stbi_write_jpg_to_func(sink, &out, image.Width(), image.Height(), 4, image.Data(), std::clamp(quality, 1, 100)))
        return R::Fail("JPEG encoding failed");
    return R::Ok(std::move(out));
}

Result<size_t> WritePng(const Bitmap& image, const std::string& path, PngChannels channels) {
    Result<std::vector<uint8_t>> bytes = EncodePng(image, channels);
    // An encoding failure passes on its message without touching the disk.
    Result<size_t> r = bytes ? WriteAtomically(path, *bytes) : Result<size_t>::Fail(bytes.Error());
    if (!r) Log::Warning("ImageFile: PNG \"" + path + "\" not written: " + r.Error());
    return r;
}

Result<size_t> WriteJpeg(const Bitmap& image, const std::string& path, int quality) {
    Result<std::vector<uint8_t>> bytes = EncodeJpeg(image, quality);
    Result<size_t> r = bytes ? WriteAtomically(path, *bytes) : Result<size_t>::Fail(bytes.Error());
    if (!r) Log::Warning("ImageFile: JPEG \"" + path + "\" not written: " + r.Error());
    return r;
}

} // namespace eng::ImageFile
