// The kill test: a child process writes preferences and saves as fast as it can and
// is killed (SIGKILL) at a random moment, again and again. After each kill both
// files must parse and hold the last value the child reported as committed, or the
// one it was writing; every backup must parse too.
//   kill_run KILLS

#include "engine/reflect/Json.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "game/data/BaseFileSaveData.h"
#include "game/data/SaveDataForFile.h"
#include "tests/soak/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using Veskgame::BaseFileSaveData;
using Veskgame::SaveDataForFile;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The writer: from value on, each value committed to both stores, then reported.
int Writer(const fs::path& data, long value, int report) {
    eng::Log::SetConsole(false);
    eng::WorldConfig c;
    c.dataDir = data.string();
    c.contentRoot = data.string();
    c.headless = true;
    c.virtualClock = true;
    eng::World world(c);
    eng::PrefsStore prefs(data / "prefs.json");
    SaveDataForFile save("", data.string());
    save.LoadData(nullptr, nullptr);  // a backup of the last good file
    for (;; ++value) {
        const std::string v = std::to_string(value);
        prefs.SetInt("Counter", (int32_t)value);
        prefs.SetString("Text", "value " + v + " \xFF");  // never a file the reader refuses
        if (!prefs.Save()) return 3;
        save.SetString("Counter", v);
        save.SetString("Padding", std::string((size_t)(value % 4000), 'x'));
        save.SaveDataNow();
        if (save.IsDirty()) return 4;
        const std::string line = v + "\n";
        if (::write(report, line.data(), line.size()) != (ssize_t)line.size()) return 5;
    }
}

std::optional<std::map<std::string, std::string>> ParseSave(const fs::path& p) {
    const std::string bytes = ReadAll(p);
    eng::Result<std::string> text = BaseFileSaveData::ReadPrefixedText(BaseFileSaveData::Bytes(bytes.begin(), bytes.end()));
    if (!text) return std::nullopt;
    auto values = BaseFileSaveData::ParseValues(*text);
    if (!values) return std::nullopt;
    return std::move(*values);
}

std::optional<long> Counter(const std::string& text) {
    try {
        return std::stol(text);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::stoi(argv[1]) : 200;
    const fs::path data = fs::temp_directory_path() / ("gk-kill-" + std::to_string(::getpid()));
    fs::create_directories(data);
    std::mt19937 rng(26);
    long committed = -1;  // the last value reported, -1 before the first
    long prefsBefore = -1, saveBefore = -1;  // what the files held after the previous kill
    int filesChecked = 0, staleTemporaries = 0, midWrite = 0, failures = 0;
    auto fail = [&](int kill, const std::string& what) {
        if (failures++ < 10) std::printf("kill %d: %s\n", kill, what.c_str());
    };
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) return 2;
        const long start = committed + 2;
        const pid_t pid = gksoak::Fork([&] {
            ::close(fds[0]);
            return Writer(data, start, fds[1]);
        });
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(rng)));
        ::kill(pid, SIGKILL);
        const gksoak::ChildResult r = gksoak::Wait(pid, 30);
        std::string reported;
        char buf[4096];
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) reported.append(buf, (size_t)n);
        ::close(fds[0]);
        if (r.signal != SIGKILL) fail(k, "the writer ended by itself with " + std::to_string(r.exitCode));
        const bool reportedAny = !reported.empty();
        if (reportedAny) {
            const size_t end = reported.find_last_of('\n');
            const size_t begin = reported.find_last_of('\n', end - 1);
            if (auto v = Counter(reported.substr(begin == std::string::npos ? 0 : begin + 1))) committed = *v;
        }
        // a file holds the last committed value or the one being written; when this writer
        // committed nothing, what the file held before or this writer's first value
        auto acceptable = [&](long v, long before) {
            return reportedAny ? v == committed || v == committed + 1 : v == before || v == start;
        };
        const fs::path prefsFile = data / "prefs.json";
        if (fs::exists(prefsFile)) {
            ++filesChecked;
            eng::Result<eng::Json> doc = eng::Json::Parse(ReadAll(prefsFile));
            if (!doc || !doc->IsObject()) fail(k, "prefs.json does not parse");
            else if (!acceptable((*doc)["Counter"].AsInt(-9), prefsBefore)) fail(k, "prefs.json holds " + (*doc)["Counter"].Dump());
            else {
                midWrite += reportedAny && (*doc)["Counter"].AsInt() == committed + 1;
                prefsBefore = (*doc)["Counter"].AsInt();
            }
        } else if (prefsBefore >= 0) {
            fail(k, "prefs.json is gone");
        }
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string name = e.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos) fail(k, "a corrupt copy appeared: " + name);
            staleTemporaries += name.ends_with(".tmp");
        }
        const fs::path saveFile = data / "savedatas" / "savedata.sav";
        if (fs::exists(saveFile)) {
            ++filesChecked;
            auto values = ParseSave(saveFile);
            if (!values) fail(k, "the save file does not parse");
            else if (!acceptable(Counter((*values)["Counter"]).value_or(-9), saveBefore)) fail(k, "the save file holds " + (*values)["Counter"]);
            else saveBefore = Counter((*values)["Counter"]).value_or(-9);
            for (const auto& e : fs::directory_iterator(data / "savedatas")) {
                const std::string name = e.path().filename().string();
                if (name.find(".corrupt-") != std::string::npos) fail(k, "a corrupt save copy appeared: " + name);
                staleTemporaries += name.ends_with(".tmp");
            }
        } else if (saveBefore >= 0) {
            fail(k, "the save file is gone");
        }
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(data / "savedatas_backup", ec)) {
            // a backup write killed before its rename is no backup; the next open removes it
            if (e.path().filename().string().ends_with(".tmp")) {
                ++staleTemporaries;
                continue;
            }
            ++filesChecked;
            if (!ParseSave(e.path())) fail(k, "backup " + e.path().filename().string() + " does not parse");
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("kill: %d kills in %.1f s, last committed value %ld, %d files checked, %d caught mid-write, "
                "%d stale temporaries seen (removed at the next open), %d failures\n",
                kills, seconds, committed, filesChecked, midWrite, staleTemporaries, failures);
    std::error_code ec;
    fs::remove_all(data, ec);
    return failures == 0 && committed > 0 ? 0 : 1;
}
