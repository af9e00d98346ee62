// The application manager's start-up, its global operations and events.

#include "AppTestSupport.h"

#include "game/audio/AudioSourceControll.h"
#include "game/audio/AudioSystem.h"
#include "game/effects/VeskEffectManager.h"
#include "game/core/VeskFrameManager.h"
#include "game/effects/CameraAdaption.h"
#include "game/effects/CameraFade.h"
#include "game/ui/DarkModal.h"
#include "game/ui/VeskScene.h"
#include "game/ui/VeskWindow.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/CanvasScaler.h"

using namespace eng;
using apptest::AppTest;
using apptest::LevelJournal;
using apptest::MainSceneOptions;

namespace {

// A module that writes its initialisation into a shared journal.
std::vector<std::string>& InitOrder() {
    // Built on the first call and kept for the whole process, so a test that compares the list has
    // to clear it first.
    static std::vector<std::string> lines;
    return lines;
}

// Stands in the module list like any other module and leaves its label in the journal when
// initialised, which makes the order of initialisation visible.
class RecordingModule : public VeskModule {
public:
    // Filled from the scene's JSON through the registered field, so that several instances can be
    // told apart.
    std::string label;
    void OnInitHandle() override {
        VeskModule::OnInitHandle();
        InitOrder().push_back(label);
    }
};

// A free function needs no kept delegate object: the test builds an equal Action again when it
// removes the handler.
void NoteInited() { InitOrder().push_back("inited"); }

} // namespace

// The scene JSON below refers to the module by this registered name, and "label" is the key that
// fills the field.
ENG_REGISTER(VeskManagerTestTypes) { eng::Reg<RecordingModule, VeskModule>("TestRecordingModule").Field("label", &RecordingModule::label); }

// ---- layout --------------------------------------------------------------------------

TEST_F(AppTest, LayoutFollowsTheScreenAspectAtCreation) {
    struct Case {
        int w, h;
        bool portrait;
    };
    // 0.5625 portrait; 0.75 wide; exactly 0.625 counts as wide
    for (Case c : {Case{1080, 1920, true}, Case{1536, 2048, false}, Case{1000, 1600, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The layout is chosen once, when the manager is created, so each case needs a new world
        // and a reset run state.
        MakeWorld();
        apptest::ResetRunState();
        // Has to come before the main scene starts; by the time the manager exists the layout is
        // already decided.
        Screen::SetSize(c.w, c.h);
        StartMainScene();
        EXPECT_EQ(Manager().isPortrait, c.portrait);
        // The side masks exist on wide screens alone. The design size checked below stays 1080 x
        // 1920 in both layouts.
        EXPECT_EQ(SceneObject::Find("VeskManager/SideMasks") != nullptr, !c.portrait);
        CameraAdaption* fit = Manager().cameraAdaption.Get();
        ASSERT_NE(fit, nullptr);
        EXPECT_EQ(fit->adaptByPortrait, c.portrait);
        EXPECT_EQ(fit->devWidth, 1080);
        EXPECT_TRUE(fit->IsInit());
        CanvasScaler* scaler = Manager().canvasScaler.Get();
        EXPECT_EQ(scaler->referenceResolution, Vector2(1080, 1920));
        EXPECT_EQ(scaler->matchWidthOrHeight, 1);
    }
}

TEST_F(AppTest, IsFullDisplayOnlyForScreensWiderThan186To100) {
    struct Case {
        int w, h;
        bool full;
    };
    // The width is compared with 1.86 times the height: 2340 / 1080 is about 2.17 and passes, 1920
    // / 1080 is about 1.78 and does not. Exactly 1.86 is not enough, and a height of zero gives
    // false.
    for (Case c : {Case{2340, 1080, true}, Case{1920, 1080, false}, Case{1080, 1920, false}, Case{1080, 2340, false},
                   Case{1860, 1000, false}, Case{1000, 0, false}}) {
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(VeskManager::IsFullDisplay(), c.full) << c.w << "x" << c.h;
    }
}

// ---- creation and Init ------------------------------------------------------------------

TEST_F(AppTest, CreationMakesTheManagerCurrentAndRunsInitWithModulesInListOrder) {
    InitOrder().clear();
    // Added before the scene starts, because Init runs during the start. The expected journal has
    // "inited" first, so the event is raised before the first recording module is initialised.
    VeskManager::On_InitedHandle.Add(Action(&NoteInited));
    MainSceneOptions o;
    // The references are in the opposite order to the declarations below, so following the
    // declaration order by mistake would fail the test. Module 93 is declared but has no
    // reference.
    o.extraModules = R"(, {"ref": 92}, {"ref": 91})";
    o.extraObjects = R"(, {"name": "More", "components": [{"type": "TestRecordingModule", "id": 91, "label": "first-declared"},
                                                         {"type": "TestRecordingModule", "id": 92, "label": "second-declared"},
                                                         {"type": "TestRecordingModule", "id": 93, "label": "not-listed"}]})";
    StartMainScene(o);
    VeskManager::On_InitedHandle.Remove(Action(&NoteInited));

    EXPECT_TRUE(VeskManager::IsReady());
    EXPECT_TRUE(VeskManager::Inited());
    // the list decides the order; a module outside the list is never initialised
    EXPECT_EQ(InitOrder(), (std::vector<std::string>{"inited", "second-declared", "first-declared"}));
    EXPECT_EQ(LogicModule::Instance(), Manager().extraModules[1].Get());
    EXPECT_TRUE(ConfigManager::IsInited());
    EXPECT_TRUE(log.Contains("StartSystemIfNecessary"));
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Input::MultiTouchEnabled());
}

TEST_F(AppTest, CreationBuildsTheDarkModalAndTheFadeAndAdoptsTheFrameScheduler) {
    StartMainScene();
    DarkModal* dark = Manager().darkModal.Get();
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->GetObject()->GetName(), "DarkModal");
    // As a child of the window layer the overlay is a sibling of the windows and can be placed
    // directly under one of them.
    EXPECT_EQ(dark->GetObject()->GetParent(), Manager().windowLayer->GetObject());
    CameraFade* fade = Manager().camreaFade.Get();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->GetObject()->GetName(), "CameraFade");
    EXPECT_EQ(fade->GetObject()->GetParent(), Manager().uiParent->GetObject());
    // Being under the manager's object, the scheduler is part of the tree that is kept across
    // scene loads.
    EXPECT_EQ(VeskFrameManager::Instance()->GetObject()->GetParent(), Manager().GetObject());
    // the manager's tree survives loads
    EXPECT_EQ(Manager().GetObject()->GetScene(), world->DontDestroyScene());
}

TEST_F(AppTest, AFirstScreenIsShownBeforeTheFirstFrameAndTheMenuOnlyAfterTheSwitchEffect) {
    LevelJournal journal;
    StartMainScene();
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::None);
    // The first step shows the menu screen and starts the switch effect; the level itself has not
    // been asked for yet.
    Step();
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::Menu);
    EXPECT_TRUE(VeskEffectManager::IsRunning());
    Step(55);  // the 1 s switch effect is still running
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(Manager().LoadingLevel().empty());
    // With the 55 steps before, up to 75 have passed, enough for an effect of 1 s at 60 steps a
    // second.
    ASSERT_TRUE(StepUntil([&] { return !journal.lines.empty(); }, 20));
    // GotoMainScene: the exit of no level, the menu request, its own exit, back to main
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"exit:", "loading:Menu", "exit:", "back"}));
    EXPECT_EQ(LevelControlModule::CurJumpState(), JumpState::backMenu);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 10));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LevelMenu");
    EXPECT_EQ(journal.lines.back(), "loaded:Menu");
    EXPECT_EQ(VeskManager::BgmId(), AudioId::Menu_Music);
    // the picture fades in once the load is done
    EXPECT_TRUE(Manager().IsCameraFadeDark());
    // Outlasts the fade-in, after which the fade's object is expected to be switched off and not
    // merely transparent.
    Step(70);
    EXPECT_FALSE(Manager().IsCameraFadeDark());
    EXPECT_FALSE(Manager().camreaFade->GetObject()->ActiveSelf());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(AppTest, WithoutTheCameraFadeTemplateTheFadesCompleteAtOnceAndTheMenuStillLoads) {
    MainSceneOptions o;
    o.cameraFade = false;
    StartMainScene(o);
    EXPECT_TRUE(log.Contains("No camera-fade template"));
    // The menu is requested when the switch effect reaches the dark, so a fade that never
    // completed would leave the game without a level.
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 10));
    EXPECT_TRUE(log.Contains("LightToDark: no camera fade; completing at once"));
    // and later switches are not dropped: the effect runner is idle again
    Step(3);
    EXPECT_FALSE(VeskEffectManager::IsRunning());
    Manager().GotoLevelAsync("World", JumpState::newGame);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 10));
}

TEST_F(AppTest, WithoutTheDarkModalTemplateWindowsStillOpen) {
    MainSceneOptions o;
    o.darkModal = false;
    StartMainScene(o);
    RunStartup();
    EXPECT_EQ(Manager().darkModal.Get(), nullptr);
    // Option is a modal window, so opening it is the case that would use the missing overlay.
    GUIControl::OpenWindow(ScreenName::Option);
    Step();
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Option));
}

TEST_F(AppTest, AModalWindowGetsTheDarkModalUnderItAndLosesItWhenClosed) {
    StartMainScene();
    RunStartup();
    DarkModal* dark = Manager().darkModal.Get();
    EXPECT_FALSE(dark->GetObject()->ActiveSelf());
    GUIControl::OpenWindow(ScreenName::Option);
    Step();
    EXPECT_TRUE(dark->GetObject()->ActiveSelf());
    EXPECT_TRUE(dark->IsDark());
    VeskWindow* option = GUIControl::CurrentWindow();
    ASSERT_NE(option, nullptr);
    // The overlay stands directly before the window among its siblings, so no other window can lie
    // between the two.
    EXPECT_EQ(dark->GetObject()->GetSiblingIndex() + 1, option->GetObject()->GetSiblingIndex());
    // a window that is not modal leaves the overlay alone
    GUIControl::CloseWindow(ScreenName::Option);
    // Closing fades the overlay out over some steps, so its state is read after a wait.
    Step(30);
    EXPECT_FALSE(dark->IsDark());
    GUIControl::OpenWindow(ScreenName::Photo);
    Step();
    EXPECT_FALSE(dark->IsDark());
}

// ---- global operations and events ---------------------------------------------------------

TEST_F(AppTest, InputModeStartsNormalAndRaisesOnlyOnAChange) {
    int raised = 0;
    Action note([&] { ++raised; });
    VeskManager::On_InputModeChange.Add(note);
    // No main scene is started here: the input mode can be read and set without a manager.
    EXPECT_EQ(VeskManager::InputMode(), InputMode::Normal);
    // Setting the mode that already holds raises nothing. The same is checked for Dialog below, so
    // the rule is not special to the starting mode.
    VeskManager::InputMode(InputMode::Normal);
    EXPECT_EQ(raised, 0);
    VeskManager::InputMode(InputMode::Dialog);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(VeskManager::InputMode(), InputMode::Dialog);
    VeskManager::InputMode(InputMode::Dialog);
    EXPECT_EQ(raised, 1);
    // The handler counts into a local variable, so it must not stay subscribed after the test.
    VeskManager::On_InputModeChange.Remove(note);
}

TEST_F(AppTest, CaptureScreenRaisesStartBeforeCaptureAndCaptureEndRaisesTheEnd) {
    std::vector<std::string> order;
    Action capture([&] { order.push_back("capture"); });
    Action end([&] { order.push_back("end"); });
    // the start event has no subscriber here
    VeskManager::On_OnCaptureHandle.Add(capture);
    VeskManager::On_OnCaptureEndHandle.Add(end);
    // Adds "capture" alone and shows that an event without subscribers is harmless. The second
    // call adds "start" and "capture", and CaptureEnd adds "end", which makes the four entries
    // expected.
    VeskManager::CaptureScreen();
    Action start([&] { order.push_back("start"); });
    VeskManager::On_OnCaptureStartHandle.Add(start);
    VeskManager::CaptureScreen();
    VeskManager::CaptureEnd();
    VeskManager::On_OnCaptureStartHandle.Remove(start);
    VeskManager::On_OnCaptureHandle.Remove(capture);
    VeskManager::On_OnCaptureEndHandle.Remove(end);
    EXPECT_EQ(order, (std::vector<std::string>{"capture", "start", "capture", "end"}));
}

TEST_F(AppTest, ShowTopCenterPlaysItsSoundOnlyWithTheEffect) {
    StartMainScene();
    AudioSystem* sounds = AudioSystem::Instance();
    ASSERT_NE(sounds, nullptr);
    const int show = (int)AudioId::UI_GameScene_ShowBtn, hide = (int)AudioId::UI_GameScene_HideBtn;
    // Both tables are indexed by the AudioId value. Sizing them by the hide sound covers both
    // entries as long as the show sound's value is not the higher one.
    sounds->audios.resize(hide + 1);
    sounds->audioParams.resize(hide + 1);
    sounds->audios[show] = *AudioClip::FromSamples("show", 1, 8000, std::vector<float>(8000, 0.1f));
    sounds->audios[hide] = *AudioClip::FromSamples("hide", 1, 8000, std::vector<float>(8000, 0.1f));
    std::vector<std::string> seen;
    // Writes the two flags as digits, so "11" means shown with the effect and "00" hidden without
    // it.
    Delegate<void(bool, bool)> note([&](bool s, bool e) { seen.push_back(std::to_string(s) + std::to_string(e)); });
    VeskManager::On_ShowTopCenterHandle.Add(note);

    // The effect flag is left out and defaults to true, as the "11" below confirms.
    VeskManager::ShowTopCenter(true);
    EXPECT_EQ(AudioSourceControll::Instance().GetAudioSources(AudioId::UI_GameScene_ShowBtn).size(), 1u);
    // Without the effect no sound source is made, yet the event is still raised.
    VeskManager::ShowTopCenter(false, false);
    EXPECT_TRUE(AudioSourceControll::Instance().GetAudioSources(AudioId::UI_GameScene_HideBtn).empty());
    VeskManager::On_ShowTopCenterHandle.Remove(note);
    EXPECT_EQ(seen, (std::vector<std::string>{"11", "00"}));
}

TEST_F(AppTest, ShowFPSMakesOneObjectAndReactivatesIt) {
    VeskManager::ShowFPS();
    SceneObject* fps = SceneObject::Find("FPS");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->GetScene(), world->DontDestroyScene());
    VeskManager::CloseFPS();
    EXPECT_FALSE(fps->ActiveSelf());
    // Has to find the object that CloseFPS switched off; the count below would be 2 if it made
    // another.
    VeskManager::ShowFPS();
    EXPECT_TRUE(fps->ActiveSelf());
    int count = 0;
    ForEachObject([&](SceneObject* o) { count += o->GetName() == "FPS"; return true; }, true);
    EXPECT_EQ(count, 1);
}

TEST_F(AppTest, LowMemoryAndFocusChangesAreRelayed) {
    StartMainScene();
    std::vector<std::string> seen;
    Action low([&] { seen.push_back("low"); });
    Action suspend([&] { seen.push_back("suspend"); });
    Action resume([&] { seen.push_back("resume"); });
    VeskManager::OnLowMemoryHandle.Add(low);
    VeskManager::On_ApplicationSuspendHandle.Add(suspend);
    VeskManager::On_ApplicationResumeHandle.Add(resume);
    Device::RaiseLowMemory();
    // Losing the focus is relayed as suspend and regaining it as resume.
    world->BroadcastFocus(false);
    world->BroadcastFocus(true);
    VeskManager::OnLowMemoryHandle.Remove(low);
    VeskManager::On_ApplicationSuspendHandle.Remove(suspend);
    VeskManager::On_ApplicationResumeHandle.Remove(resume);
    EXPECT_EQ(seen, (std::vector<std::string>{"low", "suspend", "resume"}));
}

TEST_F(AppTest, DestroyingTheManagerClearsIsReadyButNotInited) {
    StartMainScene();
    // Destroys within the call, so the flags can be checked without a step.
    DestroyImmediate(Manager().GetObject());
    EXPECT_FALSE(VeskManager::IsReady());
    // Inited records that an Init has run and stays true after the manager is gone. Code that
    // needs a living manager has to ask IsReady or Current.
    EXPECT_TRUE(VeskManager::Inited());
    EXPECT_EQ(VeskManager::Current(), nullptr);
}
