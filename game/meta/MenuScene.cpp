#include "game/meta/MenuScene.h"

#include "game/core/AppView.h"
#include "game/data/Config.h"
#include "game/data/UserData.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/Button.h"

void MenuScene::OnStart() {
    VeskScene::OnStart();
    Wire(true);
}

void MenuScene::OnDestroy() {
    VeskScene::OnDestroy();
    Wire(false);
}

void MenuScene::Wire(bool on) {
    auto hook = [on](const eng::Ref<eng::Button>& button, eng::Action action) {
        eng::Button* b = button.Get();
        if (!b) return;
        if (on) b->onClick.Add(action);
        else b->onClick.Remove(action);
    };
    hook(newGameButton, ENG_BIND(ClickNewGame));
    hook(optionButton, ENG_BIND(ClickOption));
    hook(exitButton, ENG_BIND(ClickExit));
}

void MenuScene::ClickNewGame() {
    if (!AppView::ShowSceneSwitchEffect(1, true, ENG_BIND(StartNewGame))) {
        eng::Log::Warning("MenuScene: no logic module; starting the new game at once", this);
        StartNewGame();
    }
}

void MenuScene::StartNewGame() {
    if (!AppView::HasManager()) return;
    UserData::DeleteGameData();
    UserData::SetHasGameData(true);
    AppView::GotoLevelAsync(std::string(Config::FIRST_LEVEL), JumpState::newGame);
}

void MenuScene::ClickOption() { GUIControl::OpenWindow(ScreenName::Option); }

void MenuScene::ClickExit() { AppView::AndroidExit("ExitGame"); }

ENG_REGISTER(MenuScene) {
    eng::Reg<MenuScene, VeskScene>("MenuScene")
        .Field("newGameButton", &MenuScene::newGameButton)
        .Field("optionButton", &MenuScene::optionButton)
        .Field("exitButton", &MenuScene::exitButton)
        .Method("ClickNewGame", &MenuScene::ClickNewGame)
        .Method("StartNewGame", &MenuScene::StartNewGame)
        .Method("ClickOption", &MenuScene::ClickOption)
        .Method("ClickExit", &MenuScene::ClickExit);
}
