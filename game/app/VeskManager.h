#pragma once
// VeskManager: the single application manager, on the root object of the main
// scene "MainScene", alive for the whole run. It sets the device up, creates the
// dark modal and the camera fade, starts the screen manager and the modules,
// leads from the first screen to the main menu, loads levels one at a time, owns
// the global events, fronts the camera effects and plays the background music.
//
// Sections: designer fields; run-time state; static state and events; start-up
// and global operations (VeskManager.cpp); level loading (VeskManagerLevels.cpp);
// camera effects, fades and music (VeskManagerEffects.cpp).
//
// Start-up: creation (OnReadyAwake) stores the instance, decides the layout,
// fits camera and canvas, creates the dark modal and the camera fade, adopts the
// frame scheduler and runs Init (screen manager, dark modal, modules in list
// order). Before the first frame (OnStart) the camera effects are cleared, the
// first screen is shown and EnterMainScene plays a 1 s switch effect towards
// dark, after which the menu level loads.
//
// Levels: level N is the scene "Level" + N; the menu is the level "Menu". One
// load at a time: a request while one runs is refused silently (the jump state
// is still recorded). A level with no scene is refused with an error and leaves
// the manager idle where it is. Arrival is the engine's scene-loaded notice for
// a replacing scene whose name begins with "Level".
//
// Main thread only. Events may be subscribed from any thread; a raise calls the
// handlers registered when it began.

#include "game/audio/AudioId.h"
#include "game/core/AppView.h"
#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"
#include "game/core/JumpState.h"
#include "game/input/InputMode.h"
#include "game/ui/GUIControl.h"
#include "game/ui/ScreenName.h"

#include "engine/core/Math.h"
#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "gk/Version.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Camera;
class Canvas;
class CanvasScaler;
class Scene;
class SceneObject;
class Transform;
} // namespace eng

class BackColorEffect;
class BlinkEffect;
class BlurOptimized;
class CameraAdaption;
class CameraFade;
class DarkModal;
class DistortionEffect;
class FeatureEffect;
class FollowTarget;
class Lumivex_AAA_Blood_Hit;
class Lumivex_Atmosphere_Rain_Pro;
class Lumivex_Atmosphere_Rain_Pro_Landscape;
class Lumivex_Distortion_Dream2;
class Lumivex_Drawing_Manga_Flash;
class Lumivex_Rain_RainFX;
class Lumivex_TV_Artefact;
class Lumivex_TV_Old_Movie;
class Lumivex_VHS_Tracking;
class ShakeEffect;
class VeskModule;

class VeskManager : public BaseObject {
public:
    using Callback = EventDelegate::Callback;

    // ---- designer fields (the main scene sets them) ----
    float devWidth = 1920;   // design size, pixels: canvas reference resolution and camera fit
    float devHeight = 1080;
    ScreenName firstScene = ScreenName::None;  // shown before the first frame
    ScreenName mainScene = ScreenName::None;   // shown when going back to the menu
    ScreenName gameScene = ScreenName::None;   // shown when a level scene has loaded
    bool isPortrait = true;                    // recomputed at creation
    bool supportICloud = true;
    bool showFPS = false;
    bool showDebug = true;                     // false silences the log's console echo
    bool fingerGestureEnable = false;
    eng::Ref<eng::SceneObject> leftRightMask;  // side masks, shown only on wide screens
    eng::Ref<CameraAdaption> cameraAdaption;
    eng::Ref<eng::CanvasScaler> canvasScaler;  // on the interface root canvas
    eng::Ref<eng::Transform> uiParent;         // parent of the camera fade
    eng::Ref<eng::Transform> antiParent;       // where the protection system puts its windows
    std::shared_ptr<const eng::Template> darkPrefab;
    std::shared_ptr<const eng::Template> camreaFadePrefab;
    eng::Ref<eng::Transform> sceneLayer;       // parent of full screens
    eng::Ref<eng::Transform> windowLayer;      // parent of windows and of the dark modal
    std::string sceneFolder = "Scenes";
    std::string windowFolder = "Windows";
    std::vector<GUIControl::ScreenCfg> sceneCfgs;
    std::vector<GUIControl::ScreenCfg> windowCfgs;
    std::vector<eng::Ref<VeskModule>> extraModules;  // initialised in this order

    // Camera effects (components on the main camera) and the music source.
    eng::Ref<BlinkEffect> blinkEffect;
    eng::Ref<DistortionEffect> distortionEffect;
    eng::Ref<ShakeEffect> shakeEffect;
    eng::Ref<FeatureEffect> featureEffect;
    eng::Ref<Lumivex_Drawing_Manga_Flash> mangaEffect;
    eng::Ref<Lumivex_Atmosphere_Rain_Pro> rainEffect;
    eng::Ref<Lumivex_Atmosphere_Rain_Pro_Landscape> rainLanscapeEffect;
    eng::Ref<Lumivex_Rain_RainFX> rainWindowEffect;
    eng::Ref<Lumivex_TV_Old_Movie> oldMovieEffect;
    eng::Ref<Lumivex_VHS_Tracking> flowerTVEffect;
    eng::Ref<Lumivex_Distortion_Dream2> waveEffect;
    eng::Ref<Lumivex_AAA_Blood_Hit> bloodEffect;
    eng::Ref<Lumivex_TV_Artefact> artefactEffect;
    eng::Ref<BlurOptimized> blurOptimizedEffect;
    eng::Ref<BackColorEffect> backColorEffect;
    eng::Ref<FollowTarget> camFollow;
    eng::Ref<eng::AudioSource> bgmSource;

    // ---- run-time state ----
    eng::Ref<DarkModal> darkModal;    // created at start-up from darkPrefab, or empty
    eng::Ref<CameraFade> camreaFade;  // created at start-up from camreaFadePrefab, or empty

    // ---- constants ----
    static constexpr const char* Version = GK_VERSION;  // project(VERSION) in CMakeLists.txt
    static constexpr float fullDisplayAspectRatio = AppView::fullDisplayAspectRatio;

    // ---- static state ----
    static VeskManager* Current() { return instance.Get(); }
    static bool IsReady() { return isReady; }
    static bool Inited() { return inited; }
    static ::InputMode InputMode() { return GlobalInputMode::Get(); }
    // A different value is stored and On_InputModeChange raised; the same changes nothing.
    static void InputMode(::InputMode mode);
    // Screen width / height (pixels) above 1.86: a very wide screen.
    static bool IsFullDisplay();
    // The track last asked for (ChangeBgm); None at start.
    static AudioId BgmId() { return bgmId; }

    // ---- global events ----
    static inline eng::Event<> On_InitedHandle;
    static inline eng::Event<const std::string&> On_LevelLoadingHandle;  // (level)
    static inline eng::Event<const std::string&> On_LevelLoadedHandle;   // (level)
    static inline eng::Event<const std::string&> On_LevelExitHandle;     // (level left; "" when none)
    static inline eng::Event<> On_BackMainHandle;
    static inline eng::Event<> On_iCloudDataChanged;
    static inline eng::Event<> On_ApplicationSuspendHandle;
    static inline eng::Event<> On_ApplicationResumeHandle;
    static inline eng::Event<> On_InputModeChange;
    static inline eng::Event<> On_OnCaptureStartHandle;
    static inline eng::Event<> On_OnCaptureHandle;
    static inline eng::Event<> On_OnCaptureEndHandle;
    static inline eng::Event<bool, bool> On_ShowTopCenterHandle;  // (show, useEffect)
    static inline eng::Event<bool, bool> On_ShowPhotoHandle;      // (show, useEffect)
    static inline eng::Event<> On_ShowGameSceneMenu;
    static inline eng::Event<> OnLowMemoryHandle;
    static inline eng::Event<> On_PauseHandle;   // nothing raises it
    static inline eng::Event<> On_ResumeHandle;  // nothing raises it

    // ---- global operations ----
    // The first call makes an object "FPS" with the frame-rate display (kept across
    // loads); later calls activate it again.
    static void ShowFPS();
    static void CloseFPS();
    static void ShowTopCenter(bool show) { ShowTopCenter(show, true); }
    // With useEffect plays the show or hide sound first; then On_ShowTopCenterHandle.
    static void ShowTopCenter(bool show, bool useEffect);
    static void ShowPhotoWindow(bool show, bool useEffect);
    static void ShowFavoriteWindow(bool show) { ShowPhotoWindow(show, true); }
    // On_OnCaptureStartHandle, then On_OnCaptureHandle (the logic module takes the picture).
    static void CaptureScreen();
    static void CaptureEnd();
    static void ShowHideGameSceneMenu();

    // The interface root canvas (the canvas scaler's), cached; nullptr when none.
    eng::Canvas* RootCanvas();
    // The camera the camera adaption fits; nullptr when none.
    eng::Camera* Camera() const;
    // The adapted orthographic half height once one was computed, else the main camera's.
    float CameraOrthographicSize() const;
    void PauseGame(bool /*canHandle*/) {}
    void ResumeGame(bool /*canHandle*/) {}
    // Message entry of the cloud store: raises On_iCloudDataChanged.
    void ICloudChangeHandle(const std::string& text);

    // ---- levels (VeskManagerLevels.cpp) ----
    // Records jumpState, then GotoLevel(level, false).
    void GotoLevel(const std::string& level, JumpState jumpState);
    // Records jumpState, then GotoLevel(level, true).
    void GotoLevelAsync(const std::string& level, JumpState jumpState);
    // The core request: refused while a load runs or when "Level" + level has no
    // scene; else the level-loading event, LevelExit(false) and the load, in
    // place of all loaded scenes (asynchronously with isAsync).
    void GotoLevel(const std::string& level, bool isAsync);
    // Back to the menu: LevelExit(false), the main screen, the menu level, On_BackMainHandle.
    void GotoMainScene();
    // A 1 s switch effect towards dark, then GotoMainScene.
    void EnterMainScene();
    // The same effect, then the level "Warning" (backMenu).
    void EnterWarningScene();
    // Empties the current level; with deleteLevel destroys the object "LevelObject";
    // then On_LevelExitHandle(level left).
    void LevelExit(bool deleteLevel);
    void LevelExit() { LevelExit(true); }
    const std::string& CurrentLevel() const { return currentLevel; }
    // The level being loaded; empty when idle.
    const std::string& LoadingLevel() const { return loadingLevel; }
    // The operation of the last asynchronous level load (kept after it completes).
    const std::shared_ptr<eng::AsyncOperation>& AsynLoad() const { return asynLoad; }
    // Stops all sounds and reloads the current level with continueGame.
    static void ReloadLevel();

    static std::string ExchangeLevelName(const std::string& level);
    // True unless name is "Menu" or "Warning" ("LevelMenu" / "LevelWarning" with isFullTitle).
    bool CheckIsLevelScene(const std::string& name) const;
    bool CheckIsLevelScene(const std::string& name, bool isFullTitle) const;
    bool CheckIsMenuScene(const std::string& name, bool isFullTitle) const;

    // Scene helpers: no load state, no events.
    void GotoScene(const std::string& sceneName);
    std::shared_ptr<eng::AsyncOperation> LoadLevelAsync(const std::string& level);
    void LoadLevelAdditive(const std::string& level);
    std::shared_ptr<eng::AsyncOperation> LoadLevelAdditiveAsync(const std::string& level);
    void UnloadLevel(const std::string& level);
    bool SetActiveLevel(const std::string& level);
    bool SetActiveScene(const std::string& sceneName);

    // ---- camera effects (VeskManagerEffects.cpp); each does nothing without its component ----
    void SetBlinkEffect(float value);  // openness, clamped to 0..1
    void OpenBlinkEffect();
    void CloseBlinkEffect();
    void InitBlinkEffect();
    void CamDistortionEffect();
    void OpenCamShakeEffect();
    void CloseCamShakeEffect();
    // Blur with the view input mask.
    void OpenCamBlurEffect();
    void CloseCamBlurEffect();
    void SetCamFeature(float interValue, float startCamSize, eng::Vector3 startCamPos);
    void SetCamFeatureTargetPos(eng::Vector2 targetPos);
    void SetCamFeatureSize(float size);
    float GetCamOriginalSize();
    eng::Vector3 GetCamOriginalPos();
    eng::Camera* GetCurMainCam();
    void InitFeatureEffect();
    void OpenCamMangaEffect();
    void CloseCamMangaEffect();
    void OpenCamArtefactEffect();
    void CloseCamArtefactEffect();
    void OpenOldMovieEffect();  // shown, top border 1, bottom border 0
    void SetOldMovieTopBorder(float value);
    void SetOldMovieBottomBorder(float value);
    void CloseOldMovieEffect();  // both borders 0, then hidden
    void OpenCamRainEffect();
    void CloseCamRainEffect();
    void OpenCamRainLandscapeEffect();
    void CloseCamRainLandscapeEffect();
    void OpenCamFlowerTVEffect();
    void CloseCamFlowerTVEffect();
    void OpenCamRainWindowEffect();
    void CloseCamRainWindowEffect();
    void OpenCamWaveEffect();
    void CloseCamWaveEffect();
    void OpenBloodEffect();
    void CloseBloodEffec();
    void OpenBackColorEffect(eng::Color targetColor, float duration);
    void CloseBackColorEffect();
    void CloseBackColorImmediately();
    // Follow target keeping the present distance to it.
    void OpenCamFollow(eng::SceneObject* target);
    void CloseCamFollow();
    // Every effect above but shake, distortion and close-up, in a fixed order.
    void CloseAllCamEffect();

    // ---- screen fades (seconds) ----
    // Without a camera fade these complete at once (with a warning), so that no
    // one waiting on a fade hangs.
    void DarkToLight(float time) { DarkToLight(time, {}); }
    void DarkToLight(float time, Callback complete);
    void LightToDark(float time) { LightToDark(time, {}); }
    // First LevelControlModule::StopBGM(time), then the fade.
    void LightToDark(float time, Callback complete);
    void StopDarkEffect();
    bool IsCameraFadeDark() const;

    // ---- music ----
    // Switches the music source to the track of bgmId (None ignored); the same
    // track goes on unchanged; another rises from 0.01 over Config::bgmFadeTime.
    void ChangeBgm(AudioId id);
    // Tweens the music volume to 0 over duration seconds.
    void StopBgm(float duration);
    void MuteBgm(bool mute);
    // The name of the music source's track; "" without one.
    std::string GetCurBgmClipName() const;

    // ---- engine steps ----
    void OnReadyAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    // Forgets the static state of a run (tests; a new world): instance, flags,
    // input mode, bgm id and the frame-rate object. Subscribers stay.
    static void ResetForTests();

private:
    void Init();
    void UpdateDarkModal();
    void OnWindowShowing();
    void OnWindowClosing();
    void OnWindowChange() {}
    void OnLowMemory();
    void OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode mode);
    void OnAsyncLoadDone(eng::AsyncOperation* op);
    void GotoWarningLevel();
    // Instantiates a start-up template under parent, named `name`, stretched over it.
    eng::SceneObject* CreateFromTemplate(const eng::Template& t, eng::Transform* parent, const std::string& name);
    void InstallMusicCalls();

    eng::Subscriptions whileAlive;  // from creation and Init until destroyed
    eng::Ref<eng::Canvas> mRootCanvas;
    std::string loadingLevel;
    std::string currentLevel;
    std::shared_ptr<eng::AsyncOperation> asynLoad;

    static inline eng::Ref<VeskManager> instance;
    static inline bool isReady = false;
    static inline bool inited = false;
    static inline eng::Ref<eng::SceneObject> fpsObject;
    static inline AudioId bgmId = AudioId::None;
};
