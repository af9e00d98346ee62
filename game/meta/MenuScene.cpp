/*
 * Connects the menu buttons to saved data and level loading. Starting and continuing each pass
 * their second step as a callback to a scene switch effect, and run it directly when the effect is
 * refused. The continue path carries its level between the two steps in continueLevel.
 */
#include "game/meta/MenuScene.h"

#include "game/core/AppView.h"
#include "game/data/Config.h"
#include "game/data/UserData.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

void MenuScene::ClickStartGame() {
    // A false result means the callback has to be run here, or the click would lead nowhere.
    if (!AppView::ShowSceneSwitchEffect(1, true, ENG_BIND(StartNewGame))) {
        eng::Log::Warning("MenuScene: no logic module; starting the new game at once", this);
        StartNewGame();
    }
}

void MenuScene::StartNewGame() {
    // Checked before anything is deleted, so the saved game is kept when there is no manager to
    // load a level.
    if (!AppView::HasManager()) return;
    UserData::DeleteGameData();
    // Set after the deletion, which could otherwise clear it; OnShowIng reads this flag to decide
    // on the continue button.
    UserData::SetHasGameData(true);
    AppView::GotoLevelAsync(std::string(Config::FIRST_LEVEL), JumpState::newGame);
}

void MenuScene::ClickContinueGame() {
    // Must be filled before the effect starts, because ContinueGame takes no argument and reads
    // the level from this field.
    continueLevel = UserData::GetSaveLevel();
    if (!AppView::ShowSceneSwitchEffect(1, true, ENG_BIND(ContinueGame))) {
        eng::Log::Warning("MenuScene: no logic module; continuing at once", this);
        ContinueGame();
    }
}

void MenuScene::ContinueGame() { AppView::GotoLevelAsync(continueLevel, JumpState::continueGame); }

void MenuScene::OnShowIng(const Args& arg) {
    VeskScene::OnShowIng(arg);
    // Read again at each showing, so the button follows changes to the saved data made since the
    // last one.
    if (eng::SceneObject* b = continueButton.Get()) b->SetActive(UserData::HasGameData());
}

void MenuScene::ClickOption() { GUIControl::OpenWindow(ScreenName::Option); }

void MenuScene::ClickExit() { AppView::AndroidExit("ExitGame"); }

ENG_REGISTER(MenuScene) {
    eng::Reg<MenuScene, VeskScene>("MenuScene")
        .Field("continueButton", &MenuScene::continueButton)
        .Method("ClickStartGame", &MenuScene::ClickStartGame)
        .Method("StartNewGame", &MenuScene::StartNewGame)
        .Method("ClickContinueGame", &MenuScene::ClickContinueGame)
        .Method("ContinueGame", &MenuScene::ContinueGame)
        .Method("ClickOption", &MenuScene::ClickOption)
        .Method("ClickExit", &MenuScene::ClickExit);
}
