// The game's executable: a portrait window, or headless with --headless.

#include "engine/core/RunSettings.h"
#include "engine/platform/Runner.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// `--set NAME=VALUE` (or `--set=NAME=VALUE`), repeatable: a run setting read by
// name by whoever owns it (docs/engine.md). Taken out before the other options.
bool TakeRunSettings(int& argc, char** argv, std::string& error) {
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const char* text = nullptr;
        if (std::strcmp(argv[i], "--set") == 0) {
            if (i + 1 >= argc) {
                error = "--set needs NAME=VALUE";
                return false;
            }
            text = argv[++i];
        } else if (std::strncmp(argv[i], "--set=", 6) == 0) {
            text = argv[i] + 6;
        } else {
            rest.push_back(argv[i]);
            continue;
        }
        std::string name, value;
        if (!eng::RunSettings::ParseAssignment(text, name, value)) {
            error = "--set needs NAME=VALUE";
            return false;
        }
        eng::RunSettings::Set(std::move(name), std::move(value));
    }
    for (size_t i = 0; i < rest.size(); ++i) argv[i] = rest[i];
    argc = (int)rest.size();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    eng::RunOptions opts;
    opts.contentRoot = GK_DEFAULT_CONTENT;
    opts.scene = "MainScene";
    std::string error;
    if (!TakeRunSettings(argc, argv, error) || !eng::Runner::ParseArgs(argc, argv, opts, error)) {
        const std::string usage = eng::Runner::Usage() + "                 [--set NAME=VALUE]...\n";
        if (error == eng::Runner::Usage()) std::fputs(usage.c_str(), stderr);
        else std::fprintf(stderr, "%s\n%s", error.c_str(), usage.c_str());
        return 2;
    }
    return eng::Runner::Run(opts);
}
