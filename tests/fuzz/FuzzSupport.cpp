#include "tests/fuzz/FuzzSupport.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace gkfuzz {

namespace {
void RemoveRoot() {
    std::error_code ec;
    fs::remove_all(Root(), ec);
}
} // namespace

const fs::path& Root() {
    static const fs::path root = [] {
        fs::path p = fs::temp_directory_path() / ("gk-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p / "content" / "scenes");
        fs::create_directories(p / "content" / "resources");
        fs::create_directories(p / "data");
        std::atexit(RemoveRoot);
        return p;
    }();
    return root;
}

void EnsureWorld() {
    static std::unique_ptr<eng::World> world;
    if (world) return;
    eng::Log::SetConsole(false);
    eng::WorldConfig c;
    c.contentRoot = (Root() / "content").string();
    c.dataDir = (Root() / "data").string();
    c.virtualClock = true;
    c.headless = true;
    world = std::make_unique<eng::World>(c);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), (std::streamsize)bytes.size());
}

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace gkfuzz
