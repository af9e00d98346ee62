// The log's repeat throttle: a line repeated from one place goes out once, then
// as a count at most once a second; every repeat still counts as logged.

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using eng::Log;
using eng::LogType;

namespace {

struct Throttled {
    Throttled() {
        Log::SetConsole(false);
        Log::ResetCounts();
        Log::SetRepeatThrottle(true);
    }
    ~Throttled() {
        Log::SetRepeatThrottle(false);
        Log::SetConsole(true);
    }
};

std::vector<std::string> Texts(const gktest::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.Lines()) out.push_back(l.text);
    return out;
}

} // namespace

TEST(LogRepeats, OnceThenACountAtMostOnceASecond) {
    Throttled on;
    gktest::LogCapture log;
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s at 60 frames a second
        Log::TickRepeats(frame / 60.0);
        Log::Error("Preferences not saved: disk full");
    }
    Log::FlushRepeats();
    EXPECT_EQ(Texts(log), (std::vector<std::string>{
                              "Preferences not saved: disk full",
                              "Preferences not saved: disk full \u2026 repeated 59 times",  // frames 1-59: the second is up at 60
                              "Preferences not saved: disk full \u2026 repeated 60 times",  // frames 60-119
                              "Preferences not saved: disk full \u2026 repeated 30 times",  // what was left at the end
                          }));
    EXPECT_EQ(Log::ErrorCount(), 150);
    for (const auto& l : log.Lines()) EXPECT_EQ(l.type, LogType::Error);
}

TEST(LogRepeats, OtherTextsKindsAndQuietSpellsAreNotRepeats) {
    Throttled on;
    gktest::LogCapture log;
    Log::TickRepeats(0);
    Log::Warning("missing asset a.png");
    Log::Warning("missing asset b.png");  // another text
    Log::Error("missing asset a.png");    // another kind
    Log::Warning("missing asset a.png");  // a repeat: counted
    Log::TickRepeats(0.5);
    EXPECT_EQ(log.Lines().size(), 3u);
    Log::TickRepeats(1.0);  // its count goes out without waiting for another repeat
    Log::TickRepeats(2.5);  // a quiet second: forgotten
    Log::Warning("missing asset a.png");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"missing asset a.png", "missing asset b.png", "missing asset a.png",
                                                     "missing asset a.png \u2026 repeated 1 time", "missing asset a.png"}));
}

TEST(LogRepeats, OffEveryLineGoesOut) {
    Log::SetConsole(false);
    gktest::LogCapture log;
    for (int i = 0; i < 5; ++i) Log::Warning("same");
    Log::SetConsole(true);
    EXPECT_EQ(log.Lines().size(), 5u);
}
