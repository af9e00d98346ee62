// The game's executable: a portrait window, or headless with --headless;
// --check looks the content over without running the game.

#include "app/cli/CommandLine.h"
#include "app/cli/ContentCheck.h"
#include "app/cli/ContentLocation.h"

#include <cstdio>

int main(int argc, char** argv) {
    eng::RunOptions defaults;
    // Searched before parsing, so that a --content option simply overwrites the result. An empty
    // path is no error yet: --help and --version have to work without any content.
    defaults.contentRoot = gkapp::FindContent(gkapp::ExecutablePath(argc > 0 ? argv[0] : nullptr)).string();
    defaults.scene = "MainScene";
    gkapp::CommandLine cl;
    std::string error;
    if (!gkapp::ParseCommandLine(argc, argv, defaults, cl, error)) {
        std::fprintf(stderr, "gloamkite: %s\nTry 'gloamkite --help' for the options.\n", error.c_str());
        return 2;
    }
    switch (cl.mode) {
    case gkapp::CommandLine::Mode::Help: std::fputs(gkapp::Help().c_str(), stdout); return 0;
    case gkapp::CommandLine::Mode::Version: std::fputs(gkapp::VersionLine().c_str(), stdout); return 0;
    // CheckContent deals with an empty root itself, so this case can return ahead of the test
    // below.
    case gkapp::CommandLine::Mode::Check: return gkapp::CheckContent(cl.run.contentRoot, stdout);
    case gkapp::CommandLine::Mode::Run: break;
    }
    // Only a real run gets here, with neither the search nor --content having supplied a folder.
    if (cl.run.contentRoot.empty()) {
        std::fprintf(stderr, "gloamkite: no content folder found beside the executable, in the install or in the "
                             "source tree; give one with --content DIR\n");
        return 2;
    }
    return eng::Runner::Run(cl.run);
}
