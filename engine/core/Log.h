#pragma once
// The engine log: info, warning and error lines to the console and to listeners.
// Any thread may log; listeners are called on the logging thread and must be
// thread-safe themselves.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// Anything that can be named in a log line (scene objects and components).
class LogContext {
public:
    virtual ~LogContext() = default;
    virtual std::string DescribeForLog() const = 0;
};

enum class LogType { Info, Warning, Error };

struct LogMessage {
    LogType type = LogType::Info;
    std::string text;
    std::string context;  // name of the context object, empty when none
};

class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Info(const std::string& text, const LogContext* context = nullptr);
    static void Warning(const std::string& text, const LogContext* context = nullptr);
    static void Error(const std::string& text, const LogContext* context = nullptr);
    static void Write(LogType type, const std::string& text, const LogContext* context = nullptr);

    // Listener ids are never reused. Removing from inside a listener is allowed.
    static int AddListener(Listener l);
    static void RemoveListener(int id);

    // Count of errors logged since the last reset (the headless exit status uses it).
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();

    // Repeats (the shipped game turns this on; off, every line goes out): the
    // same kind, text and context again within a second of its last line is
    // counted instead of written, and once a second the count goes out as one
    // line, the text + " … repeated N times". Counts above include every repeat.
    static void SetRepeatThrottle(bool on);
    // The throttle's clock, in seconds (the frame loop's time): writes the counts
    // of repeats whose second is up and forgets messages quiet for a second.
    static void TickRepeats(double now);
    // Writes every count still pending (the end of a run).
    static void FlushRepeats();

    // Console echo; tests turn it off to keep their output readable.
    static void SetConsole(bool on);
    static bool Console();
};

} // namespace eng
