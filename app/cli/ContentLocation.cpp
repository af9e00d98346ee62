/*
 * Builds an ordered list of possible content folders around the executable's path and returns the
 * first that holds a scenes folder. ExecutablePath supplies that path.
 */
#include "app/cli/ContentLocation.h"

#include "gk/InstallPaths.h"

#include <system_error>

namespace gkapp {

namespace fs = std::filesystem;

std::vector<fs::path> ContentCandidates(const fs::path& exe) {
    const fs::path dir = exe.parent_path();
    std::vector<fs::path> out = {dir / "content", dir.parent_path() / GK_INSTALL_DATADIR / "gloamkite"};
    const fs::path prefix = fs::path(GK_INSTALL_PREFIX) / GK_INSTALL_DATADIR / "gloamkite";
    // An executable still in PREFIX/bin yields the same share folder both ways, so it is listed
    // only once.
    if (prefix != out.back()) out.push_back(prefix);
    out.emplace_back(GK_SOURCE_CONTENT);
    return out;
}

fs::path FindContent(const fs::path& exe) {
    std::error_code ec;
    for (const fs::path& p : ContentCandidates(exe))
        if (fs::is_directory(p / "scenes", ec)) return p.lexically_normal();
    return {};
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return fs::absolute(argv0 ? argv0 : "", ec);
}

} // namespace gkapp
