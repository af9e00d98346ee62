/*
 * Answers questions about screen, device and application from one process-wide state that setters
 * overwrite and getters read back. Language and free memory fall back to the system (locale
 * variables, /proc/meminfo) when no value has been set. Frame rate, quitting and the headless flag
 * are instead forwarded to the current World, with a fixed answer or no effect when there is none.
 * The state itself has no lock; the fixed memory figure alone is atomic.
 */
#include "engine/device/Device.h"

#include "engine/scene/World.h"
#include "engine/storage/DataPath.h"
#include "engine/core/ResetRegistry.h"
#include "gk/Version.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace eng {
namespace {
// The member initialisers are the launch values, so assigning a fresh DeviceState is a full reset
// of these fields. An empty safeArea or language means "not set" and makes the getter work out an
// answer at each call.
struct DeviceState {
    int width = 1080, height = 1920;
    float dpi = 420;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::string model = "Linux Desktop";
    std::optional<SystemLanguage> language;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool focused = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
// A function-local static is constructed on first use, so the state is ready even when a static
// initialiser elsewhere asks for it.
DeviceState& D() {
    static DeviceState d;
    return d;
}
} // namespace

// Screen's public statics live outside DeviceState, so they are put back one by one. The values
// here must stay equal to the initialisers below, or a reset would differ from launch.
[[maybe_unused]] static const bool resetRegistered = ResetRegistry::Add("Device", [] {
    D() = DeviceState();
    Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = true;
    Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = true;
    Screen::sleepTimeout = -2;
});

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;
int Screen::sleepTimeout = -2;

int Screen::Width() { return D().width; }
int Screen::Height() { return D().height; }
float Screen::Dpi() { return D().dpi; }
// Without an explicit safe area the whole screen counts, worked out at each call, so it follows
// SetSize. Once set, the rectangle stays as it is through later size changes.
Rect Screen::SafeArea() { return D().safeArea ? *D().safeArea : Rect(0, 0, (float)D().width, (float)D().height); }
void Screen::SetSize(int w, int h) {
    D().width = w;
    D().height = h;
}
void Screen::SetDpi(float dpi) { D().dpi = dpi; }
void Screen::SetSafeArea(Rect r) { D().safeArea = r; }
ScreenOrientation Screen::Orientation() { return D().orientation; }
void Screen::SetOrientation(ScreenOrientation o) { D().orientation = o; }

std::string Device::Model() { return D().model; }
void Device::SetModel(std::string m) { D().model = std::move(m); }

// Cuts the encoding and modifier, then splits at the first '_': "pt_BR.UTF-8" becomes "pt_BR",
// then lang "pt" and region "BR". When no separator is found, find gives npos and substr keeps the
// whole text.
SystemLanguage Device::LanguageFromLocale(const std::string& locale) {
    std::string l = locale.substr(0, locale.find_first_of(".@"));
    std::string lang = l.substr(0, l.find('_'));
    std::string region = l.find('_') == std::string::npos ? "" : l.substr(l.find('_') + 1);
    // Chinese is settled before the table because here the region picks the script; the table
    // looks at the language code alone.
    if (lang == "zh") {
        if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
        if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English}, {"ru", SystemLanguage::Russian}, {"de", SystemLanguage::German},
        {"ja", SystemLanguage::Japanese}, {"fr", SystemLanguage::French}, {"pt", SystemLanguage::Portuguese},
        {"es", SystemLanguage::Spanish}, {"ko", SystemLanguage::Korean}, {"it", SystemLanguage::Italian},
        {"nl", SystemLanguage::Dutch}, {"pl", SystemLanguage::Polish}, {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian}, {"sv", SystemLanguage::Swedish}, {"fi", SystemLanguage::Finnish},
        {"da", SystemLanguage::Danish}, {"cs", SystemLanguage::Czech}, {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian}, {"id", SystemLanguage::Indonesian},
        {"th", SystemLanguage::Thai}, {"vi", SystemLanguage::Vietnamese}, {"ar", SystemLanguage::Arabic},
        {"nb", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian}, {"ro", SystemLanguage::Romanian},
        {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    };
    for (auto& [code, sl] : table)
        if (lang == code) return sl;
    // "C" and "POSIX" name the neutral locale, and "C.UTF-8" has already been cut to "C". A real
    // code absent from the table ends as Unknown, not English.
    if (lang.empty() || lang == "C" || lang == "POSIX") return SystemLanguage::English;
    return SystemLanguage::Unknown;
}

SystemLanguage Device::Language() {
    if (D().language) return *D().language;
    // Same precedence as POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
    // variable counts as unset, and the first non-empty one decides, even if its language turns
    // out Unknown.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    return SystemLanguage::English;
}

void Device::SetLanguage(SystemLanguage l) { D().language = l; }
RuntimePlatform Device::Platform() { return D().platform; }
void Device::SetPlatform(RuntimePlatform p) { D().platform = p; }
bool Device::IsMobilePlatform() { return D().platform == RuntimePlatform::Android || D().platform == RuntimePlatform::IPhonePlayer; }
NetworkReachability Device::InternetReachability() { return D().reachability; }
void Device::SetInternetReachability(NetworkReachability r) { D().reachability = r; }

Event<bool>& Device::FocusChanged() {
    static Event<bool> e;
    return e;
}
namespace {
// Negative means no fixed answer, so 0 remains usable to simulate having no memory left.
std::atomic<long long> fixedFreeMemory{-1};
} // namespace

long long Device::FreeMemoryBytes() {
    if (const long long fixed = fixedFreeMemory.load(); fixed >= 0) return fixed;
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        if (line.rfind("MemAvailable:", 0) != 0) continue;
        // 13 is the length of "MemAvailable:". The figure is in kB, so "MemAvailable: 2048 kB"
        // yields 2048 * 1024 = 2097152 bytes.
        std::istringstream fields(line.substr(13));
        long long kb = -1;
        fields >> kb;
        return kb >= 0 ? kb * 1024 : -1;
    }
    // Reached when the file cannot be opened or has no such line.
    return -1;
}

void Device::SetFreeMemoryBytesForTests(long long bytes) { fixedFreeMemory.store(bytes < 0 ? -1 : bytes); }

Event<>& Device::LowMemory() {
    static Event<> e;
    return e;
}

int Application::TargetFrameRate() {
    World* w = World::Current();
    return w ? w->TimeNow().targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
    if (World* w = World::Current()) w->TimeNow().targetFrameRate = fps;
}
void Application::Quit() {
    if (World* w = World::Current()) w->RequestQuit();
}
// With no world there is nothing to show, so that counts as headless too.
bool Application::IsHeadless() {
    World* w = World::Current();
    return !w || w->Config().headless;
}
std::string Application::PersistentDataPath() { return DataPath::Root().string(); }
bool Application::IsFocused() { return D().focused; }
void Application::SetFocused(bool f) {
    // Repeating the current state raises nothing, so listeners see real changes alone.
    if (D().focused == f) return;
    // Stored before the notices go out, so a handler that calls IsFocused sees the new value.
    // FocusChanged listeners run first, then the world's broadcast.
    D().focused = f;
    Device::FocusChanged().Raise(f);
    if (World* w = World::Current()) w->BroadcastFocus(f);
}

std::string Application::Version() { return GK_VERSION; }

} // namespace eng
