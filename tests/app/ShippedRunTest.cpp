// The shipped game run as a user runs it: its log file, its repeated warnings,
// its screenshots, and the version its menu shows.

#include "tests/app/RunExecutable.h"
#include "tests/game/app/AppTestSupport.h"

#include "engine/render/ImageFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasText.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Single quotes keep spaces and shell symbols in a path literal in the command line that
// RunProgram hands to std::system. The path itself must hold no single quote, which would end the
// quoting early.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Gives each test a temporary folder of its own and the quoted path of the real content folder.
// Cleanup passes an error_code, so a folder that cannot be removed does not throw out of TearDown.
class ShippedRun : public ::testing::Test {
protected:
    fs::path dir = gktest::MakeTempDir("shipped");
    std::string content = Quoted(gktest::SourceDir() / "content");
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A newline at the very end of the text adds no empty last line, so the result counts written
    // lines.
    std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

} // namespace

TEST_F(ShippedRun, AHeadlessRunWritesItsLogFileInTheDataFolder) {
    const apptest::Ran r = apptest::RunGame("--headless --frames=120 --content " + content + " --data-dir " + Quoted(dir / "data"));
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<fs::path> logs;
    for (const auto& e : fs::directory_iterator(dir / "data"))
        if (std::regex_match(e.path().filename().string(), std::regex(R"(Log\d{14}\.txt)"))) logs.push_back(e.path());
    // Exactly one match is needed, since the checks below read logs[0] as the log of this run.
    ASSERT_EQ(logs.size(), 1u);
    const std::vector<std::string> lines = Lines(apptest::ReadAll(logs[0]));
    ASSERT_GE(lines.size(), 2u);
    // regex_match must cover the whole line, so extra text before or after the time fails too.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\[Gloam Kite\] - \d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})"))) << lines[0];
    // the file's name and its first line carry the same start time
    const std::string stamp = logs[0].filename().string().substr(3, 14);
    // "[Gloam Kite] - " is 15 characters long, so the year starts at 15. Skipping one separator
    // each time puts the month at 20, the day at 23, the hour at 26, the minute at 29 and the
    // second at 32. Joined, they give the 14 digits that follow "Log" in the file name.
    EXPECT_EQ(lines[0].substr(15, 4) + lines[0].substr(20, 2) + lines[0].substr(23, 2) + lines[0].substr(26, 2) +
                  lines[0].substr(29, 2) + lines[0].substr(32, 2),
              stamp);
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d{2}:\d{2}:\d{2}\.\d{2}-\[Log\]日志系统已启动)"))) << lines[1];
}

TEST_F(ShippedRun, AnUnwritableDataFolderLogsThePreferencesErrorOnceThenCountsIt) {
    // A plain file stands where a parent folder is needed, so "file/data" cannot be created
    // whatever rights the user running the test has.
    std::ofstream(dir / "file") << "not a folder";
    const apptest::Ran r = apptest::RunGame("--headless --frames=200 --content " + content + " --data-dir " + Quoted(dir / "file" / "data"));
    EXPECT_EQ(r.status, 1);  // the preferences were lost: an error
    int plain = 0, counted = 0, counts = 0;
    const std::regex repeat(R"(\[error\] Preferences not saved: .* … repeated (\d+) times?)");
    for (const std::string& l : Lines(r.err)) {
        std::smatch m;
        // The counted form is tried first because it begins with the same words as the plain one
        // and would otherwise be taken for it.
        if (std::regex_match(l, m, repeat)) {
            counted++;
            counts += std::stoi(m[1]);
        } else if (l.rfind("[error] Preferences not saved: ", 0) == 0) {
            plain++;
        }
    }
    EXPECT_EQ(plain, 1) << r.err;
    // a count at most once a second of the 3.3 s, and one at the end
    EXPECT_GE(counted, 1);
    // Three whole seconds fit into 3.3 s, and the count at the end makes four.
    EXPECT_LE(counted, 4);
    EXPECT_GE(counts, 150);  // every frame but the first, give or take the frames before the first save
    EXPECT_LE(counts, 200);  // one a frame and one at the end, less the first
}

TEST_F(ShippedRun, AScreenshotGoesIntoAFolderThatDidNotExist) {
    // Two levels of folders are missing, so creating just the last one would not be enough.
    const fs::path shot = dir / "new" / "deeper" / "menu.png";
    // The shell joins the quoted path to the text before it, so the option stays one argument.
    // Frame 10 of 10 also checks that the last frame can still be captured.
    const apptest::Ran r = apptest::RunGame("--headless --frames=10 --screenshot=10:" + Quoted(shot) + " --content " + content +
                                            " --data-dir " + Quoted(dir / "data"));
    EXPECT_EQ(r.status, 0) << r.err;
    eng::Result<eng::Bitmap> png = eng::ImageFile::ReadPng(shot.string());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 1080);
}

TEST_F(ShippedRun, AScreenshotThatCannotBeWrittenIsAnError) {
    std::ofstream(dir / "file") << "not a folder";
    struct Case {
        const char* what;
        std::string shot;
    };
    // The first case asks for a frame the run does reach, so only the path can fail. The second
    // has a writable path, but frame 50 lies beyond the 10 frames.
    const Case cases[] = {
        {"its folder cannot be made", "--screenshot 5:" + Quoted(dir / "file" / "menu.png")},
        {"its frame never comes", "--screenshot 50:" + Quoted(dir / "late.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const apptest::Ran r = apptest::RunGame("--headless --frames 10 " + c.shot + " --content " + content +
                                                " --data-dir " + Quoted(dir / "data"));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("[error] Screenshot"), std::string::npos) << r.err;
    }
}

using ShippedMenu = apptest::ShippedContentTest;

// Runs inside the test process, stepping frames itself instead of starting the executable.
TEST_F(ShippedMenu, TheMenuShowsTheProjectVersion) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("MainScene"));
    eng::SceneObject* label = nullptr;
    // The label need not exist right after the scene loads, so it is looked for after each step,
    // and 200 frames bound the wait.
    for (int i = 0; i < 200 && !label; ++i) {
        Step();
        label = eng::SceneObject::Find("Version");
    }
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<eng::CanvasText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), GK_PROJECT_VERSION);
    EXPECT_EQ(std::string(VeskManager::Version), GK_PROJECT_VERSION);
    EXPECT_EQ(eng::Application::Version(), GK_PROJECT_VERSION);
}
