// Start-up, the global operations and the engine steps of the manager. Level
// loading is in VeskManagerLevels.cpp, the camera effects and the music in
// VeskManagerEffects.cpp.

#include "game/app/VeskManager.h"

#include "game/audio/AppMusic.h"
#include "game/audio/AudioSystem.h"
#include "game/app/LevelControlModule.h"
#include "game/app/LogicModule.h"
#include "game/core/VeskFrameManager.h"
#include "game/core/VeskModule.h"
#include "game/core/VeskTool.h"
#include "game/input/VeskInputManager.h"
#include "game/effects/BackColorEffect.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/BlurOptimized.h"
#include "game/effects/CameraAdaption.h"
#include "game/effects/CameraFade.h"
#include "game/effects/DistortionEffect.h"
#include "game/effects/FeatureEffect.h"
#include "game/effects/FollowTarget.h"
#include "game/effects/Lumivex_AAA_Blood_Hit.h"
#include "game/effects/Lumivex_Atmosphere_Rain_Pro.h"
#include "game/effects/Lumivex_Atmosphere_Rain_Pro_Landscape.h"
#include "game/effects/Lumivex_Distortion_Dream2.h"
#include "game/effects/Lumivex_Drawing_Manga_Flash.h"
#include "game/effects/Lumivex_Rain_RainFX.h"
#include "game/effects/Lumivex_TV_Artefact.h"
#include "game/effects/Lumivex_TV_Old_Movie.h"
#include "game/effects/Lumivex_VHS_Tracking.h"
#include "game/effects/ShakeEffect.h"
#include "game/tools/FPS.h"
#include "game/ui/DarkModal.h"
#include "game/ui/VeskWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

// Screen width / height; none while the screen has no height yet.
std::optional<float> ScreenRatio() {
    // The check keeps the division from running on a zero height. The casts make it a float
    // division: 1080 x 1920 gives 0.5625, where integers would give 0.
    const int h = eng::Screen::Height();
    if (h <= 0) return std::nullopt;
    return (float)eng::Screen::Width() / (float)h;
}

// The lower floors reach the manager and its modules through AppView.
const bool appViewInstalled = [] {
    // The initialiser runs during static initialisation, before any manager exists. So no entry
    // captures a pointer: each looks the manager or module up when called, and has a fallback for
    // the time before creation and after destruction.
    AppView::Install({
        .hasManager = [] { return VeskManager::Current() != nullptr; },
        .lightToDark = [](float t, AppView::Callback c) {
            // Without a manager the request is dropped and c never runs. That differs from a
            // manager without a camera fade, which completes at once.
            if (VeskManager* m = VeskManager::Current()) m->LightToDark(t, std::move(c));
        },
        .darkToLight = [](float t, AppView::Callback c) {
            if (VeskManager* m = VeskManager::Current()) m->DarkToLight(t, std::move(c));
        },
        .stopDarkEffect = [] {
            if (VeskManager* m = VeskManager::Current()) m->StopDarkEffect();
        },
        .rootCanvas = []() -> eng::Canvas* {
            VeskManager* m = VeskManager::Current();
            return m ? m->RootCanvas() : nullptr;
        },
        .cameraSize = [] {
            VeskManager* m = VeskManager::Current();
            // 0 stands for no size, when either the manager or its camera adaption is absent, so a
            // caller must not divide by it unchecked.
            CameraAdaption* a = m ? m->cameraAdaption.Get() : nullptr;
            return a ? a->CameraSize() : 0.0f;
        },
        .showHideGameSceneMenu = [] { VeskManager::ShowHideGameSceneMenu(); },
        .gotoLevelAsync = [](const std::string& level, JumpState jumpState) {
            if (VeskManager* m = VeskManager::Current()) m->GotoLevelAsync(level, jumpState);
        },
        .showSceneSwitchEffect = [](float duration, bool lightToDark, AppView::Callback finish) {
            LogicModule* logic = LogicModule::Instance();
            // False tells the caller that no logic module took the request and that finish will
            // not run.
            if (!logic) return false;
            logic->ShowSceneSwitchEffect(duration, lightToDark, std::move(finish));
            // True means only that the request was handed over. This overload passes strong as
            // false, so while another effect runs the module ignores the request and finish never
            // runs.
            return true;
        },
        .androidExit = [](const std::string& callName) { LogicModule::AndroidExit(callName); },
        .recordLevelData = [] {
            if (LevelControlModule* l = LevelControlModule::Instance()) l->RecordLevelData();
        },
        .antiParent = []() -> eng::Transform* {
            VeskManager* m = VeskManager::Current();
            return m ? m->antiParent.Get() : nullptr;
        },
        .mainScene = []() -> int32_t {
            VeskManager* m = VeskManager::Current();
            // The enum travels as a plain integer, so AppView callers must cast it back to
            // ScreenName. 0 is also the answer without a manager.
            return m ? (int32_t)m->mainScene : 0;
        },
        .isReady = [] { return VeskManager::IsReady(); },
        .isLevelScene = [](const std::string& level) {
            VeskManager* m = VeskManager::Current();
            // Without a manager every name counts as not being a level scene.
            return m && m->CheckIsLevelScene(level);
        },
        .curJumpState = [] { return LevelControlModule::CurJumpState(); },
        .lastLevel = []() -> std::string {
            LevelControlModule* l = LevelControlModule::Instance();
            return l ? l->LastLevel() : std::string();
        },
        .hasLevelControl = [] { return LevelControlModule::Instance() != nullptr; },
        .changeBgm = [](int id) {
            // The id is cast without a range check, so the caller must pass the integer value of a
            // real AudioId.
            if (VeskManager* m = VeskManager::Current()) m->ChangeBgm((AudioId)id);
        },
    });
    // The value itself carries nothing; it gives the constant something to hold so that its
    // initialiser performs the installation.
    return true;
}();

} // namespace

// ---- static state ------------------------------------------------------------------

void VeskManager::InputMode(::InputMode mode) {
    // Set reports whether the stored mode differed, and the event depends on that answer. Handlers
    // run after the new mode is stored, so they can read it back through InputMode().
    if (GlobalInputMode::Set(mode)) On_InputModeChange.Raise();
}

bool VeskManager::IsFullDisplay() { return AppView::IsFullDisplay(); }

void VeskManager::ResetForTests() {
    instance = nullptr;
    isReady = false;
    inited = false;
    GlobalInputMode::Reset();
    VeskInputManager::ResetForTests();
    // Only the reference is dropped; the object is not destroyed here. The next ShowFPS therefore
    // creates a new one.
    fpsObject = nullptr;
    bgmId = AudioId::None;
}

// ---- global operations -------------------------------------------------------------

void VeskManager::ShowFPS() {
    // An existing display is reused, so repeated calls never stack several of them.
    if (eng::SceneObject* o = fpsObject.Get()) {
        o->SetActive(true);
        return;
    }
    eng::SceneObject* o = eng::SceneObject::Create("FPS");
    o->AddComponent<FPS>();
    // Level loads replace all loaded scenes; without this the display would vanish with the first
    // one.
    eng::DontDestroyOnLoad(o);
    fpsObject = o;
}

void VeskManager::CloseFPS() {
    // Hides the object but keeps the reference, which lets ShowFPS bring the same one back. Does
    // nothing if it was never shown.
    if (eng::SceneObject* o = fpsObject.Get()) o->SetActive(false);
}

void VeskManager::ShowTopCenter(bool show, bool useEffect) {
    // The sound is optional, the event is not: with useEffect false the handlers are still called
    // and receive the flag, so they can skip their own animation.
    if (useEffect) AudioSystem::PlayAudioWith(show ? AudioId::UI_GameScene_ShowBtn : AudioId::UI_GameScene_HideBtn, 0);
    On_ShowTopCenterHandle.Raise(show, useEffect);
}

void VeskManager::ShowPhotoWindow(bool show, bool useEffect) { On_ShowPhotoHandle.Raise(show, useEffect); }

void VeskManager::CaptureScreen() {
    // The start handlers finish before the capture handlers begin, so anything prepared for the
    // picture belongs in the first event. The end event is not raised here: the picture is taken
    // later by a routine, and CaptureEnd follows it.
    On_OnCaptureStartHandle.Raise();
    On_OnCaptureHandle.Raise();
}

void VeskManager::CaptureEnd() { On_OnCaptureEndHandle.Raise(); }

void VeskManager::ShowHideGameSceneMenu() { On_ShowGameSceneMenu.Raise(); }

eng::Canvas* VeskManager::RootCanvas() {
    // Looked up on first use. A failed lookup leaves the cache empty, so a later call tries again,
    // for example once the canvas scaler has been set.
    if (!mRootCanvas)
        if (eng::CanvasScaler* s = canvasScaler.Get()) mRootCanvas = s->GetComponent<eng::Canvas>();
    return mRootCanvas.Get();
}

eng::Camera* VeskManager::Camera() const {
    CameraAdaption* a = cameraAdaption.Get();
    return a ? a->thisCamera.Get() : nullptr;
}

float VeskManager::CameraOrthographicSize() const {
    // The adaption's size counts only after it has computed one; until then the main camera's own
    // value is used. With neither available the result is 0.
    if (CameraAdaption* a = cameraAdaption.Get(); a && a->IsInit()) return a->CameraSize();
    eng::Camera* main = eng::Camera::Main();
    return main ? main->orthographicSize : 0.0f;
}

void VeskManager::ICloudChangeHandle(const std::string& /*text*/) { On_iCloudDataChanged.Raise(); }

// ---- creation ----------------------------------------------------------------------

void VeskManager::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    // Two managers do not stop the run. The warning comes before the assignment below, while the
    // older one can still be told apart.
    if (VeskManager* other = instance.Get(); other && other != this)
        eng::Log::Warning("A second VeskManager woke; the newer one takes over", this);
    // Set ahead of the remaining steps because the AppView entries, the blur handler and the music
    // calls all reach the manager through this reference, and modules started by Init may already
    // use them.
    instance = this;
    isReady = true;

    // showDebug can only silence the console; a run that chose quiet stays quiet
    if (!showDebug) eng::Log::SetConsole(false);
    eng::Input::SetMultiTouchEnabled(false);
    eng::Application::SetTargetFrameRate(60);

    if (const auto ratio = ScreenRatio()) {
        // Below 5:8 counts as portrait. 1080 x 1920 gives 0.5625: portrait, masks hidden. 1920 x
        // 1080 gives about 1.78: landscape, masks shown. 800 x 1280 is exactly 0.625 and so falls
        // on the landscape side. The two tests must stay exact opposites, and must run before the
        // camera fit below, which reads isPortrait.
        isPortrait = *ratio < 0.625f;
        if (eng::SceneObject* mask = leftRightMask.Get()) mask->SetActive(*ratio >= 0.625f);
    } else {
        eng::Log::Warning("The screen has no height yet; keeping the layout the scene set", this);
    }

    // The adaption gets its layout and design size first; AutoRotationSetting comes last so that
    // it sees these values and not the component's earlier ones.
    if (CameraAdaption* a = cameraAdaption.Get()) {
        a->adaptByPortrait = isPortrait;
        a->devWidth = devWidth;
        a->devHeight = devHeight;
        a->AutoRotationSetting();
    }
    // The canvas takes the same design size as the camera adaption, so interface and scene are
    // laid out against one reference. Change devWidth and devHeight, not just one of the two
    // users.
    if (eng::CanvasScaler* s = canvasScaler.Get()) {
        s->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        s->referenceResolution = {devWidth, devHeight};
        s->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        s->matchWidthOrHeight = 1;
    }

    // This object must outlive level loads, which replace every loaded scene. What is parented
    // below it stays alive with it.
    eng::DontDestroyOnLoad(GetObject());

    // The overlay is optional: without a template darkModal stays empty, and the methods that use
    // it return early. It must exist before Init, whose UpdateDarkModal call sets its first state.
    if (darkPrefab) {
        if (eng::SceneObject* o = CreateFromTemplate(*darkPrefab, windowLayer.Get(), "DarkModal")) {
            darkModal = o->GetComponent<DarkModal>();
            if (!darkModal) eng::Log::Warning("The dark-modal template has no DarkModal component", this);
        }
    }
    if (camreaFadePrefab) {
        // The fade hangs under uiParent, not under windowLayer like the dark modal. If the
        // template lacks the component, the object stays but camreaFade is empty, just as if there
        // were no template.
        if (eng::SceneObject* o = CreateFromTemplate(*camreaFadePrefab, uiParent.Get(), "CameraFade")) {
            camreaFade = o->GetComponent<CameraFade>();
            if (!camreaFade) eng::Log::Warning("The camera-fade template has no CameraFade component", this);
        }
    } else {
        eng::Log::Warning("No camera-fade template: screen fades will complete at once", this);
    }
    // the overlay blurs the picture through the facade; it opens the input mask itself
    DarkModal::SetCamBlurHandler([](bool on) {
        VeskManager* m = Current();
        BlurOptimized* blur = m ? m->blurOptimizedEffect.Get() : nullptr;
        if (!blur) return;
        if (on) blur->OpenEffect();
        else blur->CloseEffect();
    });

    // As a child of the persistent root, the frame scheduler also survives level loads.
    if (VeskFrameManager* frames = VeskFrameManager::Instance()) frames->GetObject()->SetParent(GetObject());

    if (showFPS) ShowFPS();
    if (fingerGestureEnable) VeskInputManager::Init();
    // Paired with the Remove in OnDestroy; without that the device event would go on calling a
    // destroyed manager.
    eng::Device::LowMemory().Add(ENG_BIND(OnLowMemory));
    InstallMusicCalls();

    // Comes last because it starts the modules, which may rely on everything set up above: the
    // instance, the overlay, the fade and the music calls.
    Init();
}

eng::SceneObject* VeskManager::CreateFromTemplate(const eng::Template& t, eng::Transform* parent, const std::string& name) {
    // A null parent is allowed and leaves the new object without one.
    eng::SceneObject* o = VeskTool::Instance(t, parent ? parent->GetObject() : nullptr);
    if (!o) return nullptr;
    o->SetName(name);
    // Done after parenting, since the offsets are relative to the parent's rectangle; clearing
    // them is what stretches the object over it.
    VeskTool::ResetRectTransformOffset(o->GetTransform());
    return o;
}

void VeskManager::InstallMusicCalls() {
    // The entries are positional: track id, stop, clip name, change for a level. Keep this order
    // in step with the AppMusic declaration. Calls made without a manager or level module do
    // nothing, and the clip name is then empty.
    AppMusic::Install({
        [] { return BgmId(); },
        [](float duration) {
            if (VeskManager* m = Current()) m->StopBgm(duration);
        },
        [] {
            VeskManager* m = Current();
            return m ? m->GetCurBgmClipName() : std::string();
        },
        [](const std::string& level) {
            if (LevelControlModule* l = LevelControlModule::Instance()) l->ChangeLevelBgm(level);
        },
    });
}

void VeskManager::Init() {
    // Set before the event, so handlers already see Inited() as true. They run before
    // GUIControl::Init, however, so a handler must not open screens yet; modules, started at the
    // end, can.
    inited = true;
    On_InitedHandle.Raise();

    GUIControl::ScreenProperty property;
    property.sceneCfgs = sceneCfgs;
    property.windowCfgs = windowCfgs;
    // A layer that is not set leaves its parent in the property at the default value.
    if (eng::Transform* t = sceneLayer.Get()) property.sceneLayerParent = t->GetObject();
    if (eng::Transform* t = windowLayer.Get()) property.windowLayerParent = t->GetObject();
    property.sceneFolder = sceneFolder;
    property.windowFolder = windowFolder;
    GUIControl::Init(std::move(property));
    // These three subscriptions have their counterparts in OnDestroy; one added here needs a
    // Remove there as well.
    GUIControl::On_WindowChangeHandle.Add(ENG_BIND(OnWindowChange));
    GUIControl::On_WindowShowingHandle.Add(ENG_BIND(OnWindowShowing));
    GUIControl::On_WindowClosingHandle.Add(ENG_BIND(OnWindowClosing));

    // The window events report only later changes, so the overlay is matched once to whatever
    // window is current now.
    UpdateDarkModal();

    // The order of the list is the order of initialisation, so a module may depend on those before
    // it. An empty entry is skipped with its index in the warning, and the rest still start.
    for (size_t i = 0; i < extraModules.size(); ++i) {
        VeskModule* m = extraModules[i].Get();
        if (!m) {
            eng::Log::Warning("extraModules[" + std::to_string(i) + "] is missing; skipped", this);
            continue;
        }
        m->Init();
    }
}

void VeskManager::UpdateDarkModal() {
    DarkModal* dark = darkModal.Get();
    if (!dark) return;
    // The overlay follows the current window alone: a modal one is handed to Show, while a plain
    // window or none at all closes it.
    VeskWindow* window = GUIControl::CurrentWindow();
    if (window && window->modal) dark->Show(window);
    else dark->Close();
}

void VeskManager::OnWindowShowing() {
    if (DarkModal* dark = darkModal.Get()) dark->OnWindowShowing();
}

void VeskManager::OnWindowClosing() {
    if (DarkModal* dark = darkModal.Get()) dark->OnWindowClosing();
}

// ---- engine steps ------------------------------------------------------------------

void VeskManager::OnStart() {
    BaseObject::OnStart();
    // The level module prepares the scene before any screen appears. The first screen must be up
    // before EnterMainScene, whose switch effect then darkens it on the way to the menu.
    if (LevelControlModule* l = LevelControlModule::Instance()) l->InitScene();
    GUIControl::ChangeSceneUI(firstScene);
    EnterMainScene();
}

void VeskManager::OnEnable() {
    BaseObject::OnEnable();
    // Remove in OnDisable has to build an equal delegate, so object, method and name must match in
    // both places. Pairing the two with enable and disable keeps a disabled manager from reacting
    // to loads.
    eng::SceneManager::SceneLoaded().Add(eng::Delegate<void(eng::Scene*, eng::LoadSceneMode)>(
        this, &VeskManager::OnSceneLoaded, "OnSceneLoaded"));
}

void VeskManager::OnDisable() {
    BaseObject::OnDisable();
    VeskInputManager::Destroy();
    eng::SceneManager::SceneLoaded().Remove(eng::Delegate<void(eng::Scene*, eng::LoadSceneMode)>(
        this, &VeskManager::OnSceneLoaded, "OnSceneLoaded"));
}

void VeskManager::OnDestroy() {
    BaseObject::OnDestroy();
    isReady = false;
    GUIControl::On_WindowChangeHandle.Remove(ENG_BIND(OnWindowChange));
    GUIControl::On_WindowShowingHandle.Remove(ENG_BIND(OnWindowShowing));
    GUIControl::On_WindowClosingHandle.Remove(ENG_BIND(OnWindowClosing));
    eng::Device::LowMemory().Remove(ENG_BIND(OnLowMemory));
    // If a newer manager has taken over, the music calls and the blur handler now belong to it,
    // and removing them here would cut it off. Only the manager still registered as the instance
    // clears them.
    if (instance.Get() == this) {
        AppMusic::Uninstall();
        DarkModal::SetCamBlurHandler({});
    }
}

void VeskManager::OnApplicationFocus(bool focus) {
    // Gaining focus counts as resuming, losing it as suspending.
    if (focus) On_ApplicationResumeHandle.Raise();
    else On_ApplicationSuspendHandle.Raise();
}

void VeskManager::OnLowMemory() {
    // Handlers go first so that they can drop their references; the unload that follows can then
    // free those assets too.
    OnLowMemoryHandle.Raise();
    eng::Resources::UnloadUnusedAssets();
}

ENG_REGISTER(VeskManager) {
    // The strings are the names under which members are looked up, so the main scene's data must
    // use the same spelling, including camreaFadePrefab and CloseBloodEffec. Renaming a member in
    // C++ is harmless while its string stays. darkModal and camreaFade are absent because start-up
    // creates them. Overloaded methods such as LevelExit are absent too; adding one would need a
    // cast to pick the overload.
    eng::Reg<VeskManager, BaseObject>("VeskManager")
        .Field("devWidth", &VeskManager::devWidth)
        .Field("devHeight", &VeskManager::devHeight)
        .Field("firstScene", &VeskManager::firstScene)
        .Field("mainScene", &VeskManager::mainScene)
        .Field("gameScene", &VeskManager::gameScene)
        .Field("isPortrait", &VeskManager::isPortrait)
        .Field("supportICloud", &VeskManager::supportICloud)
        .Field("showFPS", &VeskManager::showFPS)
        .Field("showDebug", &VeskManager::showDebug)
        .Field("fingerGestureEnable", &VeskManager::fingerGestureEnable)
        .Field("leftRightMask", &VeskManager::leftRightMask)
        .Field("cameraAdaption", &VeskManager::cameraAdaption)
        .Field("canvasScaler", &VeskManager::canvasScaler)
        .Field("uiParent", &VeskManager::uiParent)
        .Field("antiParent", &VeskManager::antiParent)
        .Field("darkPrefab", &VeskManager::darkPrefab)
        .Field("camreaFadePrefab", &VeskManager::camreaFadePrefab)
        .Field("sceneLayer", &VeskManager::sceneLayer)
        .Field("windowLayer", &VeskManager::windowLayer)
        .Field("sceneFolder", &VeskManager::sceneFolder)
        .Field("windowFolder", &VeskManager::windowFolder)
        .Field("sceneCfgs", &VeskManager::sceneCfgs)
        .Field("windowCfgs", &VeskManager::windowCfgs)
        .Field("extraModules", &VeskManager::extraModules)
        .Field("blinkEffect", &VeskManager::blinkEffect)
        .Field("distortionEffect", &VeskManager::distortionEffect)
        .Field("shakeEffect", &VeskManager::shakeEffect)
        .Field("featureEffect", &VeskManager::featureEffect)
        .Field("mangaEffect", &VeskManager::mangaEffect)
        .Field("rainEffect", &VeskManager::rainEffect)
        .Field("rainLanscapeEffect", &VeskManager::rainLanscapeEffect)
        .Field("rainWindowEffect", &VeskManager::rainWindowEffect)
        .Field("oldMovieEffect", &VeskManager::oldMovieEffect)
        .Field("flowerTVEffect", &VeskManager::flowerTVEffect)
        .Field("waveEffect", &VeskManager::waveEffect)
        .Field("bloodEffect", &VeskManager::bloodEffect)
        .Field("artefactEffect", &VeskManager::artefactEffect)
        .Field("blurOptimizedEffect", &VeskManager::blurOptimizedEffect)
        .Field("backColorEffect", &VeskManager::backColorEffect)
        .Field("camFollow", &VeskManager::camFollow)
        .Field("bgmSource", &VeskManager::bgmSource)
        .Method("GotoMainScene", &VeskManager::GotoMainScene)
        .Method("EnterMainScene", &VeskManager::EnterMainScene)
        .Method("EnterWarningScene", &VeskManager::EnterWarningScene)
        .Method("ICloudChangeHandle", &VeskManager::ICloudChangeHandle)
        .Method("SetBlinkEffect", &VeskManager::SetBlinkEffect)
        .Method("OpenBlinkEffect", &VeskManager::OpenBlinkEffect)
        .Method("CloseBlinkEffect", &VeskManager::CloseBlinkEffect)
        .Method("InitBlinkEffect", &VeskManager::InitBlinkEffect)
        .Method("CamDistortionEffect", &VeskManager::CamDistortionEffect)
        .Method("OpenCamShakeEffect", &VeskManager::OpenCamShakeEffect)
        .Method("CloseCamShakeEffect", &VeskManager::CloseCamShakeEffect)
        .Method("OpenCamBlurEffect", &VeskManager::OpenCamBlurEffect)
        .Method("CloseCamBlurEffect", &VeskManager::CloseCamBlurEffect)
        .Method("SetCamFeatureSize", &VeskManager::SetCamFeatureSize)
        .Method("InitFeatureEffect", &VeskManager::InitFeatureEffect)
        .Method("OpenCamMangaEffect", &VeskManager::OpenCamMangaEffect)
        .Method("CloseCamMangaEffect", &VeskManager::CloseCamMangaEffect)
        .Method("OpenCamArtefactEffect", &VeskManager::OpenCamArtefactEffect)
        .Method("CloseCamArtefactEffect", &VeskManager::CloseCamArtefactEffect)
        .Method("OpenOldMovieEffect", &VeskManager::OpenOldMovieEffect)
        .Method("SetOldMovieTopBorder", &VeskManager::SetOldMovieTopBorder)
        .Method("SetOldMovieBottomBorder", &VeskManager::SetOldMovieBottomBorder)
        .Method("CloseOldMovieEffect", &VeskManager::CloseOldMovieEffect)
        .Method("OpenCamRainEffect", &VeskManager::OpenCamRainEffect)
        .Method("CloseCamRainEffect", &VeskManager::CloseCamRainEffect)
        .Method("OpenCamRainLandscapeEffect", &VeskManager::OpenCamRainLandscapeEffect)
        .Method("CloseCamRainLandscapeEffect", &VeskManager::CloseCamRainLandscapeEffect)
        .Method("OpenCamFlowerTVEffect", &VeskManager::OpenCamFlowerTVEffect)
        .Method("CloseCamFlowerTVEffect", &VeskManager::CloseCamFlowerTVEffect)
        .Method("OpenCamRainWindowEffect", &VeskManager::OpenCamRainWindowEffect)
        .Method("CloseCamRainWindowEffect", &VeskManager::CloseCamRainWindowEffect)
        .Method("OpenCamWaveEffect", &VeskManager::OpenCamWaveEffect)
        .Method("CloseCamWaveEffect", &VeskManager::CloseCamWaveEffect)
        .Method("OpenBloodEffect", &VeskManager::OpenBloodEffect)
        .Method("CloseBloodEffec", &VeskManager::CloseBloodEffec)
        .Method("OpenBackColorEffect", &VeskManager::OpenBackColorEffect)
        .Method("CloseBackColorEffect", &VeskManager::CloseBackColorEffect)
        .Method("CloseBackColorImmediately", &VeskManager::CloseBackColorImmediately)
        .Method("OpenCamFollow", &VeskManager::OpenCamFollow)
        .Method("CloseCamFollow", &VeskManager::CloseCamFollow)
        .Method("CloseAllCamEffect", &VeskManager::CloseAllCamEffect)
        .Method("ChangeBgm", &VeskManager::ChangeBgm)
        .Method("StopBgm", &VeskManager::StopBgm)
        .Method("MuteBgm", &VeskManager::MuteBgm);
}
