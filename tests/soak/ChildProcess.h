#pragma once
// A child process for the soak and kill runners: started with fork and exec (or fork
// alone with a function), waited for with its resource use, and killed if it
// outlives its deadline, so that no run leaves a process behind.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace gksoak {

struct ChildResult {
    int exitCode = -1;      // -1 when it ended by a signal
    int signal = 0;         // the signal that ended it, 0 when it exited
    long peakRssKb = 0;     // its peak resident set
    bool timedOut = false;  // killed at the deadline
};

// Runs argv with stdout and stderr into outputFile; kills it after seconds.
ChildResult Run(const std::vector<std::string>& argv, const std::string& outputFile, int seconds);

// Forks a child that runs body and exits with its result.
pid_t Fork(const std::function<int()>& body);
// Waits for a child; after seconds it is killed and waited for.
ChildResult Wait(pid_t pid, int seconds);

} // namespace gksoak
