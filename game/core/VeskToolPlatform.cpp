// VeskTool: time, processes, addresses, clipboard, call stacks and curves.
#include "game/core/VeskTool.h"

#include "engine/device/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace eng;

namespace {

// Bounds the smoothness factor and the number of points a curve yields; an input longer than this
// raises the second bound to its own length.
constexpr size_t kMaxCurvePoints = 65536;

// Feeds the input and reaps the child; the socket's send never raises SIGPIPE
// when the program quits without reading.
int FeedAndWait(pid_t pid, int inputFd, std::string input, std::string& error) {
    // A negative descriptor means there is nothing to feed, and the function goes straight to
    // waiting.
    if (inputFd >= 0) {
        size_t sent = 0;
        // send may take only part of the text, so each round goes on from sent. An interrupted
        // call is repeated; any other failure drops the rest of the input but still falls through
        // to the wait, so the child is reaped.
        while (sent < input.size()) {
            const ssize_t n = send(inputFd, input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            sent += (size_t)n;
        }
        // Must come before the wait: a program that reads its input to the end sees that end only
        // once this side is closed, and waitpid would otherwise block for good.
        close(inputFd);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = std::string("waitpid: ") + std::strerror(errno);
            return -1;
        }
    }
    // An exit status is 0 to 255, which leaves -1 free for failures: a child ending with exit(3)
    // gives 3, one killed by SIGKILL gives -1 and "killed by signal 9".
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    error = "killed by signal " + std::to_string(WTERMSIG(status));
    return -1;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the cast for bytes above
    // 0x7F.
    for (char& c : s) c = (char)std::tolower((unsigned char)c);
    return s;
}

} // namespace

// ---- time ----

void VeskTool::Quit() { Application::Quit(); }

void VeskTool::PauseTime() { Time::SetTimeScale(0); }

// The scale becomes 1 whatever it was earlier; PauseTime keeps no record of it.
void VeskTool::ContinueTime() { Time::SetTimeScale(1); }

// ---- processes ----

VeskTool::ProcessLauncher& VeskTool::Launcher() {
    // Returned by reference, so assigning to Launcher() replaces the way ProcessCommand, OpenURL
    // and CopyToClipboard start programs.
    static ProcessLauncher launcher = &VeskTool::SpawnProcess;
    return launcher;
}

// Returns -1 with error filled when the program cannot be started. Otherwise a waiting request
// gives the result of FeedAndWait, and a request without wait gives 0 as soon as the child runs.
int VeskTool::SpawnProcess(const ProcessRequest& request, std::string& error) {
    if (request.program.empty()) {
        error = "no program";
        return -1;
    }
    std::vector<std::string> words;
    words.push_back(request.program);
    words.insert(words.end(), request.args.begin(), request.args.end());
    // argv points into the strings of words, so words must be complete before this loop and stay
    // unchanged until the spawn. The program itself is argv[0], and the null pointer ends the
    // list.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (!request.input.empty()) {
        // MSG_NOSIGNAL works on sockets only, so this is no pipe. Close-on-exec keeps the parent's
        // end out of the child, which would otherwise hold its own input open and never see it
        // end; the copy made by adddup2 stays open.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
            error = std::string("socketpair: ") + std::strerror(errno);
            posix_spawn_file_actions_destroy(&actions);
            return -1;
        }
        shutdown(fds[1], SHUT_RD);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    } else {
        // Without input the child reads an immediate end of file instead of sharing the game's
        // standard input.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    if (!request.workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.workingDirectory.c_str());

    pid_t pid = 0;
    // Looks the program up in PATH when its name has no slash. The error number is the return
    // value, not errno.
    const int rc = posix_spawnp(&pid, request.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the child's end too, a send to a child that had quit would not fail
    // and could block on a full buffer.
    if (fds[0] >= 0) close(fds[0]);
    if (rc != 0) {
        if (fds[1] >= 0) close(fds[1]);
        error = std::strerror(rc);
        return -1;
    }
    if (request.wait) return FeedAndWait(pid, fds[1], request.input, error);
    // The captures are copies because the caller's request may be gone before the thread ends. The
    // thread exists to feed the input and reap the child; its exit status is dropped.
    std::thread([pid, fd = fds[1], input = request.input] {
        std::string ignored;
        FeedAndWait(pid, fd, input, ignored);
    }).detach();
    return 0;
}

// Splits at white space with shell-like quoting: a "b c" 'd\e' "" gives four words: a, b c, d\e
// and an empty one. Quoted and plain parts that touch join, so a"b"c is abc.
std::vector<std::string> VeskTool::SplitArguments(const std::string& argument) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (size_t i = 0; i < argument.size(); ++i) {
        const char c = argument[i];
        if (quote == '\'') {
            if (c == '\'') quote = 0;
            else word += c;
            continue;
        }
        // Reached outside quotes and within double quotes; single quotes were handled above and
        // keep backslashes. A backslash at the very end has nothing to escape and is kept as a
        // character.
        if (c == '\\' && i + 1 < argument.size()) {
            word += argument[++i];
            inWord = true;
            continue;
        }
        if (quote == '"') {
            if (c == '"') quote = 0;
            else word += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            // Set by the quote itself, so that "" counts as a word.
            inWord = true;
        } else if (std::isspace((unsigned char)c)) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before the next
            // word.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // Also delivers the last word when its quote was never closed.
    if (inWord) words.push_back(std::move(word));
    return words;
}

int VeskTool::ProcessCommand(const std::string& command, const std::string& argument,
                             const std::string& workingDirectory) {
    ProcessRequest request;
    request.program = command;
    request.args = SplitArguments(argument);
    request.workingDirectory = workingDirectory;
    std::string error;
    const int status = Launcher()(request, error);
    if (status < 0) Log::Error("VeskTool.ProcessCommand: \"" + command + "\" failed: " + error);
    else if (status > 0) Log::Warning("VeskTool.ProcessCommand: \"" + command + "\" exited with status " + std::to_string(status));
    return status;
}

// ---- addresses and clipboard ----

void VeskTool::OpenURL(const std::string& url) {
    const std::string lower = Lower(url);
    const bool allowed = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; });
    if (!allowed || !clean) {
        Log::Warning("VeskTool.OpenURL: refused \"" + url + "\": only http, https and mailto addresses are opened");
        return;
    }
    ProcessRequest request;
    request.program = "xdg-open";
    // One argument as it stands, not run through SplitArguments, so quotes and backslashes
    // survive.
    request.args = {url};
    request.wait = false;
    std::string error;
    if (Launcher()(request, error) < 0) Log::Warning("VeskTool.OpenURL: cannot open \"" + url + "\": " + error);
}

void VeskTool::CopyToClipboard(const std::string& content) {
    ProcessRequest request;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    // Wayland goes first because a Wayland desktop often sets DISPLAY as well. A variable that is
    // set but empty counts as missing.
    if (wayland && *wayland) {
        request.program = "wl-copy";
    } else if (x11 && *x11) {
        request.program = "xclip";
        request.args = {"-selection", "clipboard"};
    } else {
        Log::Warning("VeskTool.CopyToClipboard: no desktop clipboard to copy to");
        return;
    }
    request.input = content;
    request.wait = false;
    std::string error;
    if (Launcher()(request, error) < 0)
        Log::Warning("VeskTool.CopyToClipboard: " + request.program + " cannot run: " + error);
}

// ---- call stacks ----

std::string VeskTool::GetCurrentStack() {
    void* frames[64];
    const int n = backtrace(frames, 64);
    // The result is one block, freed once as a whole; it is null when memory runs out, and each
    // frame then prints as "?".
    char** names = backtrace_symbols(frames, n);
    std::string text;
    for (int i = 1; i < n; ++i) {  // frame 0 is this function
        text += names ? names[i] : "?";
        text += '\n';
    }
    std::free(names);
    return text;
}

// ---- sprites ----

std::shared_ptr<const Sprite> VeskTool::LoadSprite(const std::string& path) {
    TexturePtr texture = Resources::Load<Texture>(path);
    if (!texture) return nullptr;
    return Sprite::Create(texture, Rect(0, 0, (float)texture->Width(), (float)texture->Height()), Vector2(0.0f));
}

std::shared_ptr<const Sprite> VeskTool::TextureToSprite(std::shared_ptr<const Texture> texture) {
    return texture ? Sprite::Create(std::move(texture)) : nullptr;
}

// ---- curves ----

std::vector<Vector3> VeskTool::ExchangeSmoothCurve(const std::vector<Vector3>& points, float smoothness) {
    if (points.empty()) return {};
    // NaN would pass through clamp and has no valid integer conversion, so it is treated as 1, as
    // is anything below 1.
    const float s = std::isnan(smoothness) ? 1.0f : std::clamp(smoothness, 1.0f, (float)kMaxCurvePoints);
    const size_t k = (size_t)Mathf::RoundToInt(s);
    size_t m = points.size() * k;
    const size_t cap = std::max(points.size(), kMaxCurvePoints);
    if (m > cap) {
        Log::Warning("VeskTool.ExchangeSmoothCurve: " + std::to_string(m) + " points asked for, " + std::to_string(cap) +
                     " made");
        m = cap;
    }
    std::vector<Vector3> out;
    out.reserve(m);
    std::vector<Vector3> work(points.size());
    for (size_t i = 0; i < m; ++i) {
        // A single output point would divide 0 by 0.
        const float t = m == 1 ? 0.0f : (float)i / (float)(m - 1);
        work = points;
        // De Casteljau's scheme for a Bezier curve with all points as control points: each level
        // blends neighbours until one is left. Values 0, 10, 10 at t = 0.5 become 5, 10 and then
        // 7.5. The curve meets the first and last point but in general not those between.
        for (size_t level = work.size(); level > 1; --level)
            for (size_t j = 0; j + 1 < level; ++j) work[j] = work[j] + (work[j + 1] - work[j]) * t;
        out.push_back(work[0]);
    }
    return out;
}
