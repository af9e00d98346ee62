// The game's executable: a portrait window, or headless with --headless.

#include "engine/platform/Runner.h"

#include <cstdio>

int main(int argc, char** argv) {
    eng::RunOptions opts;
    opts.contentRoot = GK_DEFAULT_CONTENT;
    opts.scene = "MainScene";
    std::string error;
    if (!eng::Runner::ParseArgs(argc, argv, opts, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), error == eng::Runner::Usage() ? "" : eng::Runner::Usage().c_str());
        return 2;
    }
    return eng::Runner::Run(opts);
}
