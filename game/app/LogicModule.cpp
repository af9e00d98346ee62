/*
 * Handles the back key, the screen transitions and the screenshots of the game. A capture passes
 * through three events: the start hides the interface, the capture itself runs a coroutine that
 * takes and saves the picture, and the end counts it and shows the interface again. captureRoutine
 * marks a capture in flight, and lastCaptureSaved carries its result to the end handler. Whatever
 * stops a capture early must still announce its end, or the interface would stay hidden.
 */
#include "game/app/LogicModule.h"

#include "game/audio/AudioSystem.h"
#include "game/core/CaptureManager.h"
#include "game/effects/VeskEffectManager.h"
#include "game/app/VeskManager.h"
#include "game/core/VeskTool.h"
#include "game/data/ConfigManager.h"
#include "game/data/FileControll.h"
#include "game/data/UserData.h"
#include "game/effects/DarkSwithEffect.h"
#include "game/effects/HoleEffect.h"
#include "game/meta/GameScene.h"
#include "game/protection/AntiAddictionSystem.h"
#include "game/ui/GUIControl.h"
#include "game/ui/VeskScene.h"
#include "game/ui/VeskWindow.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/NativeBridge.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reg.h"
#include "engine/render/ImageFile.h"
#include "engine/core/ResetRegistry.h"

// ---- initialisation and events ---------------------------------------------------

void LogicModule::OnInitHandle() {
    VeskModule::OnInitHandle();
    instance = this;
    UserData::Init();
    ConfigManager::Init();
    AntiAddictionSystem::StartSystemIfNecessary();
}

void LogicModule::OnEnable() {
    VeskModule::OnEnable();
    // Subscriptions collected in whileEnabled are dropped together by the Clear in OnDisable.
    whileEnabled.Add(VeskManager::On_OnCaptureStartHandle, ENG_BIND(OnCaptureStart));
    whileEnabled.Add(VeskManager::On_OnCaptureHandle, ENG_BIND(OnCapture));
    whileEnabled.Add(VeskManager::On_OnCaptureEndHandle, ENG_BIND(OnCaptureEnd));
}

void LogicModule::OnDisable() {
    VeskModule::OnDisable();
    // the capture events are not ours any more: abandoning must not reach OnCaptureEnd too
    whileEnabled.Clear();
    // a deactivation stops the capture routine before it could end the capture
    if (captureRoutine) AbandonCapture("the logic module was deactivated during a capture");
}

void LogicModule::OnDestroy() {
    VeskModule::OnDestroy();
    // Leaves the reference alone when a newer module has already replaced this one.
    if (instance.Get() == this) instance = nullptr;
}

// ---- back key --------------------------------------------------------------------

void LogicModule::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) BackKey();
}

void LogicModule::BackKey() {
    // An open window takes the key first, and the scene behind it does not see the same press.
    if (VeskWindow* window = GUIControl::CurrentWindow()) {
        window->BackScreen();
        return;
    }
    VeskScene* scene = GUIControl::CurrentScene();
    if (!scene) return;
    scene->BackScreen();
    // Looked up again after BackScreen, which may have changed the scene or opened a window. The
    // menu opens only if the game scene is still current with no window over it.
    if (GUIControl::CurrentSceneName() == ScreenName::Game && GUIControl::CurrentWindowList().empty())
        if (GameScene* game = GameScene::instance.Get()) game->ClickShowMenuBtn();
}

// ---- transitions -----------------------------------------------------------------

void LogicModule::ShowSceneSwitchEffect(float duration, bool lightToDark, bool strong, Callback finishHandle) {
    // A request that is not strong is dropped while another effect runs, and its finishHandle is
    // not called. Callers that wait for the callback need to pass strong.
    if (VeskEffectManager::IsRunning() && !strong) return;
    DarkSwithEffect* effect = darkEffect.Get();
    if (!effect) {
        // without the effect nobody would ever hear the switch is over
        eng::Log::Warning("ShowSceneSwitchEffect: no switch effect set; finishing at once", this);
        if (finishHandle) finishHandle();
        return;
    }
    // The effect reads its settings from its own fields, so they are filled in before Play starts
    // it.
    effect->effectDuration = duration;
    effect->toDark = lightToDark;
    VeskEffectManager::Play(effect, strong, std::move(finishHandle));
}

void LogicModule::ShowHoleEffect(bool isForward, bool strong, Callback finishHandle) {
    if (VeskEffectManager::IsRunning() && !strong) return;
    HoleEffect* effect = holeEffect.Get();
    if (!effect) {
        eng::Log::Warning("ShowHoleEffect: no hole effect set; finishing at once", this);
        if (finishHandle) finishHandle();
        return;
    }
    effect->isForward = isForward;
    VeskEffectManager::Play(effect, strong, std::move(finishHandle));
}

eng::Routine LogicModule::ShowEffectUntilLoaded(float duration) {
    // Asks for the manager and its load operation on each call, because either may be gone after a
    // frame's wait. A missing one counts as not loading.
    auto loading = [] {
        VeskManager* m = VeskManager::Current();
        return m && m->AsynLoad() && !m->AsynLoad()->IsDone();
    };
    // If the load is already over when the routine starts, the body is skipped and no fade begins
    // here. If it ends during the third frame, the check after that frame's wait starts the fade
    // once.
    while (loading()) {
        co_await nullptr;
        if (!loading()) {
            if (VeskManager* m = VeskManager::Current()) m->DarkToLight(duration);
            break;
        }
    }
    co_await nullptr;
}

void LogicModule::LevelEntered(float effectDuration) {
    // A coroutine needs an active object to run on, so an inactive module skips the fade.
    if (!GetObject() || !GetObject()->ActiveInHierarchy()) return;
    StartCoroutine(ShowEffectUntilLoaded(effectDuration));
}

// ---- captures --------------------------------------------------------------------

void LogicModule::OnCaptureStart() {
    VeskManager::ShowTopCenter(false, false);
    VeskManager::ShowPhotoWindow(false, false);
}

void LogicModule::OnCapture() { Capture(); }

// The handle alone may outlive its routine, so both the handle and the running state are checked.
bool LogicModule::IsCapturing() const { return captureRoutine && IsRoutineRunning(captureRoutine); }

void LogicModule::Capture() {
    // two captures in flight would both write the file of the same count
    if (IsCapturing()) {
        eng::Log::Info("Capture: a capture is still pending; this one is ignored", this);
        return;
    }
    if (!GetObject() || !GetObject()->ActiveInHierarchy()) {
        AbandonCapture("the logic module is inactive");
        return;
    }
    // Keeping the handle lets IsCapturing refuse a second request and lets OnDisable notice a
    // capture that was cut off.
    captureRoutine = StartCoroutine(CaptureOnce());
}

// The capture start hid the top bar: a capture that cannot run ends at once, without a
// picture and without counting, so that the bar comes back.
void LogicModule::AbandonCapture(const std::string& why) {
    eng::Log::Warning("Capture: " + why + "; the capture ends without a picture", this);
    captureRoutine = {};
    // Without a picture, the end handler must not raise the capture count.
    lastCaptureSaved = false;
    VeskManager::CaptureEnd();
    // an inactive module hears no end notice of its own
    VeskManager::ShowTopCenter(true, false);
    VeskManager::ShowPhotoWindow(true, false);
}

eng::Routine LogicModule::CaptureOnce() {
    // Gives the interface hidden by OnCaptureStart time to leave the screen before the picture is
    // taken.
    co_await eng::WaitForSeconds{0.3f};
    // Waits until the frame has been drawn, so the screenshot shows a complete picture.
    co_await eng::WaitForEndOfFrame{};
    const eng::Rect screen(0, 0, (float)eng::Screen::Width(), (float)eng::Screen::Height());
    std::string path;
    if (std::shared_ptr<const eng::Texture> picture = VeskTool::CaptureScreenshot(screen)) {
        CaptureManager::AddTexture(std::move(picture));
        // SaveImg takes the active texture from CaptureManager, so AddTexture must come first. An
        // empty path stands for a picture that was not saved.
        path = SaveImg();
    } else {
        eng::Log::Warning("Capture: there is no rendered picture to take", this);
    }
    // Set before CaptureEnd, because OnCaptureEnd reads it to decide whether to count the picture.
    lastCaptureSaved = !path.empty();
    // Cleared before the end is announced; while it is set, a deactivation would abandon a capture
    // that has already finished.
    captureRoutine = {};
    VeskManager::CaptureEnd();
}

// Encodes the active picture as an RGB PNG, without alpha, and writes it under the current count.
// Each failure returns an empty path, so the count does not advance and the next capture uses the
// same file name.
std::string LogicModule::SaveImg() {
    const std::shared_ptr<const eng::Texture>& picture = CaptureManager::ActiveTexture();
    if (!picture || picture->image.Empty()) return {};
    eng::Result<std::vector<uint8_t>> png = eng::ImageFile::EncodePng(picture->image, eng::ImageFile::PngChannels::Rgb);
    if (!png) {
        eng::Log::Warning("Capture: the picture could not be encoded: " + png.Error(), this);
        return {};
    }
    const std::string path = CurImagSavePath();
    if (!FileControll::WriteFile(path, *png)) return {};
    return path;
}

void LogicModule::OnCaptureEnd() {
    AudioSystem::PlayAudioWith(AudioId::UI_Capture_End, 0);
    // while the photo window is shown it takes the picture in and counts it itself
    if (lastCaptureSaved && !GUIControl::IsWindowShow(ScreenName::Photo)) AddCaptureCount();
    // Reset after use so that a later end notice without a new picture cannot count this one
    // twice.
    lastCaptureSaved = false;
    VeskManager::ShowTopCenter(true, false);
    VeskManager::ShowPhotoWindow(true, false);
}

std::string LogicModule::CurImagSavePath() {
    // Takes the count before it is raised: with a count of 7 the name ends in "_7.png", and
    // AddCaptureCount then makes the next one "_8.png".
    return CaptureSaveFolder() + "/gloamKite_" + std::to_string(CurCaptureCout()) + ".png";
}

std::string LogicModule::CaptureSaveFolder() {
    const std::string folder = FileControll::Join(eng::Application::PersistentDataPath(), "gloamKite");
    // Created on demand, so asking for a save path is enough to make sure that the folder has been
    // requested before the write.
    if (!FileControll::FolderExist(folder)) FileControll::CreateFolder(folder);
    return folder;
}

int LogicModule::CurCaptureCout() { return UserData::GetCaptureCount(); }

// Reads and writes the stored count in UserData instead of a copy here, so the numbering follows
// the saved data.
void LogicModule::AddCaptureCount() { UserData::UpdateCaptureCount(UserData::GetCaptureCount() + 1); }

void LogicModule::AndroidExit(const std::string& callName) { eng::NativeBridge::Current().Call(kNativeActivity, callName); }

ENG_REGISTER(LogicModule) {
    eng::ResetRegistry::Add("LogicModule", &LogicModule::ResetForTests);
    eng::Reg<LogicModule, VeskModule>("LogicModule")
        .Field("darkEffect", &LogicModule::darkEffect)
        .Field("holeEffect", &LogicModule::holeEffect)
        .Method("Capture", &LogicModule::Capture)
        .Method("LevelEntered", &LogicModule::LevelEntered);
}
