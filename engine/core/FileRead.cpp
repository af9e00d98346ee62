#include "engine/core/FileRead.h"

#include <fstream>

namespace eng {
namespace {

template <class Buffer>
Result<Buffer> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<Buffer>::Fail("cannot open " + path.string());
    Buffer out;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > 0) {
        out.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        out.resize(static_cast<size_t>(in.gcount()));
    }
    // Peek rather than read a chunk, so a file of its stated size is not copied into a larger buffer;
    // anything more (no size, a size of 0 on /proc, a file still growing) comes in chunks.
    constexpr size_t kChunk = 64 * 1024;
    while (in && in.peek() != std::ifstream::traits_type::eof()) {
        const size_t at = out.size();
        out.resize(at + kChunk);
        in.read(reinterpret_cast<char*>(out.data()) + at, static_cast<std::streamsize>(kChunk));
        out.resize(at + static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return Result<Buffer>::Fail("cannot read " + path.string());
    return Result<Buffer>::Ok(std::move(out));
}

} // namespace

Result<std::string> ReadFile(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

Result<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

} // namespace eng
