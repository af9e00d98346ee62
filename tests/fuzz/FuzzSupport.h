#pragma once
// What the fuzz targets share: one headless world with its own temporary content
// and data folders, made on first use, and the log kept off the console (a target
// runs millions of inputs). A target checks what must hold with FUZZ_CHECK, which
// aborts so that libFuzzer (or the corpus replay) keeps the input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gkfuzz {

// The temporary folder of this process: content/ and data/ below it.
const std::filesystem::path& Root();
// Creates the world on first use; later calls return at once.
void EnsureWorld();
// Writes bytes into a file below Root(), making its folders.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
[[noreturn]] void Fail(const char* what, const char* file, int line);

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

} // namespace gkfuzz

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::gkfuzz::Fail(#cond, __FILE__, __LINE__))
