#pragma once
// Shared pieces of the application-manager tests: a fixture that resets the
// run-wide state of the framework, writes a small main scene (manager, layers,
// modules, switch effect, fade and dark templates, music source) and level
// scenes into the temporary content folder, and a journal of the level events.

#include "game/audio/AppMusic.h"
#include "game/core/CaptureManager.h"
#include "game/app/LevelControlModule.h"
#include "game/app/LogicModule.h"
#include "game/app/VeskManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/DebugHelper.h"
#include "game/data/UserData.h"
#include "game/level/BlackboardData.h"
#include "game/ui/FontModule.h"
#include "game/ui/GUIControl.h"

#include "tests/support/EngineFixture.h"

#include "engine/device/Device.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

// Every run-wide value of the framework back to launch, as between two tests.
inline void ResetRunState() { eng::ResetRegistry::ResetAll(); }

// Records the manager's level events as "loading:X", "exit:X", "loaded:X", "back".
class LevelJournal {
public:
    LevelJournal() {
        VeskManager::On_LevelLoadingHandle.Add(loading);
        VeskManager::On_LevelExitHandle.Add(exit);
        VeskManager::On_LevelLoadedHandle.Add(loaded);
        VeskManager::On_BackMainHandle.Add(back);
    }
    ~LevelJournal() {
        VeskManager::On_LevelLoadingHandle.Remove(loading);
        VeskManager::On_LevelExitHandle.Remove(exit);
        VeskManager::On_LevelLoadedHandle.Remove(loaded);
        VeskManager::On_BackMainHandle.Remove(back);
    }
    LevelJournal(const LevelJournal&) = delete;
    LevelJournal& operator=(const LevelJournal&) = delete;

    std::vector<std::string> lines;

private:
    using LevelHandler = eng::Delegate<void(const std::string&)>;
    LevelHandler loading{[this](const std::string& l) { lines.push_back("loading:" + l); }, this};
    LevelHandler exit{[this](const std::string& l) { lines.push_back("exit:" + l); }, &lines};
    LevelHandler loaded{[this](const std::string& l) { lines.push_back("loaded:" + l); }, &exit};
    eng::Delegate<void()> back{[this] { lines.push_back("back"); }, &loaded};
};

struct MainSceneOptions {
    bool cameraFade = true;   // the camera-fade template is set
    bool darkModal = true;    // the dark-modal template is set
    bool switchEffect = true; // the logic module has its switch effect
    std::string extraModules; // more module refs, e.g. R"(, {"ref": 90})"
    std::string extraObjects; // more root children of the manager object, e.g. R"(, {...})"
};

class AppTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        ResetRunState();
        eng::Screen::SetSize(1080, 1920);
        EngineTest::SetUp();
        WriteStandardContent();
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& l : log.Lines()) std::printf("  log[%d] %s\n", (int)l.type, l.text.c_str());
        world.reset();
        ResetRunState();
        eng::Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }

    // Screen templates Scenes/Menu and Scenes/Game, window Windows/Option (modal) and
    // Windows/Photo, the fade and dark templates, the tables, and the level scenes
    // LevelMenu, LevelWorld (LevelObject, Hero, WrapContent), LevelA0, LevelB1, LevelB2,
    // LevelC0 and LevelWarning.
    void WriteStandardContent() {
        auto screen = [&](const std::string& path, const std::string& name, const std::string& type,
                          const std::string& screenName, const std::string& extra = "") {
            WriteContent("resources/" + path + ".template.json",
                         R"({"object": {"name": ")" + name +
                             R"(", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                "components": [{"type": ")" + type + R"(", "screenName": ")" + screenName + "\"" +
                             extra + "}]}}");
        };
        screen("Scenes/Menu", "Menu", "VeskScene", "Menu");
        screen("Scenes/Game", "Game", "GameScene", "Game");
        screen("Windows/Option", "Option", "VeskWindow", "Option");
        screen("Windows/Photo", "Photo", "VeskWindow", "Photo", R"(, "modal": false)");
        WriteContent("resources/Windows/DarkModal.template.json",
                     R"({"object": {"name": "Dark", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                         "active": false, "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}, {"type": "DarkModal"}]}})");
        WriteContent("resources/CameraFade.template.json",
                     R"({"object": {"name": "Fade", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                         "components": [{"type": "Image", "color": [0, 0, 0, 1]},
                                        {"type": "TweenAlpha", "enabled": false}, {"type": "CameraFade"}]}})");
        WriteContent("resources/Config/language.csv", "id,file,name\n1002,dialog_en,English\n");
        WriteContent("resources/Config/dialog_en.csv", "id,dialog\n1001,New Game\n");
        WriteLevel("Menu");
        WriteLevel("World", R"(, {"name": "Hero", "tag": "Hero", "transform": {"position": [0, 0, 0]}},
                               {"name": "Strip", "tag": "WrapContent", "components": [{"type": "WrapContentPropertyInfi"}]})");
        for (const char* l : {"A0", "B1", "B2", "C0", "Warning"})
            WriteLevel(l, R"(, {"name": "Hero", "tag": "Hero"})");
    }

    // scenes/Level<name>.scene.json: a root "LevelObject" with the given extra children.
    void WriteLevel(const std::string& name, const std::string& extraChildren = "") {
        WriteContent("scenes/Level" + name + ".scene.json",
                     R"({"objects": [{"name": "LevelObject", "components": [{"type": "LevelObject"}],
                                      "children": [{"name": "Panel)" +
                         name + R"("})" + extraChildren + "]}]}");
    }

    std::string MainSceneJson(const MainSceneOptions& o = {}) const {
        std::string manager = R"({"type": "VeskManager", "id": 2, "devWidth": 1080, "devHeight": 1920,
            "firstScene": "Menu", "mainScene": "Menu", "gameScene": "Game",
            "leftRightMask": {"ref": 5}, "cameraAdaption": {"ref": 61}, "canvasScaler": {"ref": 12},
            "sceneLayer": {"ref": 13}, "windowLayer": {"ref": 14}, "uiParent": {"ref": 15}, "antiParent": {"ref": 15},
            "sceneCfgs": [{"resourceName": "Menu", "screenName": "Menu"}, {"resourceName": "Game", "screenName": "Game"}],
            "windowCfgs": [{"resourceName": "Option", "screenName": "Option"}, {"resourceName": "Photo", "screenName": "Photo"}],
            "extraModules": [{"ref": 21}, {"ref": 22})" +
                              o.extraModules + R"(],
            "bgmSource": {"ref": 31}, "blurOptimizedEffect": {"ref": 62}, "blinkEffect": {"ref": 63},
            "shakeEffect": {"ref": 64}, "featureEffect": {"ref": 65}, "mangaEffect": {"ref": 66}, "rainEffect": {"ref": 67},
            "rainLanscapeEffect": {"ref": 68}, "rainWindowEffect": {"ref": 69}, "oldMovieEffect": {"ref": 70},
            "flowerTVEffect": {"ref": 71}, "waveEffect": {"ref": 72}, "bloodEffect": {"ref": 73},
            "artefactEffect": {"ref": 74}, "backColorEffect": {"ref": 75}, "camFollow": {"ref": 76},
            "distortionEffect": {"ref": 77})";
        if (o.cameraFade) manager += R"(, "camreaFadePrefab": "resources/CameraFade.template.json")";
        if (o.darkModal) manager += R"(, "darkPrefab": "resources/Windows/DarkModal.template.json")";
        manager += "}";
        const std::string logic = std::string(R"({"type": "LogicModule", "id": 22)") +
                                  (o.switchEffect ? R"(, "darkEffect": {"ref": 41}, "holeEffect": {"ref": 42})" : "") + "}";
        return R"({"objects": [{"id": 1, "name": "VeskManager", "components": [)" + manager + R"(],
            "children": [
              {"id": 5, "name": "SideMasks"},
              {"id": 60, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
               "components": [{"type": "Camera", "id": 59}, {"type": "CameraAdaption", "id": 61},
                              {"type": "BlurOptimized", "id": 62, "enabled": false},
                              {"type": "BlinkEffect", "id": 63, "enabled": false}, {"type": "ShakeEffect", "id": 64},
                              {"type": "FeatureEffect", "id": 65},
                              {"type": "Lumivex_Drawing_Manga_Flash", "id": 66, "enabled": false},
                              {"type": "Lumivex_Atmosphere_Rain_Pro", "id": 67, "enabled": false},
                              {"type": "Lumivex_Atmosphere_Rain_Pro_Landscape", "id": 68, "enabled": false},
                              {"type": "Lumivex_Rain_RainFX", "id": 69, "enabled": false},
                              {"type": "Lumivex_TV_Old_Movie", "id": 70, "enabled": false},
                              {"type": "Lumivex_VHS_Tracking", "id": 71, "enabled": false},
                              {"type": "Lumivex_Distortion_Dream2", "id": 72, "enabled": false},
                              {"type": "Lumivex_AAA_Blood_Hit", "id": 73},
                              {"type": "Lumivex_TV_Artefact", "id": 74, "enabled": false},
                              {"type": "BackColorEffect", "id": 75, "cam": {"ref": 59}},
                              {"type": "FollowTarget", "id": 76, "enabled": false},
                              {"type": "DistortionEffect", "id": 77}]},
              {"id": 11, "name": "UIRoot", "transform": {"type": "RectTransform"},
               "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "id": 12}],
               "children": [
                 {"id": 13, "name": "SceneLayer", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}},
                 {"id": 14, "name": "WindowLayer", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}},
                 {"id": 15, "name": "TopLayer", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}}]},
              {"name": "Modules", "components": [{"type": "LevelControlModule", "id": 21}, )" +
               logic + R"(]},
              {"name": "Effects", "components": [{"type": "DarkSwithEffect", "id": 41}]},
              {"name": "Hole", "components": [{"type": "TweenScale", "enabled": false, "tweenGroup": 1, "duration": 1},
                                              {"type": "VeskPlayTween", "id": 43, "tweenGroup": 1},
                                              {"type": "HoleEffect", "id": 42, "playTween": {"ref": 43}}]},
              {"name": "Bgm", "components": [{"type": "AudioSource", "id": 31, "playOnAwake": false}]},
              {"name": "AudioSystem", "components": [{"type": "AudioSystem"}]})" +
               o.extraObjects + "]}]}";
    }

    // Writes the main scene and loads it by name (as the executable does).
    void StartMainScene(const MainSceneOptions& o = {}) {
        WriteContent("scenes/MainScene.scene.json", MainSceneJson(o));
        ASSERT_TRUE(eng::SceneManager::LoadScene("MainScene"));
        ASSERT_NE(VeskManager::Current(), nullptr);
    }

    // Steps until pred holds (checked after each frame); false when maxFrames ran out.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (pred()) return true;
        }
        return false;
    }
    // Runs the start-up until the menu level has arrived and the fade-in is done.
    void RunStartup() {
        ASSERT_TRUE(StepUntil([] { return VeskManager::Current() && VeskManager::Current()->CurrentLevel() == "Menu"; }));
        Step(70);
    }
    VeskManager& Manager() { return *VeskManager::Current(); }
};

// A headless world over the shipped content, the run-wide state reset before and after.
class ShippedContentTest : public gktest::EngineTest {
protected:
    eng::WorldConfig Config() override {
        eng::WorldConfig c = EngineTest::Config();
        c.contentRoot = (gktest::SourceDir() / "content").string();
        return c;
    }
    // No reset before the test: the previous one's TearDown did it, and a fixture may
    // already have set the screen size that a reset would undo.
    void SetUp() override { EngineTest::SetUp(); }
    void TearDown() override {
        world.reset();
        ResetRunState();
        EngineTest::TearDown();
    }
};

} // namespace apptest
