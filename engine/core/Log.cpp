/*
 * Counts errors and warnings, filters messages through an optional repeat throttle, and sends what
 * is left to the console and the listeners. Write, TickRepeats and FlushRepeats share one pattern:
 * under repeatMutex they gather the lines that are owed, then release it and hand them to Emit.
 * All state sits in one static object whose three mutexes guard separate parts, and none of them
 * is held while a listener runs.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {

struct Entry {
    int id;
    Log::Listener fn;
};

// One message seen lately, for the repeat throttle.
struct Recent {
    double lastWritten = 0;
    int repeats = 0;  // counted since lastWritten
    LogMessage message;
};

constexpr double kRepeatWindow = 1.0;
constexpr size_t kMaxRecent = 4096;  // a flood of distinct lines must not grow the table without end

// mutex guards listeners and nextId, repeatMutex guards throttle, now and recent, and consoleMutex
// keeps the output of two threads apart. The atomics are used without a lock.
struct LogState {
    std::mutex mutex;
    // Copy on write: a published vector is never changed, only replaced, so Emit can walk its
    // snapshot without a lock.
    std::shared_ptr<const std::vector<Entry>> listeners = std::make_shared<std::vector<Entry>>();
    int nextId = 1;
    std::atomic<int> errors{0};
    std::atomic<int> warnings{0};
    std::atomic<bool> console{true};
    std::mutex consoleMutex;
    std::mutex repeatMutex;
    bool throttle = false;
    double now = 0;
    std::unordered_map<std::string, Recent> recent;
};

// Built on first use, so logging also works from the constructors of static objects in other
// source files.
LogState& State() {
    static LogState s;
    return s;
}

// Console and listeners, without counting or throttling.
void Emit(const LogMessage& msg) {
    LogState& s = State();
    if (s.console) {
        std::lock_guard lock(s.consoleMutex);
        const LogType type = msg.type;
        const char* tag = type == LogType::Error ? "error" : type == LogType::Warning ? "warning" : "info";
        FILE* out = type == LogType::Info ? stdout : stderr;
        if (msg.context.empty())
            std::fprintf(out, "[%s] %s\n", tag, msg.text.c_str());
        else
            std::fprintf(out, "[%s] %s (%s)\n", tag, msg.text.c_str(), msg.context.c_str());
        std::fflush(out);
    }
    std::shared_ptr<const std::vector<Entry>> list;
    {
        std::lock_guard lock(s.mutex);
        // Holding a snapshot lets a listener add or remove listeners during the loop. One removed
        // meanwhile may still receive this message.
        list = s.listeners;
    }
    for (const Entry& e : *list) e.fn(msg);
}

LogMessage RepeatLine(const Recent& r) {
    LogMessage m = r.message;
    m.text += " \u2026 repeated " + std::to_string(r.repeats) + (r.repeats == 1 ? " time" : " times");
    return m;
}

// Takes the lines the throttle owes: counts whose second is up (all with `all`).
std::vector<LogMessage> DueRepeats(LogState& s, bool all) {
    std::vector<LogMessage> due;
    for (auto it = s.recent.begin(); it != s.recent.end();) {
        Recent& r = it->second;
        const bool up = s.now - r.lastWritten >= kRepeatWindow;
        if (r.repeats > 0 && (up || all)) {
            due.push_back(RepeatLine(r));
            r.repeats = 0;
            // The entry stays for another window. Written at 10.0 and repeated three times, it
            // gives "repeated 3 times" at a tick at 11.0; if nothing more comes, a tick at 12.0
            // erases it.
            r.lastWritten = s.now;
            ++it;
        } else if (r.repeats == 0 && (up || all)) {
            it = s.recent.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

} // namespace

void Log::Info(const std::string& text, const LogContext* context) { Write(LogType::Info, text, context); }
void Log::Warning(const std::string& text, const LogContext* context) { Write(LogType::Warning, text, context); }
void Log::Error(const std::string& text, const LogContext* context) { Write(LogType::Error, text, context); }

void Log::Write(LogType type, const std::string& text, const LogContext* context) {
    LogState& s = State();
    LogMessage msg{type, text, context ? context->DescribeForLog() : std::string()};
    // Counted before the throttle, so a message that is held back still counts.
    if (type == LogType::Error) s.errors++;
    if (type == LogType::Warning) s.warnings++;
    std::vector<LogMessage> owed;
    {
        std::lock_guard lock(s.repeatMutex);
        if (s.throttle) {
            // The separators keep the parts distinct: context "a" with text "bc" must not share a
            // key with context "ab" and text "c".
            std::string key = std::to_string((int)type) + '\x1f' + msg.context + '\x1f' + msg.text;
            auto it = s.recent.find(key);
            if (it != s.recent.end()) {
                Recent& r = it->second;
                r.repeats++;
                // now moves only in TickRepeats, so all repeats between two ticks are judged at
                // the same time.
                if (s.now - r.lastWritten < kRepeatWindow) return;
                owed.push_back(RepeatLine(r));
                r.repeats = 0;
                r.lastWritten = s.now;
            } else {
                // A full table first gives up its pending counts, which go out ahead of the new
                // message. Entries without repeats are erased; the others stay with their count
                // back at zero.
                if (s.recent.size() >= kMaxRecent) owed = DueRepeats(s, true);
                // msg is copied into the table here, so this must come before the move below.
                s.recent.emplace(std::move(key), Recent{s.now, 0, msg});
                owed.push_back(std::move(msg));
            }
        } else {
            owed.push_back(std::move(msg));
        }
    }
    // Emitted after the lock is released: a listener that logs comes back into Write and would
    // otherwise deadlock on repeatMutex.
    for (const LogMessage& m : owed) Emit(m);
}

void Log::SetRepeatThrottle(bool on) {
    // Pending counts must go out before the table is cleared below, and before the lock is taken,
    // since FlushRepeats locks the same mutex.
    if (!on) FlushRepeats();
    LogState& s = State();
    std::lock_guard lock(s.repeatMutex);
    s.throttle = on;
    s.recent.clear();
    s.now = 0;
}

void Log::TickRepeats(double now) {
    LogState& s = State();
    std::vector<LogMessage> due;
    {
        std::lock_guard lock(s.repeatMutex);
        s.now = now;
        due = DueRepeats(s, false);
    }
    for (const LogMessage& m : due) Emit(m);
}

// Messages that had a count stay in the table with a new window, so later repeats are still held
// back while the throttle is on.
void Log::FlushRepeats() {
    LogState& s = State();
    std::vector<LogMessage> due;
    {
        std::lock_guard lock(s.repeatMutex);
        due = DueRepeats(s, true);
    }
    for (const LogMessage& m : due) Emit(m);
}

int Log::AddListener(Listener l) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto copy = std::make_shared<std::vector<Entry>>(*s.listeners);
    int id = s.nextId++;
    copy->push_back({id, std::move(l)});
    s.listeners = std::move(copy);
    return id;
}

// An unknown id leaves the list with the same entries.
void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto copy = std::make_shared<std::vector<Entry>>();
    for (const Entry& e : *s.listeners)
        if (e.id != id) copy->push_back(e);
    s.listeners = std::move(copy);
}

int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
void Log::ResetCounts() {
    State().errors = 0;
    State().warnings = 0;
}
void Log::SetConsole(bool on) { State().console = on; }
bool Log::Console() { return State().console; }

} // namespace eng
