#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct Entry {
    int id;
    Log::Listener fn;
};

struct LogState {
    std::mutex mutex;
    std::shared_ptr<const std::vector<Entry>> listeners = std::make_shared<std::vector<Entry>>();
    int nextId = 1;
    std::atomic<int> errors{0};
    std::atomic<int> warnings{0};
    std::atomic<bool> console{true};
    std::mutex consoleMutex;
};

LogState& State() {
    static LogState s;
    return s;
}

} // namespace

void Log::Info(const std::string& text, const LogContext* context) { Write(LogType::Info, text, context); }
void Log::Warning(const std::string& text, const LogContext* context) { Write(LogType::Warning, text, context); }
void Log::Error(const std::string& text, const LogContext* context) { Write(LogType::Error, text, context); }

void Log::Write(LogType type, const std::string& text, const LogContext* context) {
    LogState& s = State();
    LogMessage msg{type, text, context ? context->DescribeForLog() : std::string()};
    if (type == LogType::Error) s.errors++;
    if (type == LogType::Warning) s.warnings++;
    if (s.console) {
        std::lock_guard lock(s.consoleMutex);
        const char* tag = type == LogType::Error ? "error" : type == LogType::Warning ? "warning" : "info";
        FILE* out = type == LogType::Info ? stdout : stderr;
        if (msg.context.empty())
            std::fprintf(out, "[%s] %s\n", tag, text.c_str());
        else
            std::fprintf(out, "[%s] %s (%s)\n", tag, text.c_str(), msg.context.c_str());
        std::fflush(out);
    }
    std::shared_ptr<const std::vector<Entry>> list;
    {
        std::lock_guard lock(s.mutex);
        list = s.listeners;
    }
    for (const Entry& e : *list) e.fn(msg);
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
