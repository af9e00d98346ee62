// check_includes: reads every #include "..." line under ROOT/engine and
// ROOT/game and fails, naming file and line, when
//   - engine/ includes game/,
//   - game/core/ includes another game folder,
//   - a game folder includes one that is not below it in RULES.
// RULES holds one line per game folder: "folder=below,below,..."; the build
// writes it from game/CMakeLists.txt (build/layout-rules.txt), so CMake's
// dependencies and this check cannot drift apart.
// With an EXPECT file (expected fault lines, in order) it passes only when the
// faults found are exactly those: the check's own test runs it on a small tree.
//
//   check_includes ROOT RULES [EXPECT]

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rules {
    std::vector<std::string> folders;               // longest first: level/scripting before level
    std::map<std::string, std::set<std::string>> below;
};

bool ReadRules(const fs::path& file, Rules& rules) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string folder = line.substr(0, eq);
        std::set<std::string>& b = rules.below[folder];
        std::stringstream rest(line.substr(eq + 1));
        std::string d;
        while (std::getline(rest, d, ','))
            if (!d.empty()) b.insert(d);
        rules.folders.push_back(folder);
    }
    std::sort(rules.folders.begin(), rules.folders.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return true;
}

// The declared game folder of a path under game/, "" when none.
std::string FolderOf(const Rules& rules, const std::string& path) {
    for (const std::string& f : rules.folders) {
        const std::string head = "game/" + f + "/";
        if (path.compare(0, head.size(), head) == 0) return f;
    }
    return {};
}

std::vector<std::string> Check(const fs::path& root, const Rules& rules) {
    std::vector<std::string> sources;
    for (const char* top : {"engine", "game"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                sources.push_back(fs::relative(e.path(), root).generic_string());
        }
    }
    std::sort(sources.begin(), sources.end());

    static const std::regex include(R"(^\s*#\s*include\s*"(game/[^"]*)\")");
    std::vector<std::string> faults;
    for (const std::string& src : sources) {
        const bool inEngine = src.compare(0, 7, "engine/") == 0;
        const std::string from = inEngine ? "" : FolderOf(rules, src);
        if (!inEngine && from.empty()) {
            faults.push_back(src + ":1: in no game folder declared in game/CMakeLists.txt");
            continue;
        }
        std::ifstream in(root / src);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string inc = m[1];
            const std::string where = src + ":" + std::to_string(n) + ": ";
            if (inEngine) {
                faults.push_back(where + "engine/ includes " + inc);
                continue;
            }
            const std::string to = FolderOf(rules, inc);
            if (to == from) continue;
            if (to.empty()) faults.push_back(where + "includes " + inc + ", which is in no declared game folder");
            else if (from == "core") faults.push_back(where + "game/core includes game/" + to + " (core includes no other game folder)");
            else if (!rules.below.at(from).count(to))
                faults.push_back(where + "game/" + from + " includes game/" + to + ", which is not below it");
        }
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: check_includes ROOT RULES [EXPECT]\n";
        return 2;
    }
    Rules rules;
    if (!ReadRules(argv[2], rules)) {
        std::cerr << "check_includes: cannot read the rules " << argv[2] << "\n";
        return 2;
    }
    const std::vector<std::string> faults = Check(argv[1], rules);
    if (argc == 4) {
        std::vector<std::string> expected;
        std::ifstream in(argv[3]);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) expected.push_back(l);
        if (faults == expected) {
            std::cout << "check_includes: the " << faults.size() << " expected faults, and no other\n";
            return 0;
        }
        std::cout << "check_includes found:\n";
        for (const std::string& f : faults) std::cout << "  " << f << "\n";
        std::cout << "but was expected to find:\n";
        for (const std::string& f : expected) std::cout << "  " << f << "\n";
        return 1;
    }
    for (const std::string& f : faults) std::cout << f << "\n";
    if (!faults.empty()) {
        std::cout << faults.size() << " faults against the floors of docs/layout.md\n";
        return 1;
    }
    std::cout << "check_includes: every include keeps the floors\n";
    return 0;
}
