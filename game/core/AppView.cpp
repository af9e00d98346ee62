/*
 * Forwards calls through one table of function pointers and supplies a fallback wherever an entry
 * is null. Each entry is tested by itself, so a partly filled table works. Install replaces the
 * whole table, so entries left out of the new one fall back to null.
 */
#include "game/core/AppView.h"

#include "engine/device/Device.h"

#include <utility>

// Constant-initialised: no dynamic initialiser can see it unset after an Install.
AppView::Calls AppView::installed{};

bool AppView::IsFullDisplay() {
    const int h = eng::Screen::Height();
    // The height test comes first to prevent a division by zero. 1920 × 1080 gives about 1.78 and
    // is not full; 2340 × 1080 gives about 2.17 and is.
    return h > 0 && (float)eng::Screen::Width() / (float)h > fullDisplayAspectRatio;
}

bool AppView::LightToDark(float time, Callback complete) {
    // An installed entry does not mean that the manager exists, so both are tested. On false the
    // callback is dropped unrun, and a caller waiting for it has to carry on by itself.
    if (!HasManager() || !installed.lightToDark) return false;
    installed.lightToDark(time, std::move(complete));
    return true;
}

bool AppView::DarkToLight(float time, Callback complete) {
    if (!HasManager() || !installed.darkToLight) return false;
    installed.darkToLight(time, std::move(complete));
    return true;
}

void AppView::StopDarkEffect() {
    // Tests the entry but not HasManager, so the installed function itself has to cope with an
    // absent manager.
    if (installed.stopDarkEffect) installed.stopDarkEffect();
}

eng::Canvas* AppView::RootCanvas() { return installed.rootCanvas ? installed.rootCanvas() : nullptr; }

float AppView::CameraSize() { return installed.cameraSize ? installed.cameraSize() : 0.0f; }

void AppView::ShowHideGameSceneMenu() {
    if (installed.showHideGameSceneMenu) installed.showHideGameSceneMenu();
}

void AppView::GotoLevelAsync(const std::string& level, JumpState jumpState) {
    if (installed.gotoLevelAsync) installed.gotoLevelAsync(level, jumpState);
}

bool AppView::ShowSceneSwitchEffect(float duration, bool lightToDark, Callback finish) {
    // The && keeps finish from being moved when there is no entry; otherwise the result is the
    // installed function's own.
    return installed.showSceneSwitchEffect && installed.showSceneSwitchEffect(duration, lightToDark, std::move(finish));
}

void AppView::AndroidExit(const std::string& callName) {
    if (installed.androidExit) installed.androidExit(callName);
}

void AppView::RecordLevelData() {
    if (installed.recordLevelData) installed.recordLevelData();
}

eng::Transform* AppView::AntiParent() { return installed.antiParent ? installed.antiParent() : nullptr; }

int32_t AppView::MainScene() { return installed.mainScene ? installed.mainScene() : 0; }
bool AppView::IsReady() { return installed.isReady && installed.isReady(); }

bool AppView::IsLevelScene(const std::string& level) {
    if (installed.isLevelScene && HasManager()) return installed.isLevelScene(level);
    // An exact, case-sensitive comparison: any other string, even an empty one, counts as a level.
    return level != "Menu" && level != "Warning";
}

// The fallback is a regular state, so callers that must tell the cases apart need HasLevelControl.
JumpState AppView::CurJumpState() { return installed.curJumpState ? installed.curJumpState() : JumpState::newGame; }

bool AppView::HasLevelControl() { return installed.hasLevelControl && installed.hasLevelControl(); }

std::string AppView::LastLevel() { return installed.lastLevel ? installed.lastLevel() : std::string(); }

void AppView::ChangeBgm(int audioId) {
    if (installed.changeBgm) installed.changeBgm(audioId);
}
