#pragma once
// The executable's command line: GNU long options (`--opt value` and
// `--opt=value`), parsed with getopt_long. What each option does is in Help().

#include "engine/platform/Runner.h"

#include <string>

namespace gkapp {

struct CommandLine {
    enum class Mode { Run, Check, Help, Version };
    Mode mode = Mode::Run;
    eng::RunOptions run;
    bool contentGiven = false;  // --content was on the command line
};

// Parses argv; false with a one-line reason in `error` for a bad command line.
// `defaults` holds the values of options that are not given.
[[nodiscard]] bool ParseCommandLine(int argc, char** argv, const eng::RunOptions& defaults, CommandLine& out,
                                    std::string& error);

// Every option with a line of explanation (what --help prints).
std::string Help();
// "gloamkite VERSION" (what --version prints).
std::string VersionLine();

} // namespace gkapp
