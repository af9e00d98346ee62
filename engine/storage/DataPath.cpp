#include "engine/storage/DataPath.h"

#include "engine/scene/World.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

fs::path DataPath::DefaultRoot() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "gloamkite";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/gloamkite";
    return fs::temp_directory_path() / "gloamkite";
}

fs::path DataPath::Root() {
    World* w = World::Current();
    if (w && !w->Config().dataDir.empty()) return fs::path(w->Config().dataDir);
    return DefaultRoot();
}

bool DataPath::WriteAtomically(const fs::path& file, const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp.string());
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            fs::remove(tmp, ec);
            return fail("cannot write " + tmp.string());
        }
        done += (size_t)n;
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        fs::remove(tmp, ec);
        return fail("cannot flush " + tmp.string());
    }
    ::close(fd);
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        fs::remove(tmp, ec);
        return fail("cannot replace " + file.string());
    }
    return true;
}

} // namespace eng
