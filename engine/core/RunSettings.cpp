/*
 * Keeps named string settings in one process-wide map. Each access takes the same mutex and
 * readers get copies, so nothing returned points into the map once the lock is released.
 */
#include "engine/core/RunSettings.h"

#include <mutex>

namespace eng {
namespace {
struct Store {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};
Store& S() {
    static Store s;
    return s;
}
} // namespace

void RunSettings::Set(std::string name, std::string value) {
    std::lock_guard lock(S().mutex);
    S().values[std::move(name)] = std::move(value);
}

std::optional<std::string> RunSettings::Get(std::string_view name) {
    std::lock_guard lock(S().mutex);
    // The map's std::less<> lets find compare the string_view directly, without building a
    // std::string.
    auto it = S().values.find(name);
    if (it == S().values.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string, std::less<>> RunSettings::All() {
    std::lock_guard lock(S().mutex);
    return S().values;
}

void RunSettings::Clear() {
    std::lock_guard lock(S().mutex);
    S().values.clear();
}

bool RunSettings::ParseAssignment(std::string_view text, std::string& name, std::string& value) {
    // The first '=' splits: "a=b=c" gives "a" and "b=c". On false, name and value are left
    // untouched.
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    name = std::string(text.substr(0, eq));
    value = std::string(text.substr(eq + 1));
    return true;
}

} // namespace eng
