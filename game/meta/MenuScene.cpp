#include "game/meta/MenuScene.h"

#include "game/core/LogicModule.h"
#include "game/core/VeskManager.h"
#include "game/data/Config.h"
#include "game/data/UserData.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

void MenuScene::ClickStartGame() {
    LogicModule* logic = LogicModule::Instance();
    if (!logic) {
        eng::Log::Warning("MenuScene: no logic module; starting the new game at once", this);
        StartNewGame();
        return;
    }
    logic->ShowSceneSwitchEffect(1, true, ENG_BIND(StartNewGame));
}

void MenuScene::StartNewGame() {
    VeskManager* m = VeskManager::Current();
    if (!m) return;
    UserData::DeleteGameData();
    UserData::SetHasGameData(true);
    m->GotoLevelAsync(std::string(Config::FIRST_LEVEL), JumpState::newGame);
}

void MenuScene::ClickContinueGame() {
    continueLevel = UserData::GetSaveLevel();
    LogicModule* logic = LogicModule::Instance();
    if (!logic) {
        eng::Log::Warning("MenuScene: no logic module; continuing at once", this);
        ContinueGame();
        return;
    }
    logic->ShowSceneSwitchEffect(1, true, ENG_BIND(ContinueGame));
}

void MenuScene::ContinueGame() {
    if (VeskManager* m = VeskManager::Current()) m->GotoLevelAsync(continueLevel, JumpState::continueGame);
}

void MenuScene::OnShowIng(const Args& arg) {
    VeskScene::OnShowIng(arg);
    if (eng::SceneObject* b = continueButton.Get()) b->SetActive(UserData::HasGameData());
}

void MenuScene::ClickOption() { GUIControl::OpenWindow(ScreenName::Option); }

void MenuScene::ClickExit() { LogicModule::AndroidExit("ExitGame"); }

ENG_REGISTER(MenuScene) {
    eng::Reg<MenuScene, VeskScene>("MenuScene")
        .Method("ClickStartGame", &MenuScene::ClickStartGame)
        .Field("continueButton", &MenuScene::continueButton)
        .Method("StartNewGame", &MenuScene::StartNewGame)
        .Method("ClickContinueGame", &MenuScene::ClickContinueGame)
        .Method("ContinueGame", &MenuScene::ContinueGame)
        .Method("ClickOption", &MenuScene::ClickOption)
        .Method("ClickExit", &MenuScene::ClickExit);
}
