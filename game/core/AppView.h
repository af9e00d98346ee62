#pragma once
// AppView: the application manager and its modules (game/app/, the top floor) as
// the lower folders reach them, without including them. game/app installs the
// calls when the program starts; until then (a binary without game/app) every
// call behaves as if the manager were missing: nothing happens, false or null
// comes back. Main thread only.

#include "game/core/EventDelegate.h"
#include "game/core/JumpState.h"

#include "engine/scene/Event.h"

#include <cstdint>

#include <string>

namespace eng {
class Canvas;
class Transform;
} // namespace eng

class AppView {
public:
    using Callback = EventDelegate::Callback;

    // Plain function pointers, so that the table is set before any dynamic
    // initialiser could read it.
    struct Calls {
        bool (*hasManager)() = nullptr;
        void (*lightToDark)(float, Callback) = nullptr;  // VeskManager::LightToDark
        void (*darkToLight)(float, Callback) = nullptr;  // VeskManager::DarkToLight
        void (*stopDarkEffect)() = nullptr;              // VeskManager::StopDarkEffect
        eng::Canvas* (*rootCanvas)() = nullptr;          // VeskManager::RootCanvas
        float (*cameraSize)() = nullptr;                 // the manager's CameraAdaption::CameraSize, 0 without
        void (*showHideGameSceneMenu)() = nullptr;       // VeskManager::ShowHideGameSceneMenu
        void (*gotoLevelAsync)(const std::string&, JumpState) = nullptr;
        bool (*showSceneSwitchEffect)(float, bool, Callback) = nullptr;  // LogicModule's; false without one
        void (*androidExit)(const std::string&) = nullptr;               // LogicModule::AndroidExit
        void (*recordLevelData)() = nullptr;                             // LevelControlModule's
        eng::Transform* (*antiParent)() = nullptr;                       // VeskManager::antiParent
        int32_t (*mainScene)() = nullptr;                                // VeskManager::mainScene (a ScreenName)
        bool (*isReady)() = nullptr;                        // VeskManager::IsReady
        bool (*isLevelScene)(const std::string&) = nullptr;  // VeskManager::CheckIsLevelScene
        JumpState (*curJumpState)() = nullptr;              // LevelControlModule::CurJumpState
        std::string (*lastLevel)() = nullptr;               // the level control module's LastLevel
        bool (*hasLevelControl)() = nullptr;                // the level control module exists
        void (*changeBgm)(int audioId) = nullptr;           // VeskManager::ChangeBgm
    };
    static void Install(const Calls& calls) { installed = calls; }
    // What is installed now (tests put it back after replacing a call).
    static const Calls& Installed() { return installed; }

    // Screen width / height above this reads as a full (tall) display.
    static constexpr float fullDisplayAspectRatio = 1.86f;
    static bool IsFullDisplay();  // false while the screen has no height

    static bool HasManager() { return installed.hasManager && installed.hasManager(); }
    // False (and complete never called) without a manager.
    static bool LightToDark(float time, Callback complete);
    static bool DarkToLight(float time, Callback complete);
    static void StopDarkEffect();
    static eng::Canvas* RootCanvas();
    static float CameraSize();
    static void ShowHideGameSceneMenu();
    static void GotoLevelAsync(const std::string& level, JumpState jumpState);
    // False (and finish never called) without a logic module.
    static bool ShowSceneSwitchEffect(float duration, bool lightToDark, Callback finish);
    static void AndroidExit(const std::string& callName);
    static void RecordLevelData();
    // The protection layer of the interface root; nullptr without a manager.
    static eng::Transform* AntiParent();
    // The manager's main screen as a ScreenName value; 0 (None) without a manager.
    static int32_t MainScene();
    static bool IsReady();
    // Without the manager: every level but "Menu" and "Warning".
    static bool IsLevelScene(const std::string& level);
    static JumpState CurJumpState();  // newGame without the module
    static bool HasLevelControl();
    static std::string LastLevel();   // "" without the module
    static void ChangeBgm(int audioId);

    // The manager's level-loading event (raised with it, before the level is left),
    // for the folders below game/app: (the level being loaded).
    static inline eng::Event<const std::string&> On_LevelLoadingHandle;

private:
    static Calls installed;
};
