/*
 * Runs getopt_long over one option table and fills a CommandLine from it; Help() prints the same
 * table. Parsing starts from the caller's defaults, each option overwrites its own field or
 * appends to a list, and the mode is chosen only after the whole line has been read. The first bad
 * option ends the parse with a message for the caller to print. --set is the exception to the flow
 * into CommandLine: it goes straight to eng::RunSettings while the scan is still running.
 */
#include "app/cli/CommandLine.h"

#include "engine/core/RunSettings.h"
#include "gk/Version.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace gkapp {
namespace {

// The ids start above every character code, so a long option returned by getopt_long cannot be
// mistaken for 'h', ':' or '?'. kHeadless has to stay the lowest, because the error branch of the
// parser takes any optopt from kHeadless up as a long option's id.
enum Option {
    kHeadless = 1000,
    kFrames,
    kContent,
    kDataDir,
    kScene,
    kInput,
    kScreenshot,
    kScreenshotDir,
    kWindow,
    kCheck,
    kHelp,
    kVersion,
    kSet,
};

// hasArg is what getopt_long obeys and arg is only the placeholder in the help text, so a row has
// to keep the two in step: a null arg goes with no_argument.
struct OptionDoc {
    const char* name;
    int hasArg;
    int id;
    const char* arg;
    const char* what;
};

// One table for the parser and for --help, so the two cannot drift apart.
const OptionDoc kOptions[] = {
    {"headless", no_argument, kHeadless, nullptr, "run without a window on the virtual clock (1/60 s per frame)"},
    {"frames", required_argument, kFrames, "N", "stop after N frames (a headless run needs this or --input)"},
    {"content", required_argument, kContent, "DIR",
     "the content folder (default: beside the executable, then the install's share/gloamkite, then the source tree)"},
    {"data-dir", required_argument, kDataDir, "DIR", "the data folder for preferences, saves and logs (default $XDG_DATA_HOME/gloamkite)"},
    {"scene", required_argument, kScene, "NAME", "the start scene, content/scenes/NAME.scene.json (default MainScene)"},
    {"input", required_argument, kInput, "FILE", "play a scripted finger timeline; headless, the run ends with it"},
    {"screenshot", required_argument, kScreenshot, "FRAME:PATH", "write the picture of that frame as PNG (repeatable; folders are made)"},
    {"screenshot-dir", required_argument, kScreenshotDir, "DIR", "where the timeline's screenshot events write (made when missing)"},
    {"window", required_argument, kWindow, "WxH", "the window's size in pixels (default 540x960)"},
    {"set", required_argument, kSet, "NAME=VALUE", "a run setting read by name by whoever owns it (repeatable; docs/engine.md)"},
    {"check", no_argument, kCheck, nullptr, "check every scene, template, table, skeleton, sprite sheet and sound of the content; exit 1 on a problem"},
    {"help", no_argument, kHelp, nullptr, "print this help and exit"},
    {"version", no_argument, kVersion, nullptr, "print the version and exit"},
};

// The number has to use up the whole text: "12" gives 12, while "12a" and "" fail. Range is left
// to the caller, since strtol also takes a sign and clamps a value too big for a long.
bool WholeNumber(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && end != text && !*end;
}

} // namespace

std::string VersionLine() { return std::string("gloamkite ") + GK_VERSION + "\n"; }

std::string Help() {
    std::string out = "usage: gloamkite [OPTION]...\n"
                      "A portrait puzzle game: a window with a display, headless with --headless.\n"
                      "Options take their value as --opt VALUE or --opt=VALUE.\n\n";
    for (const OptionDoc& o : kOptions) {
        std::string left = std::string("  --") + o.name + (o.arg ? std::string(" ") + o.arg : std::string());
        // Descriptions start at column 28. "  --frames N" is 12 characters and gets 16 spaces; a
        // left part of 28 or more would push its description to a line of its own.
        if (left.size() < 28) left.resize(28, ' ');
        else left += "\n" + std::string(28, ' ');
        out += left + o.what + "\n";
    }
    out += "\nExit status: 0 clean, 1 when the game logged an error (or --check found a problem),\n"
           "2 when the start content could not be loaded or the command line is wrong.\n";
    return out;
}

// `out` is reset first, so nothing from an earlier parse survives. After a false return it may be
// half filled and its mode is still Run, so it is only meant to be read after true.
bool ParseCommandLine(int argc, char** argv, const eng::RunOptions& defaults, CommandLine& out, std::string& error) {
    out = CommandLine();
    out.run = defaults;
    std::vector<option> longOptions;
    for (const OptionDoc& o : kOptions) longOptions.push_back({o.name, o.hasArg, nullptr, o.id});
    // getopt_long finds the end of the array by this all-zero entry. The null flag pointer in the
    // entries above makes it return the option's id instead of storing it.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    optind = 0;  // a full restart of getopt's scan, so tests may parse again
    opterr = 0;  // our own messages, on our own stream
    eng::RunOptions& o = out.run;
    bool help = false, version = false, check = false;
    int c;
    // The "+" stops the scan at the first word that is not an option, which the check after the
    // loop then reports. The ":" makes a missing value come back as ':' and not as '?'. -h is the
    // only short option.
    while ((c = getopt_long(argc, argv, "+:h", longOptions.data(), nullptr)) != -1) {
        // optarg is null for options without a value, and a std::string may not be built from
        // null.
        const std::string v = optarg ? optarg : "";
        switch (c) {
        case kHeadless: o.headless = true; break;
        case kFrames: {
            long n = 0;
            // Zero passes, and the upper limit keeps the later cast to int exact.
            if (!WholeNumber(optarg, n) || n < 0 || n > 100000000) {
                error = "--frames needs a whole number, not \"" + v + "\"";
                return false;
            }
            o.frames = (int)n;
            break;
        }
        case kContent: o.contentRoot = v; out.contentGiven = true; break;
        case kDataDir: o.dataDir = v; break;
        case kScene: o.scene = v; break;
        case kInput: o.inputFile = v; break;
        case kScreenshotDir: o.screenshotDir = v; break;
        case kScreenshot: {
            // Only the first colon splits, so the path may hold more of them: "30:out/a:b.png" is
            // frame 30 and path "out/a:b.png". A missing frame, frame 0 or an empty path is
            // refused.
            const size_t colon = v.find(':');
            long f = 0;
            if (colon == std::string::npos || !WholeNumber(v.substr(0, colon).c_str(), f) || f < 1 ||
                colon + 1 >= v.size()) {
                error = "--screenshot needs FRAME:PATH with FRAME 1 or more, not \"" + v + "\"";
                return false;
            }
            o.screenshots.emplace_back((int)f, v.substr(colon + 1));
            break;
        }
        case kWindow: {
            int w = 0, h = 0;
            char tail = 0;
            // The extra %c catches trailing text. "540x960" fills two fields and passes,
            // "540x960px" fills three and "540" only one, so both of those are refused.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 16384 || h > 16384) {
                error = "--window needs WIDTHxHEIGHT, not \"" + v + "\"";
                return false;
            }
            o.windowWidth = w;
            o.windowHeight = h;
            break;
        }
        case kSet: {
            std::string name, value;
            if (!eng::RunSettings::ParseAssignment(v, name, value)) {
                error = "--set needs NAME=VALUE, not \"" + v + "\"";
                return false;
            }
            eng::RunSettings::Set(std::move(name), std::move(value));
            break;
        }
        case kCheck: check = true; break;
        case 'h':
        case kHelp: help = true; break;
        case kVersion: version = true; break;
        case ':':
            // optind has already moved past the option that lacks its value, so the word before it
            // is the one to name.
            error = std::string(argv[optind - 1]) + " needs a value";
            return false;
        // Here optopt tells three cases apart. "--check=1" leaves kCheck's id in it, and the name
        // is cut at '='; an unknown short option leaves its character; an unknown long option
        // leaves 0, so the whole word is quoted.
        default: {
            // getopt_long sets optopt to a long option's id when it was given a value it takes none of
            const std::string bad = optind > 0 && optind <= argc ? argv[optind - 1] : "?";
            if (optopt >= kHeadless) error = "option " + bad.substr(0, bad.find('=')) + " takes no value";
            else if (optopt) error = std::string("unknown option -") + (char)optopt;
            else error = "unknown option " + bad;
            return false;
        }
        }
    }
    if (optind < argc) {
        error = std::string("unexpected argument ") + argv[optind];
        return false;
    }
    // Help beats version and version beats check, whatever their order on the line. As this is
    // settled after the loop, a bad option following --help still fails the parse.
    out.mode = help ? CommandLine::Mode::Help : version ? CommandLine::Mode::Version
               : check ? CommandLine::Mode::Check : CommandLine::Mode::Run;
    return true;
}

} // namespace gkapp
