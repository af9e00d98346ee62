#pragma once
// Facts about the device and the process: screen size (pixels of the rendered
// picture), DPI, safe area, model, system language, platform kind, focus and
// low-memory notices, quitting. The platform layer (window or headless) sets the
// screen; tests may set anything.

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

#include <string>

namespace eng {

enum class SystemLanguage {
    Unknown, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
    Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
    Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional
};

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer, LinuxEditor };

// Whether the device can reach the internet, and how (the desktop reports a local
// network; a platform layer or a test may say otherwise).
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();  // pixels, origin bottom left
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect r);
    // Orientation settings are kept for the game to read; the desktop window stays portrait.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation o);
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown, autorotateToLandscapeLeft, autorotateToLandscapeRight;
    static int sleepTimeout;
};

class Device {
public:
    static std::string Model();
    static void SetModel(std::string m);
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage l);
    // From a locale name such as "zh_CN.UTF-8"; zh_CN and zh_SG are simplified,
    // zh_TW and zh_HK traditional, plain zh Chinese.
    static SystemLanguage LanguageFromLocale(const std::string& locale);
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform p);
    static bool IsMobilePlatform();
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability r);

    // Raised by the platform layer; the low-memory notice can be raised on demand.
    static Event<bool>& FocusChanged();
    static Event<>& LowMemory();
    static void RaiseLowMemory() { LowMemory().Raise(); }

    // Bytes of memory the system could still give this process (MemAvailable of
    // /proc/meminfo on Linux), or the value set for tests; -1 when unknown.
    static long long FreeMemoryBytes();
    // A fixed answer for FreeMemoryBytes (tests, the low-memory key); -1 reads the system again.
    static void SetFreeMemoryBytesForTests(long long bytes);
};

class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static bool IsHeadless();
    static std::string PersistentDataPath();
    static bool IsFocused();
    static void SetFocused(bool f);  // raises Device::FocusChanged on a change
    static std::string Version();  // project(VERSION) of the build
    static std::string ProductName() { return "Gloam Kite"; }
};

} // namespace eng
