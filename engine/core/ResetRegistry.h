#pragma once
// ResetRegistry: the process-wide state (singletons, static holders, caches) that
// must go back to launch between two tests in one process. Each holder registers
// its reset beside its own registration, when the program starts:
//
//   [[maybe_unused]] const bool reset = eng::ResetRegistry::Add("Prefs", &Prefs::Reset);
//
// The test base runs ResetAll before and after each test, so no test keeps a
// hand-made list. The game itself never calls it. Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class ResetRegistry {
public:
    // Returns true, to initialise a static. A second registration under a name
    // replaces the first.
    static bool Add(std::string name, std::function<void()> reset);
    // Every reset, in the order registered.
    static void ResetAll();
    static std::vector<std::string> Names();
};

} // namespace eng
