#pragma once
// Runs the built executable (GK_EXECUTABLE) with arguments through the shell,
// from a given working folder, and keeps its status and both output streams.

#include "tests/support/EngineFixture.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

struct Ran {
    int status = -1;
    std::string out, err;
};

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline Ran RunProgram(const std::string& program, const std::string& args, const std::filesystem::path& cwd = {}) {
    const std::filesystem::path dir = gktest::MakeTempDir("exe");
    std::string cmd = (cwd.empty() ? std::string() : "cd '" + cwd.string() + "' && ") + "'" + program + "' " + args +
                      " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int raw = std::system(cmd.c_str());
    Ran r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadAll(dir / "out");
    r.err = ReadAll(dir / "err");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return r;
}

inline Ran RunGame(const std::string& args, const std::filesystem::path& cwd = {}) {
    return RunProgram(GK_EXECUTABLE, args, cwd);
}

} // namespace apptest
