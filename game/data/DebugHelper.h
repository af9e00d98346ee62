#pragma once
// Copies the engine's log into a text file under the persistent data folder.
// Messages from any thread go on a queue at once; one line is written per fixed
// step on the main thread. One logger exists and survives scene loads; a later
// one destroys itself. The queue is bounded and a line that cannot be written
// after a few tries is dropped; the logger's own write failures go to the
// console only, never back into its queue.

#include "game/core/Singleton.h"

#include "engine/core/Log.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

enum class LogLevel { LOG = 0, WARNING = 1, ERROR = 2 };

class DebugHelper : public MoloSingletonManager<DebugHelper> {
public:
    struct LogItem {
        std::string messageString;
        std::string stackTrace;
        eng::LogType logType = eng::LogType::Info;
        std::chrono::system_clock::time_point time;
    };

    LogLevel SaveLogLevel = LogLevel::LOG;
    bool IsSameFile = false;

    static constexpr size_t kMaxQueued = 4096;  // beyond this, new lines are counted and dropped
    static constexpr int kMaxTries = 3;         // failed writes of one line before it is dropped

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Init();
    void Refresh(float dt);

    const std::string& Path() const { return path; }
    size_t QueuedCount() const;
    size_t DroppedCount() const;

    // The local clock, replaceable in tests.
    static std::function<std::chrono::system_clock::time_point()> clock;
    static bool IsInited() { return m_isInited; }
    static void ResetForTests() { m_isInited = false; }

    // Line formats: "HH:mm:ss.ff-[Kind]text", errors add "==>" + stack trace.
    static std::string FormatEntry(const LogItem& item);
    static std::string KindName(eng::LogType t);

private:
    void ReportOwnFailure(const std::string& what);

    // Shared with the log listener, which may still run on another thread while
    // the logger is being destroyed.
    struct Queue {
        std::mutex mutex;
        std::deque<LogItem> m_vLogs;
        size_t dropped = 0;
        LogLevel level = LogLevel::LOG;
    };

    static void OnLog(Queue& q, const eng::LogMessage& m);

    static inline bool m_isInited = false;
    std::string logFolder;
    std::string path;
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    int headTries = 0;
    int listener = 0;
    bool subscribed = false;
};
