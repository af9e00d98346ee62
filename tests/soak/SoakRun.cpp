// The soak: the shipped game headless for many frames on a generated timeline of
// random taps, drags, back presses and focus changes, so that every screen the
// fingers can reach is reached.
//   soak_run GAME CONTENT FRAMES SECONDS [--no-rss-check]
// It passes when the game exits 0 with no error line and, unless told otherwise,
// its peak resident set over the whole run is within 10 % of its peak over the
// first five thousand frames (measured by a second, shorter run of the same
// timeline): the streamed World fills its working set of pictures and glyphs
// within them, so growth past that is what a leak looks like. Every file the game wrote in its data folder must be 0600, every
// folder 0700. It prints its figures; SECONDS bounds each run (the game is killed
// past it and the soak fails).

#include "tests/soak/ChildProcess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The tour that opens the soak: the shipped narration run (content/input/words.json:
// New Game, then the World's panels 0 to 10), its screenshots left out, so that the
// first frames already hold the strip's pictures and words that a random walk would
// reach only much later. One event a line, as that file is written; returns the
// events and the frame its timeline ends on.
std::pair<std::vector<std::string>, int> Tour(const fs::path& file) {
    std::vector<std::string> events;
    int end = 0;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t open = line.find("{\"frame\"");
        if (open != std::string::npos && line.find("screenshot") == std::string::npos) {
            std::string e = line.substr(open);
            while (!e.empty() && (e.back() == ',' || e.back() == ' ' || e.back() == '\r')) e.pop_back();
            events.push_back(e);
        }
        const size_t at = line.find("\"end\":");
        if (at != std::string::npos) end = std::atoi(line.c_str() + at + 6);
    }
    return {events, end};
}

std::string Timeline(int frames, unsigned seed, const std::pair<std::vector<std::string>, int>& tour) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::ostringstream out;
    out << "{\"events\": [\n";
    bool first = true;
    auto add = [&](const std::string& e) {
        out << (first ? "  " : ",\n  ") << e;
        first = false;
    };
    for (const std::string& e : tour.first) add(e);
    int focusBack = 0;
    for (int f = tour.second + 60; f < frames - 40;) {
        const int kind = pick(0, 99);
        std::ostringstream e;
        e << "{\"frame\": " << f << ", ";
        int length = 2;
        if (kind < 65) {
            e << "\"tap\": [" << pick(0, kWidth - 1) << ", " << pick(0, kHeight - 1) << "]}";
        } else if (kind < 85) {
            length = pick(4, 40);
            e << "\"drag\": {\"from\": [" << pick(0, kWidth - 1) << ", " << pick(0, kHeight - 1) << "], \"to\": [" << pick(0, kWidth - 1)
              << ", " << pick(0, kHeight - 1) << "], \"frames\": " << length << "}}";
            length += 2;
        } else if (kind < 95) {
            e << "\"key\": \"Escape\"}";
        } else if (focusBack == 0) {
            e << "\"focus\": false}";
            focusBack = f + pick(5, 90);
        } else {
            e << "\"tap\": [" << kWidth / 2 << ", " << kHeight / 2 << "]}";
        }
        add(e.str());
        f += length + pick(4, 30);
        if (focusBack && f >= focusBack) {
            add("{\"frame\": " + std::to_string(f) + ", \"focus\": true}");
            focusBack = 0;
            f += 2;
        }
    }
    if (focusBack) add("{\"frame\": " + std::to_string(frames - 20) + ", \"focus\": true}");
    out << "\n], \"end\": " << frames << "}\n";
    return out.str();
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct RunFigures {
    gksoak::ChildResult child;
    int errorLines = 0;
    double seconds = 0;
};

RunFigures RunGame(const std::string& game, const std::string& content, const fs::path& dir, int frames, const fs::path& timeline,
                   int limit) {
    std::error_code ec;
    fs::remove_all(dir / "data", ec);
    const auto t0 = std::chrono::steady_clock::now();
    RunFigures r;
    r.child = gksoak::Run({game, "--headless", "--content", content, "--data-dir", (dir / "data").string(), "--frames",
                           std::to_string(frames), "--input", timeline.string(), "--screenshot-dir", dir.string()},
                          (dir / ("run-" + std::to_string(frames) + ".log")).string(), limit);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::istringstream lines(ReadAll(dir / ("run-" + std::to_string(frames) + ".log")));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[error]", 0) == 0 || line.find("runtime error") != std::string::npos || line.find("ERROR: AddressSanitizer") != std::string::npos) {
            if (r.errorLines < 10) std::printf("  %s\n", line.c_str());
            r.errorLines++;
        }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: soak_run GAME CONTENT FRAMES SECONDS [--no-rss-check]\n");
        return 2;
    }
    const std::string game = argv[1], content = argv[2];
    const int frames = std::stoi(argv[3]), limit = std::stoi(argv[4]);
    const bool rssCheck = !(argc > 5 && std::string(argv[5]) == "--no-rss-check");
    const fs::path dir = fs::temp_directory_path() / ("gk-soak-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path timeline = dir / "soak.json";
    std::ofstream(timeline) << Timeline(frames, 26, Tour(fs::path(content) / "input" / "words.json"));

    bool ok = true;
    RunFigures start;
    const int warmFrames = std::min(5000, frames);
    if (rssCheck) {
        start = RunGame(game, content, dir, warmFrames, timeline, limit);
        if (start.child.exitCode != 0 || start.errorLines) ok = false;
    }
    const RunFigures whole = RunGame(game, content, dir, frames, timeline, limit);
    std::printf("soak: %d frames in %.1f s, exit %d%s, %d error lines\n", frames, whole.seconds, whole.child.exitCode,
                whole.child.timedOut ? " (killed at the time limit)" : whole.child.signal ? " (killed by a signal)" : "",
                whole.errorLines);
    if (whole.child.exitCode != 0 || whole.errorLines) ok = false;
    if (rssCheck) {
        const double growth = 100.0 * ((double)whole.child.peakRssKb / (double)start.child.peakRssKb - 1.0);
        std::printf("soak: peak RSS %.1f MB over the first %d frames, %.1f MB over all %d (%+.1f %%)\n", start.child.peakRssKb / 1024.0, warmFrames,
                    whole.child.peakRssKb / 1024.0, frames, growth);
        if (growth > 10.0) {
            std::printf("soak: memory grew by more than 10 %%\n");
            ok = false;
        }
    } else {
        std::printf("soak: peak RSS %.1f MB (not compared: the sanitizers hold freed memory)\n", whole.child.peakRssKb / 1024.0);
    }
    // the data folder is private: every file 0600, every folder 0700
    int files = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir / "data", ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        struct stat st{};
        if (::lstat(it->path().c_str(), &st) != 0) continue;
        const unsigned mode = st.st_mode & 0777u;
        const bool folder = S_ISDIR(st.st_mode);
        std::printf("soak: %o %s\n", mode, fs::relative(it->path(), dir / "data").string().c_str());
        files += !folder;
        if (mode != (folder ? 0700u : 0600u)) ok = false;
    }
    struct stat root{};
    if (::stat((dir / "data").c_str(), &root) == 0 && (root.st_mode & 0777u) != 0700u) {
        std::printf("soak: the data folder is %o, not 700\n", root.st_mode & 0777u);
        ok = false;
    }
    std::printf("soak: %d files in the data folder checked\n", files);
    fs::remove_all(dir, ec);
    std::printf("soak: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}
