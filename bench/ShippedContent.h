#pragma once
// The shipped content folder for benchmarks that play the game: from the source
// folder (GK_SOURCE_DIR), the working folder or any folder above the executable.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace benchcontent {

inline std::string ContentRoot() {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (const char* source = std::getenv("GK_SOURCE_DIR")) candidates.push_back(fs::path(source) / "content");
    candidates.push_back("content");
    std::error_code ec;
    for (fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path(); !ec && dir.has_relative_path(); dir = dir.parent_path())
        candidates.push_back(dir / "content");
    for (const fs::path& p : candidates)
        if (fs::exists(p / "scenes" / "MainScene.scene.json")) return p.string();
    return "content";
}

} // namespace benchcontent
