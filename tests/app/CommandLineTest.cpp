// The executable's command line: the parser on its own, then the built
// executable run as a user runs it (--help, --version, bad options).

#include "app/cli/CommandLine.h"
#include "tests/app/RunExecutable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using gkapp::CommandLine;

namespace {

// Lays out the arguments as main receives them: program name first, then the options, then a null
// pointer that the count leaves out.
bool Parse(std::initializer_list<const char*> args, CommandLine& out, std::string& error) {
    std::vector<std::string> keep = {"gloamkite"};
    keep.insert(keep.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once keep is complete, since a growing vector moves its strings and
    // would leave earlier pointers dangling.
    for (std::string& s : keep) argv.push_back(s.data());
    argv.push_back(nullptr);
    eng::RunOptions defaults;
    // Recognisable defaults, so a test can tell a value that was left alone from one given on the
    // command line.
    defaults.contentRoot = "found";
    defaults.scene = "MainScene";
    return gkapp::ParseCommandLine((int)keep.size(), argv.data(), defaults, out, error);
}

} // namespace

TEST(CommandLine, ValuesComeSeparateOrAfterAnEqualsSign) {
    // Both spellings go through the same expectations, so they must give identical results.
    for (bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "--opt=value" : "--opt value");
        CommandLine cl;
        std::string error;
        const bool ok = joined ? Parse({"--headless", "--frames=10", "--content=c", "--scene=S", "--screenshot=5:a/b.png",
                                        "--screenshot=9:c.png", "--window=300x600", "--data-dir=d"}, cl, error)
                               : Parse({"--headless", "--frames", "10", "--content", "c", "--scene", "S", "--screenshot",
                                        "5:a/b.png", "--screenshot", "9:c.png", "--window", "300x600", "--data-dir", "d"},
                                       cl, error);
        // Stops the test on failure, as the fields below mean nothing after a failed parse, and
        // prints the parser's message.
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(cl.mode, CommandLine::Mode::Run);
        EXPECT_TRUE(cl.run.headless);
        EXPECT_EQ(cl.run.frames, 10);
        EXPECT_EQ(cl.run.contentRoot, "c");
        EXPECT_TRUE(cl.contentGiven);
        EXPECT_EQ(cl.run.scene, "S");
        EXPECT_EQ(cl.run.dataDir, "d");
        // Guards the indexing below. A repeated --screenshot adds an entry and keeps the given
        // order; "5:a/b.png" splits into frame 5 and path "a/b.png".
        ASSERT_EQ(cl.run.screenshots.size(), 2u);
        EXPECT_EQ(cl.run.screenshots[0], (std::pair<int, std::string>{5, "a/b.png"}));
        EXPECT_EQ(cl.run.screenshots[1], (std::pair<int, std::string>{9, "c.png"}));
        EXPECT_EQ(cl.run.windowWidth, 300);
        EXPECT_EQ(cl.run.windowHeight, 600);
    }
}

TEST(CommandLine, DefaultsStandWhenNotGivenAndModesAreNamed) {
    // One result object serves all the parses here, so a later call has to replace the mode an
    // earlier one left, as when Version follows Check.
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse({}, cl, error));
    EXPECT_EQ(cl.run.contentRoot, "found");
    // Tells a content root that came from the defaults apart from one the user named.
    EXPECT_FALSE(cl.contentGiven);
    EXPECT_EQ(cl.run.scene, "MainScene");
    ASSERT_TRUE(Parse({"--check", "--content", "x"}, cl, error));
    EXPECT_EQ(cl.mode, CommandLine::Mode::Check);
    ASSERT_TRUE(Parse({"--version"}, cl, error));
    EXPECT_EQ(cl.mode, CommandLine::Mode::Version);
    ASSERT_TRUE(Parse({"--frames", "3", "--help"}, cl, error));  // help wins over everything
    EXPECT_EQ(cl.mode, CommandLine::Mode::Help);
    ASSERT_TRUE(Parse({"-h"}, cl, error));
    EXPECT_EQ(cl.mode, CommandLine::Mode::Help);
}

TEST(CommandLine, BadCommandLinesNameTheirFault) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // Covers malformed values in both spellings, a missing value, a value given to a plain switch,
    // unknown options and a stray argument.
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames needs a whole number, not \"ten\""},
        {{"--frames=-1"}, "--frames needs a whole number, not \"-1\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--screenshot", "0:a.png"}, "--screenshot needs FRAME:PATH with FRAME 1 or more, not \"0:a.png\""},
        {{"--screenshot=12"}, "--screenshot needs FRAME:PATH with FRAME 1 or more, not \"12\""},
        {{"--window=300"}, "--window needs WIDTHxHEIGHT, not \"300\""},
        {{"--help=yes"}, "option --help takes no value"},
        {{"--colour"}, "unknown option --colour"},
        {{"-q"}, "unknown option -q"},
        {{"scene"}, "unexpected argument scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Builds its own argument list because Parse takes an initializer_list, which cannot be
        // made from the vector in a case.
        std::vector<std::string> keep = {"gloamkite"};
        for (const char* a : c.args) keep.emplace_back(a);
        std::vector<char*> argv;
        for (std::string& s : keep) argv.push_back(s.data());
        argv.push_back(nullptr);
        // Fresh for each case, so a message left by the one before cannot satisfy the comparison.
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(gkapp::ParseCommandLine((int)keep.size(), argv.data(), eng::RunOptions(), cl, error));
        // The whole message must match, so rewording one in the parser means changing it here as
        // well.
        EXPECT_EQ(error, c.error);
    }
}

TEST(Executable, HelpGoesToStandardOutputAndExitsZero) {
    const apptest::Ran r = apptest::RunGame("--help");
    EXPECT_EQ(r.status, 0);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the output begins with this text.
    EXPECT_EQ(r.out.rfind("usage: gloamkite", 0), 0u) << r.out;
    // Each name is looked for with two spaces before it, as an indented entry. The blank after
    // "--screenshot " keeps "--screenshot-dir" from matching in its place.
    for (const char* option : {"--headless", "--frames", "--content", "--data-dir", "--scene", "--input", "--screenshot ",
                               "--screenshot-dir", "--window", "--check", "--help", "--version"})
        EXPECT_NE(r.out.find(std::string("  ") + option), std::string::npos) << option;
    EXPECT_EQ(r.err, "");
}

TEST(Executable, VersionIsTheProjectVersion) {
    const apptest::Ran r = apptest::RunGame("--version");
    EXPECT_EQ(r.status, 0);
    // Compares the entire output, so even an extra line would fail.
    EXPECT_EQ(r.out, std::string("gloamkite ") + GK_PROJECT_VERSION + "\n");
}

TEST(Executable, AWrongOptionExitsTwoWithTheReasonOnStandardError) {
    const apptest::Ran r = apptest::RunGame("--frames=soon");
    EXPECT_EQ(r.status, 2);
    // The reason goes to standard error alone, so a caller reading standard output gets nothing.
    // The check below looks for part of the message and allows other text around it.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--frames needs a whole number"), std::string::npos) << r.err;
}
