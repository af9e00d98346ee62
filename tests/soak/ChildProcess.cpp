/*
 * Forks children and turns what wait4 reports into a ChildResult. Run redirects output, execs and
 * passes the pid to Wait; Fork hands the pid back, so the caller can act on the child before
 * calling Wait. Wait reaps the child, so it gives a result once per pid.
 */
#include "tests/soak/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace gksoak {

ChildResult Wait(pid_t pid, int seconds) {
    ChildResult r;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    rusage use{};
    for (;;) {
        const pid_t done = ::wait4(pid, &status, WNOHANG, &use);
        if (done == pid) break;
        if (done < 0) return r;
        // A child that exits just before the kill yields its own exit code together with timedOut.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &use);
            r.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    r.peakRssKb = use.ru_maxrss;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

pid_t Fork(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // _Exit skips the exit handlers and static destructors inherited from the parent.
    if (pid == 0) std::_Exit(body());
    return pid;
}

ChildResult Run(const std::vector<std::string>& argv, const std::string& outputFile, int seconds) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        ::execv(args[0], args.data());
        // Reached only when execv fails, so a missing program gives exit code 127.
        std::_Exit(127);
    }
    // wait4 on -1 would reap any child.
    if (pid < 0) return {};
    return Wait(pid, seconds);
}

} // namespace gksoak
