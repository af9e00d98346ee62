/*
 * Keeps a process-wide list of named reset callbacks, found by linear search on the name and run
 * from front to back.
 */
#include "engine/core/ResetRegistry.h"

#include <utility>

namespace eng {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

// Built on first use, because static initialisers in other files may call Add before a plain
// global here would exist.
std::vector<Entry>& Entries() {
    static std::vector<Entry> e;
    return e;
}

} // namespace

bool ResetRegistry::Add(std::string name, std::function<void()> reset) {
    for (Entry& e : Entries())
        if (e.name == name) {
            // The replaced entry keeps its place in the run order.
            e.reset = std::move(reset);
            return true;
        }
    Entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void ResetRegistry::ResetAll() {
    for (const Entry& e : Entries())
        if (e.reset) e.reset();
}

std::vector<std::string> ResetRegistry::Names() {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.push_back(e.name);
    return out;
}

} // namespace eng
