// The shipped game, headless, with the protection switched on against the
// stand-in service: consent over the general notice, registration refused then
// accepted, the menu's label and badge, play counted in the level; a restart
// that asks for nothing again; a Thursday's curfew that the back key ends.

#include "tests/game/app/protection/ProtectionFixture.h"

#include "engine/platform/Runner.h"
#include "engine/reflect/Json.h"
#include "engine/render/ImageFile.h"

#include <fstream>
#include <sstream>

using namespace prottest;

namespace {

// Plays whole runs of the game from scripted input and judges them by what they leave behind:
// pictures, the preferences file, the log and the number of requests the service received. Run
// resets the process state, writes the timeline to a file, hands it to the runner and keeps that
// run's log lines. The data directory and the service live as long as the test, so a later run
// finds the consent and registration of an earlier one, and the order of the runs matters.
class Road : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.Start());
        dir = gktest::MakeTempDir("road");
    }
    void TearDown() override {
        apptest::ResetRunState();
        ResetProtection();
        std::error_code ec;
        // Pictures and logs stay after a failure or when GK_KEEP_PICTURES is set. The error code
        // keeps a failed removal from throwing.
        if (!HasFailure() && !std::getenv("GK_KEEP_PICTURES")) std::filesystem::remove_all(dir, ec);
        else std::printf("  pictures and log kept in %s\n", dir.c_str());
    }
    // One run of the game with the timeline; the log lines in `lines`.
    int Run(const std::string& clock, const std::string& timeline, const std::string& name) {
        // The resets come first because ResetProtection clears the run settings, which would wipe
        // those set below.
        apptest::ResetRunState();
        ResetProtection();
        eng::RunSettings::Set("protection", "on");
        eng::RunSettings::Set("protection.service", service.Address());
        eng::RunSettings::Set("protection.clock", clock);
        eng::Device::SetLanguage(eng::SystemLanguage::ChineseSimplified);
        const auto input = dir / (name + ".json");
        // The temporary stream closes at the end of this statement, so the timeline is fully on
        // disk before the runner opens it.
        std::ofstream(input) << timeline;
        eng::RunOptions opts;
        opts.headless = true;
        opts.contentRoot = (gktest::SourceDir() / "content").string();
        // The same directory for every run, which is what makes the second run a restart and not a
        // first start.
        opts.dataDir = (dir / "data").string();
        opts.scene = "MainScene";
        opts.inputFile = input.string();
        opts.screenshotDir = dir.string();
        gktest::LogCapture capture;
        const int status = eng::Runner::Run(opts);
        // Replaces the previous run's lines, so Logged answers for the latest run and has to be
        // asked before the next one.
        lines = capture.Lines();
        std::ofstream out(dir / (name + ".log"));
        for (const auto& l : lines) out << (int)l.type << " " << l.text << "\n";
        return status;
    }
    // Checks that the file is a readable PNG of full screen size, not what it shows.
    bool Picture(const std::string& file) {
        auto png = eng::ImageFile::ReadPng((dir / file).string());
        return png && png->Width() == 1080 && png->Height() == 1920;
    }
    eng::Json Prefs() {
        std::ifstream in(dir / "data" / "prefs.json");
        std::stringstream ss;
        ss << in.rdbuf();
        auto j = eng::Json::Parse(ss.str());
        // A file that does not parse gives an empty value, so the checks on its keys fail instead
        // of the program.
        return j ? *j : eng::Json();
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    ProtectionService service;
    std::filesystem::path dir;
    std::vector<eng::LogMessage> lines;
};

// Screen pixels, origin bottom left: the windows' controls (see the templates).
const char* const kFirstRun = R"({"events": [
  {"frame": 150, "screenshot": "consent.png"},
  {"frame": 160, "tap": [540, 740]},
  {"frame": 170, "tap": [350, 560]},
  {"frame": 210, "screenshot": "notice.png"},
  {"frame": 220, "tap": [540, 540]},
  {"frame": 260, "screenshot": "register.png"},
  {"frame": 270, "tap": [540, 1090]},
  {"frame": 273, "text": "张三"},
  {"frame": 276, "tap": [540, 940]},
  {"frame": 279, "text": "123"},
  {"frame": 282, "tap": [350, 660]},
  {"frame": 330, "screenshot": "refused.png"},
  {"frame": 340, "tap": [540, 940]},
  {"frame": 343, "text": "\b\b\b11010120120304001X"},
  {"frame": 346, "tap": [350, 660]},
  {"frame": 400, "screenshot": "registered.png"},
  {"frame": 420, "tap": [540, 540]},
  {"frame": 470, "screenshot": "menu-label.png"},
  {"frame": 480, "tap": [540, 760]},
  {"frame": 1440, "screenshot": "level.png"}
], "end": 1450})";

} // namespace

TEST_F(Road, ConsentRegistrationLabelAndPlayTimeThenARestartThenTheCurfew) {
    ASSERT_EQ(Run("2024-05-03T20:10:00", kFirstRun, "run1"), 0);
    for (const char* p : {"consent.png", "notice.png", "register.png", "refused.png", "registered.png", "menu-label.png",
                          "level.png"})
        EXPECT_TRUE(Picture(p)) << p;
    // The timeline submits twice. The service refuses "123" for not having 18 characters; three
    // backspaces then clear the field for the full number.
    EXPECT_GE(service.VerifyCount(), 2);
    eng::Json prefs = Prefs();
    EXPECT_EQ(prefs["AntiAddiction_HasAgreePrivacy"].AsInt(), 1);
    EXPECT_EQ(prefs["AntiAddiction_BirthDay"].AsString(), "2012-03-04");
    // The accepted number goes in at frame 346 and the run ends at 1450. At 60 frames a second
    // that is about 18 s, room for one addition of at least 15.
    EXPECT_GE(prefs["AntiAddiction_PlaySeconds"].AsInt(), 15);
    EXPECT_TRUE(Logged("实名认证成功"));
    // The typed name, the identity number and the service's address must not reach the log,
    // whatever the line's type.
    for (const auto& l : lines) {
        EXPECT_EQ(l.text.find("张三"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("11010120120304001X"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("127.0.0.1"), std::string::npos) << l.text;
    }

    // The service keeps counting across runs, so the total is noted before the restart and must
    // not grow.
    const int verified = service.VerifyCount();
    ASSERT_EQ(Run("2024-05-03T20:30:00", R"({"events": [{"frame": 150, "screenshot": "restart.png"}], "end": 160})", "run2"), 0);
    EXPECT_TRUE(Picture("restart.png"));
    EXPECT_EQ(service.VerifyCount(), verified) << "nothing asked again";

    // 20:10 would be open on a Friday; on this Thursday the day alone causes the curfew. The 240
    // frames after the key let the notice close and the game quit.
    ASSERT_EQ(Run("2024-05-02T20:10:00", R"({"events": [{"frame": 150, "screenshot": "curfew.png"},
        {"frame": 160, "key": "Escape"}], "end": 400})", "run3"), 0);
    EXPECT_TRUE(Picture("curfew.png"));
    EXPECT_TRUE(Logged("关闭游戏"));
}
