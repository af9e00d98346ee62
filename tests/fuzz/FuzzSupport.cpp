#include "tests/fuzz/FuzzSupport.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace gkfuzz {

namespace {
void RemoveRoot() {
    std::error_code ec;
    fs::remove_all(Root(), ec);
}
} // namespace

const fs::path& Root() {
    // never destroyed, so that the removal at exit still has it
    static const fs::path& root = *new fs::path([] {
        // in memory when it can be: the stores flush every write, which a disk makes slow
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = base / ("gk-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p / "content" / "scenes");
        fs::create_directories(p / "content" / "resources");
        fs::create_directories(p / "data");
        return p;
    }());
    static const bool removedAtExit = std::atexit(RemoveRoot) == 0;
    (void)removedAtExit;
    return root;
}

void EnsureWorld() {
    // never destroyed: at exit the engine's own statics may already be gone
    static eng::World* world = nullptr;
    if (world) return;
    // GK_FUZZ_LOG=1 shows the game's log lines, to see why an input was refused
    eng::Log::SetConsole(std::getenv("GK_FUZZ_LOG") != nullptr);
    eng::WorldConfig c;
    c.contentRoot = (Root() / "content").string();
    c.dataDir = (Root() / "data").string();
    c.virtualClock = true;
    c.headless = true;
    world = new eng::World(c);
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
