/*
 * Runs DebugHelper inside the test engine and reads its log file back from disk. Messages sent
 * through eng::Log wait in a queue and are written one per fixed step, so a test has to step the
 * engine, mostly through Drain, before it looks at the file. A static clock hook pinned to one
 * local time makes file names and time stamps exact.
 */
#include "game/data/DebugHelper.h"

#include "tests/support/EngineFixture.h"

#include <fstream>
#include <thread>

using namespace eng;

namespace {

std::chrono::system_clock::time_point LocalTime(int y, int mo, int d, int h, int mi, int s, int ms) {
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so March 2024 is 124 and 2.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving applies.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(ms);
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class FileLogger : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DebugHelper::ResetForTests();
        now = LocalTime(2024, 3, 5, 14, 7, 9, 250);
        DebugHelper::clock = [this] { return now; };
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The clock set in SetUp reads the member now, so it must be replaced before the fixture
        // is gone.
        DebugHelper::clock = [] { return std::chrono::system_clock::now(); };
        DebugHelper::ResetForTests();
    }
    DebugHelper* Make(LogLevel level = LogLevel::LOG, bool sameFile = false) {
        // The first piece stops inside the quotes of SaveLogLevel; the level name goes in there
        // and the last piece closes them.
        std::string json = std::string(R"({"objects": [{"name": "Logger", "components": [{"type": "DebugHelper", "SaveLogLevel": ")") +
                           (level == LogLevel::LOG ? "LOG" : level == LogLevel::WARNING ? "WARNING" : "ERROR") +
                           "\", \"IsSameFile\": " + (sameFile ? "true" : "false") + "}]}]}";
        LoadScene(json);
        return SceneObject::Find("Logger")->GetComponent<DebugHelper>();
    }
    void Drain() {
        // Needs helper to be set from Make first. The limit of 200 steps turns a queue that never
        // empties into a failed check instead of a hang.
        for (int i = 0; i < 200 && helper->QueuedCount() > 0; ++i) Step();
    }
    std::chrono::system_clock::time_point now;
    DebugHelper* helper = nullptr;
};

} // namespace

TEST_F(FileLogger, FileNameFirstLineAndEntryFormats) {
    helper = Make();
    EXPECT_EQ(helper->Path(), (dataDir / "Log20240305140709.txt").string());
    Drain();
    Log::Warning("x");
    Log::Error("boom");
    Drain();
    auto lines = Lines(helper->Path());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "[Gloam Kite] - 2024/03/05 14:07:09");
    // The 250 milliseconds of the pinned clock appear as .25.
    EXPECT_EQ(lines[1], "14:07:09.25-[Log]日志系统已启动");
    EXPECT_EQ(lines[lines.size() - 2], "14:07:09.25-[Warning]x");
    EXPECT_EQ(lines.back(), "14:07:09.25-[Error]boom==>");
}

TEST_F(FileLogger, SameFileAndLevelFilter) {
    helper = Make(LogLevel::WARNING, true);
    EXPECT_EQ(helper->Path(), (dataDir / "Log.txt").string());
    Log::Info("plain");
    Log::Warning("kept");
    Drain();
    auto lines = Lines(helper->Path());
    // The start-up entry has the plain Log level and is filtered out together with "plain", which
    // leaves the heading and the warning.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "14:07:09.25-[Warning]kept");
}

// Nothing checked that a start empties the log of the last run, nor that the log is private.
TEST_F(FileLogger, TheSameFileModeEmptiesAnExistingLogAndKeepsItPrivate) {
    {
        // The inner scope closes this stream, so the old lines are on disk before the logger
        // starts.
        std::ofstream old(dataDir / "Log.txt");
        for (int i = 0; i < 50; ++i) old << "an old line " << i << "\n";
    }
    // Others may read the file at first, so the 0600 checked below has to come from the logger,
    // even for a file that already exists.
    std::filesystem::permissions(dataDir / "Log.txt", std::filesystem::perms(0644));
    helper = Make(LogLevel::LOG, true);
    Drain();
    auto lines = Lines(helper->Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Gloam Kite] - 2024/03/05 14:07:09");
    EXPECT_EQ(lines[1], "14:07:09.25-[Log]日志系统已启动");
    EXPECT_EQ((unsigned)std::filesystem::status(dataDir / "Log.txt").permissions() & 0777u, 0600u);
}

TEST_F(FileLogger, OneLinePerFixedStepInArrivalOrderFromAnyThread) {
    helper = Make();
    Drain();
    std::thread t([] {
        for (int i = 0; i < 5; ++i) Log::Info("thread " + std::to_string(i));
    });
    // Joining before the main thread logs fixes the arrival order that the last ten lines are
    // checked against.
    t.join();
    for (int i = 0; i < 5; ++i) Log::Info("main " + std::to_string(i));
    EXPECT_EQ(helper->QueuedCount(), 10u);
    Step(6);  // five fixed steps in six frames
    EXPECT_EQ(helper->QueuedCount(), 5u);
    Drain();
    auto lines = Lines(helper->Path());
    ASSERT_GE(lines.size(), 10u);
    std::vector<std::string> last(lines.end() - 10, lines.end());
    EXPECT_EQ(last[0], "14:07:09.25-[Log]thread 0");
    EXPECT_EQ(last[9], "14:07:09.25-[Log]main 4");
}

TEST_F(FileLogger, ASecondLoggerDestroysItself) {
    helper = Make();
    SceneObject* other = SceneObject::Create("Other");
    other->AddComponent<DebugHelper>();
    // The Ref turns false once the object is destroyed, while the raw pointer would dangle after
    // the step.
    Ref<SceneObject> ref(other);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains("existed logfile object，break"));
    EXPECT_EQ(DebugHelper::GetInstance(), helper);
}

TEST_F(FileLogger, FailingWritesDropTheLineAndNeverFeedBack) {
    helper = Make();
    Drain();
    std::filesystem::remove(helper->Path());
    std::filesystem::create_directories(helper->Path());  // a folder where the file was: every open fails
    Log::Info("lost");
    Step(30);
    EXPECT_EQ(helper->QueuedCount(), 0u);  // dropped after a few tries, its own warnings not queued
    EXPECT_EQ(helper->DroppedCount(), 1u);
    // The logger's own warning reaches the engine log but not its queue; queued, it would fail as
    // well and cause another warning.
    EXPECT_TRUE(log.Contains("could not be written"));
}

TEST_F(FileLogger, TheQueueIsBounded) {
    helper = Make();
    // No step runs in this loop, so nothing leaves the queue while it fills.
    for (size_t i = 0; i < DebugHelper::kMaxQueued + 10; ++i) Log::Info("spam");
    EXPECT_EQ(helper->QueuedCount(), DebugHelper::kMaxQueued);
    // At least ten, because the start-up entry may already take up a place in the queue.
    EXPECT_GE(helper->DroppedCount(), 10u);
}
