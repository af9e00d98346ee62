#pragma once
// Log lines written while a capture lives, from any thread.

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace gktest {

class LogCapture {
public:
    LogCapture() {
        id = eng::Log::AddListener([this](const eng::LogMessage& m) {
            std::lock_guard lock(mutex);
            lines.push_back(m);
        });
    }
    ~LogCapture() { eng::Log::RemoveListener(id); }
    std::vector<eng::LogMessage> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }
    int Count(eng::LogType t) const {
        int n = 0;
        for (auto& l : Lines()) n += l.type == t;
        return n;
    }
    bool Contains(const std::string& text) const {
        for (auto& l : Lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    int CountContaining(const std::string& text) const {
        int n = 0;
        for (auto& l : Lines()) n += l.text.find(text) != std::string::npos;
        return n;
    }
    void Clear() {
        std::lock_guard lock(mutex);
        lines.clear();
    }

private:
    mutable std::mutex mutex;
    std::vector<eng::LogMessage> lines;
    int id = 0;
};

} // namespace gktest
