#pragma once
// An Xvfb server for the window tests, on a display number it picks itself
// (-displayfd), so parallel test processes never collide. Started once per
// test process; stopped (by its own pid) when the process ends, and told to
// end with it should the process crash.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gktest {

class VirtualDisplay {
public:
    // The running display, started on first use; null when Xvfb is missing or
    // failed to start (why() says which).
    static VirtualDisplay* Get() {
        static std::unique_ptr<VirtualDisplay> d = Start();
        return d && !d->name.empty() ? d.get() : nullptr;
    }
    static std::string& Why() {
        static std::string why;
        return why;
    }

    const std::string& Name() const { return name; }  // ":N"

    ~VirtualDisplay() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
    }

private:
    static std::string FindExecutable(const std::string& file) {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path ? path : "/usr/bin:/bin");
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            std::filesystem::path p = std::filesystem::path(dir) / file;
            if (!dir.empty() && access(p.c_str(), X_OK) == 0) return p.string();
        }
        return {};
    }

    static std::unique_ptr<VirtualDisplay> Start() {
        std::string exe = FindExecutable("Xvfb");
        if (exe.empty()) {
            Why() = "Xvfb is not installed (Debian package xvfb); the window tests need a virtual display";
            return nullptr;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            Why() = "pipe failed";
            return nullptr;
        }
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {exe, "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                          "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        auto d = std::unique_ptr<VirtualDisplay>(new VirtualDisplay());
        const pid_t parent = getpid();
        d->pid = fork();
        if (d->pid == 0) {
            // The server goes with the test process, even when that one crashes.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        if (d->pid < 0) {
            close(fds[0]);
            Why() = "Xvfb could not be started";
            return nullptr;
        }
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 15000) <= 0) break;
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            Why() = "Xvfb did not report a display";
            return d;  // stopped by the destructor
        }
        d->name = ":" + number;
        return d;
    }

    VirtualDisplay() = default;
    pid_t pid = -1;
    std::string name;
};

// Points SDL's video at the virtual display (started on first use), with the
// software renderer and no framebuffer acceleration, so that the pixels read
// back are the same on every machine. False when there is no display
// (VirtualDisplay::Why() says why); nothing is changed then.
inline bool UseVirtualDisplayForSdl() {
    VirtualDisplay* display = VirtualDisplay::Get();
    if (!display) return false;
    setenv("DISPLAY", display->Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    return true;
}

} // namespace gktest
