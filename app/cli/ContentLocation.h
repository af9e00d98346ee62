#pragma once
// Where the game's content is when --content is not given: beside the
// executable (a portable folder), then the install prefix's share folder (found
// from the executable's own place, so an installed tree may be moved, then the
// prefix it was built for), then the source tree (development builds).

#include <filesystem>
#include <string>
#include <vector>

namespace gkapp {

// The folders looked at, in order, for an executable at `exe`.
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& exe);
// The first candidate that holds a "scenes" folder; empty when none does.
std::filesystem::path FindContent(const std::filesystem::path& exe);
// This process's executable (/proc/self/exe), or argv0 when that cannot be read.
std::filesystem::path ExecutablePath(const char* argv0);

} // namespace gkapp
