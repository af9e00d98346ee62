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

    // Console echo; tests turn it off to keep their output readable.
    static void SetConsole(bool on);
    static bool Console();
};

} // namespace eng
