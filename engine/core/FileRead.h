#pragma once
// Whole-file reads: the size is asked first and the file read in one call; a
// file without a known size (a pipe, a /proc entry) is read in chunks to its end.
// Errors are "cannot open <path>" and "cannot read <path>" (open, but a read
// failed, e.g. the path is a folder); OpenFailed tells the two apart.

#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The file's bytes exactly (embedded NULs included); an empty file gives "".
Result<std::string> ReadFile(const std::filesystem::path& path);
Result<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// True when a read's error says the file could not be opened at all.
inline bool OpenFailed(std::string_view error) { return error.starts_with("cannot open "); }

} // namespace eng
