/*
 * Copies the game's log messages into a text file. Init creates the file, then registers a
 * listener that puts each message of sufficient level into a bounded queue. FixedUpdate writes at
 * most one queued line per step, so logging code does not wait for the disk. The queue is shared
 * by both sides and guarded by its mutex.
 */
#include "game/data/DebugHelper.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"
#include "engine/storage/DataPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

using namespace eng;

std::function<std::chrono::system_clock::time_point()> DebugHelper::clock = [] { return std::chrono::system_clock::now(); };

namespace {

// Set while this class logs its own trouble, so OnLog skips those messages on this thread.
// Otherwise each failed write could queue another line to write.
thread_local bool tReportingOwnFailure = false;

// The log holds what the player did: private to the user (0600), on every open.
bool WriteText(const std::string& path, const std::string& text, bool append) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), DataPath::kFileMode);
    if (fd < 0) return false;
    // The mode given to open counts only when the file is created; an existing file being started
    // afresh gets it here.
    if (!append) ::fchmod(fd, DataPath::kFileMode);
    size_t done = 0;
    bool ok = true;
    // write may take only part of the text, so the loop goes on from `done`; a call interrupted by
    // a signal is repeated.
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += (size_t)n;
    }
    // The file is closed even after a failed write, and an error from close also counts as
    // failure.
    return ::close(fd) == 0 && ok;
}

std::tm Local(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}

std::string Format(std::chrono::system_clock::time_point t, const char* fmt) {
    std::tm tm = Local(t);
    char buf[64];
    std::strftime(buf, sizeof buf, fmt, &tm);
    return buf;
}

// Maps message types onto the ordered scale that OnLog compares with the chosen minimum.
LogLevel LevelOf(LogType t) {
    switch (t) {
    case LogType::Info: return LogLevel::LOG;
    case LogType::Warning: return LogLevel::WARNING;
    case LogType::Error: return LogLevel::ERROR;
    }
    return LogLevel::LOG;
}

} // namespace

std::string DebugHelper::KindName(LogType t) {
    switch (t) {
    case LogType::Info: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    }
    return "Log";
}

std::string DebugHelper::FormatEntry(const LogItem& item) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(item.time.time_since_epoch()).count() % 1000;
    char hundredths[8];
    // Milliseconds are cut, not rounded, to two digits: 987 gives "98", 45 gives "04".
    std::snprintf(hundredths, sizeof hundredths, "%02d", (int)(ms / 10));
    std::string line = Format(item.time, "%H:%M:%S") + "." + hundredths + "-[" + KindName(item.logType) + "]" + item.messageString;
    if (LevelOf(item.logType) == LogLevel::ERROR) line += "==>" + item.stackTrace;
    return line;
}

void DebugHelper::Awake() {
    if (m_isInited) {
        Log::Info("existed logfile object，break");
        Destroy(GetObject());
        return;
    }
    Init();
}

void DebugHelper::Init() {
    if (m_isInited) return;
    DontDestroyOnLoad(GetObject());
    m_isInited = true;
    auto now = clock();
    logFolder = DataPath::Root().string();
    // The fixed name overwrites the previous log; otherwise the start time, to the second, keeps
    // the files apart.
    path = IsSameFile ? logFolder + "/Log.txt" : logFolder + "/Log" + Format(now, "%Y%m%d%H%M%S") + ".txt";
    {
        DataPath::CreatePrivateFolder(logFolder);
        const std::string first = "[" + Application::ProductName() + "] - " + Format(now, "%Y/%m/%d %H:%M:%S") + "\n";
        if (!WriteText(path, first, false)) ReportOwnFailure("cannot create the log file " + path);
    }
    Log::Info("日志文件已创建：" + path);
    // Copied into the queue because OnLog is given the queue and not this object.
    queue->level = SaveLogLevel;
    // The listener shares ownership of the queue instead of holding `this`, so a message being
    // handled while the object goes away still has a valid queue.
    std::shared_ptr<Queue> q = queue;
    listener = Log::AddListener([q](const LogMessage& m) { OnLog(*q, m); });
    subscribed = true;
    Log::Info("日志系统已启动");
}

void DebugHelper::OnLog(Queue& q, const LogMessage& m) {
    if (tReportingOwnFailure) return;
    if ((int)LevelOf(m.type) < (int)q.level) return;
    LogItem item{m.text, m.context, m.type, clock()};
    std::lock_guard lock(q.mutex);
    // When the queue is full, the new message is dropped and counted; the older ones stay.
    if (q.m_vLogs.size() >= kMaxQueued) {
        q.dropped++;
        return;
    }
    q.m_vLogs.push_back(std::move(item));
}

void DebugHelper::FixedUpdate() {
    if (subscribed) Refresh(Time::FixedDeltaTime());
}

void DebugHelper::ReportOwnFailure(const std::string& what) {
    tReportingOwnFailure = true;
    Log::Warning("Log file: " + what);
    tReportingOwnFailure = false;
}

// Copies the oldest line under the lock but writes it without, so threads that log are not held up
// by the disk. The line leaves the queue only after it is written or kMaxTries attempts have
// failed; until then the next call tries it again.
void DebugHelper::Refresh(float) {
    LogItem head;
    {
        std::lock_guard lock(queue->mutex);
        if (queue->m_vLogs.empty()) return;
        head = queue->m_vLogs.front();
    }
    const bool ok = WriteText(path, FormatEntry(head) + "\n", true);
    std::lock_guard lock(queue->mutex);
    if (ok || ++headTries >= kMaxTries) {
        if (!ok) {
            queue->dropped++;
            // The mutex is held here. The flag makes OnLog return before it tries to lock the same
            // mutex again on this thread, which would deadlock.
            tReportingOwnFailure = true;
            Log::Warning("Log file: a line could not be written to " + path + " and was dropped");
            tReportingOwnFailure = false;
        }
        if (!queue->m_vLogs.empty()) queue->m_vLogs.pop_front();
        // The count belongs to the line at the front, so the next line starts with all its tries.
        headTries = 0;
    }
}

void DebugHelper::OnDestroy() {
    MoloSingletonManager<DebugHelper>::OnDestroy();
    // Init sets `subscribed` together with `listener`, so an object that was never initialised has
    // nothing to remove.
    if (subscribed) Log::RemoveListener(listener);
    subscribed = false;
}

size_t DebugHelper::QueuedCount() const {
    std::lock_guard lock(queue->mutex);
    return queue->m_vLogs.size();
}

size_t DebugHelper::DroppedCount() const {
    std::lock_guard lock(queue->mutex);
    return queue->dropped;
}

ENG_REGISTER(DebugHelper) {
    RegisterEnum<LogLevel>("LogLevel", {{"LOG", 0}, {"WARNING", 1}, {"ERROR", 2}});
    Reg<DebugHelper, Behaviour>("DebugHelper")
        .Field("SaveLogLevel", &DebugHelper::SaveLogLevel)
        .Field("IsSameFile", &DebugHelper::IsSameFile);
}
