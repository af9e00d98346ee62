#include "app/cli/ContentCheck.h"

#include <filesystem>

namespace gkapp {

std::vector<std::string> ContentProblems(const std::string&) { return {}; }

int CheckContent(const std::string& contentRoot, FILE* out) {
    std::error_code ec;
    if (contentRoot.empty() || !std::filesystem::is_directory(contentRoot, ec)) {
        std::fprintf(stderr, "gloamkite: no content folder \"%s\"\n", contentRoot.c_str());
        return 2;
    }
    const std::vector<std::string> problems = ContentProblems(contentRoot);
    for (const std::string& p : problems) std::fprintf(out, "%s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}

} // namespace gkapp
