#pragma once
// Where the project's sources (and content/) are: GK_SOURCE_DIR as ctest sets
// it, else the tree the test binary was built from.

#include <cstdlib>
#include <filesystem>

namespace gktest {

inline std::filesystem::path SourceDir() {
    const char* s = std::getenv("GK_SOURCE_DIR");
#ifdef GK_SOURCE_DIR_DEFAULT
    if (!s) s = GK_SOURCE_DIR_DEFAULT;
#endif
    return s ? std::filesystem::path(s) : std::filesystem::current_path();
}

} // namespace gktest
