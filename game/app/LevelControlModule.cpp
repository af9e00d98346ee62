/*
 * Carries progress and shared state across a level change. OnLevelLoading runs first, while the
 * old level still exists: it saves the progress and then destroys the old objects. OnLevelLoaded
 * follows with the new level's name, updates the saved and static current level, and restores pass
 * count and scroll position according to the jump state. The handlers are attached to the
 * application's events only while the module is enabled.
 */
#include "game/app/LevelControlModule.h"

#include "game/audio/AudioSystem.h"
#include "game/app/LogicModule.h"
#include "game/app/VeskManager.h"
#include "game/data/Config.h"
#include "game/data/UserData.h"
#include "game/level/BlackboardData.h"
#include "game/level/StreamerParent.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/meta/GameScene.h"
#include "game/ui/GUIControl.h"
#include "game/ui/TipTextUI.h"

#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

bool IsLevelScene(const std::string& level) {
    VeskManager* m = VeskManager::Current();
    // Without a manager, any name except the menu and warning levels counts as a level.
    return m ? m->CheckIsLevelScene(level) : level != Config::MENU_LEVEL && level != Config::WARNING_LEVEL;
}

bool IsMenuScene(const std::string& level) { return level == Config::MENU_LEVEL; }

} // namespace

// ---- life ------------------------------------------------------------------------

void LevelControlModule::OnAwake() {
    VeskModule::OnAwake();
    instance = this;
}

void LevelControlModule::OnInitHandle() { VeskModule::OnInitHandle(); }

void LevelControlModule::OnEnable() {
    VeskModule::OnEnable();
    // Each handler added here needs its matching Remove in OnDisable; otherwise the event would go
    // on calling a disabled module.
    VeskManager::On_LevelLoadingHandle.Add(ENG_BIND_ARGS(void(const std::string&), OnLevelLoading));
    VeskManager::On_LevelLoadedHandle.Add(ENG_BIND_ARGS(void(const std::string&), OnLevelLoaded));
    VeskManager::On_LevelExitHandle.Add(ENG_BIND_ARGS(void(const std::string&), OnLevelExit));
    GUIControl::On_SceneChangeHandle.Add(ENG_BIND_ARGS(void(ScreenName, ScreenName), OnSceneChange));
    VeskManager::On_BackMainHandle.Add(ENG_BIND(OnBackMain));
}

void LevelControlModule::OnDisable() {
    VeskModule::OnDisable();
    VeskManager::On_LevelLoadingHandle.Remove(ENG_BIND_ARGS(void(const std::string&), OnLevelLoading));
    VeskManager::On_LevelLoadedHandle.Remove(ENG_BIND_ARGS(void(const std::string&), OnLevelLoaded));
    VeskManager::On_LevelExitHandle.Remove(ENG_BIND_ARGS(void(const std::string&), OnLevelExit));
    GUIControl::On_SceneChangeHandle.Remove(ENG_BIND_ARGS(void(ScreenName, ScreenName), OnSceneChange));
    VeskManager::On_BackMainHandle.Remove(ENG_BIND(OnBackMain));
}

void LevelControlModule::OnDestroy() {
    VeskModule::OnDestroy();
    // Another module may have taken the instance over in its OnAwake; destroying this one must not
    // clear that reference.
    if (instance.Get() == this) instance = nullptr;
}

void LevelControlModule::ResetForTests() {
    instance = nullptr;
    currentLevel.clear();
    curJumpState = JumpState::newGame;
}

// ---- operations ------------------------------------------------------------------

void LevelControlModule::InitScene() { ClearCamEffect(); }

void LevelControlModule::RecordLevelData() {
    eng::SceneObject* hero = eng::SceneObject::FindWithTag("Hero");
    if (!hero) return;
    // The saved current level still names the level being left, because OnLevelLoaded changes it
    // later. The values are therefore filed under the old level.
    const std::string level = UserData::CurrentLevel();
    UserData::UpdateScenePassCount(level, BlackboardData::passCount());
    UserData::UpdateWrapPosY(level, hero->GetTransform()->Position().y);
}

void LevelControlModule::StopBGM(float duration) {
    AudioSystem::StopAllAudios();
    // Either name is empty before the first level change, and the old one also when there was no
    // active scene. This check also protects the first-letter access below.
    if (lastActiveLevel.empty() || nextLevel.empty()) return;
    // the first letter is the chapter: levels of one chapter keep their music
    if (lastActiveLevel[0] != nextLevel[0])
        if (VeskManager* m = VeskManager::Current()) m->StopBgm(duration);
}

void LevelControlModule::ClearCamEffect() {
    VeskManager* m = VeskManager::Current();
    if (!m) return;
    m->InitBlinkEffect();
    m->InitFeatureEffect();
    m->CloseAllCamEffect();
}

void LevelControlModule::ChangeMenuBgm() {
    if (VeskManager* m = VeskManager::Current())
        m->ChangeBgm(UserData::HavePlayEndingAnim() ? AudioId::MenuAnim_Music : AudioId::Menu_Music);
}

void LevelControlModule::LoadLevelPassCount(const std::string& level) { BlackboardData::passCount(UserData::GetScenePassCount(level)); }

// Reads the static currentLevel, so OnLevelLoaded has to set that before calling here.
void LevelControlModule::LoadLevelWrapY() { BlackboardData::wrapPosY = UserData::GetWrapY(currentLevel); }

void LevelControlModule::LoadCurLevelBottomY() {
    eng::SceneObject* o = eng::SceneObject::FindWithTag("WrapContent");
    if (!o) return;
    if (WrapContentPropertyInfi* w = o->GetComponent<WrapContentPropertyInfi>()) w->SetIsToBottom(true);
}

void LevelControlModule::ResetWrapYPassCount() {
    BlackboardData::wrapPosY = 0;
    BlackboardData::passCount(0);
}

void LevelControlModule::ConnectedLevelWrapYSynch() {
    const auto& levels = Config::Levels;
    const auto it = std::find(levels.begin(), levels.end(), currentLevel);
    // An unknown level or the last in the list has no successor, so nothing changes. With A1, A2,
    // A3 in the list and A1 current, A2 is reset.
    if (it == levels.end() || it + 1 == levels.end()) return;
    ResetNextLevelWrapY(std::string(*(it + 1)));
}

void LevelControlModule::ResetNextLevelWrapY(const std::string& next) {
    // The pass count comes from the current level's saved value, while the scroll position is
    // zeroed both in the blackboard and in the next level's saved data.
    BlackboardData::passCount(UserData::GetScenePassCount(currentLevel));
    BlackboardData::wrapPosY = 0;
    UserData::UpdateWrapPosY(next, 0);
}

std::string LevelControlModule::ShortSceneName(const std::string& sceneName) {
    const std::string_view prefix = Config::LEVEL_PREFIX;
    // The length test and the prefix comparison must both hold before anything is cut. The prefix
    // alone yields an empty string, which StopBGM treats as no level.
    if (sceneName.size() > 4 && sceneName.compare(0, prefix.size(), prefix) == 0) return sceneName.substr(prefix.size());
    return sceneName;
}

// ---- level events ----------------------------------------------------------------

void LevelControlModule::OnLevelLoading(const std::string& level) {
    // Read now, because OnLevelLoaded will overwrite the saved current level with the new one.
    lastLevel = UserData::CurrentLevel();
    eng::Scene* active = eng::SceneManager::GetActiveScene();
    lastActiveLevel = active ? ShortSceneName(active->Name()) : std::string();
    // Has to run before FreeOldLevel, since it reads the position of the hero in the level being
    // left. Leaving the menu records nothing.
    if (IsLevelScene(lastLevel)) RecordLevelData();
    nextLevel = level;
    FreeOldLevel();
}

void LevelControlModule::FreeOldLevel() {
    if (eng::SceneObject* root = eng::SceneObject::Find("LevelObject")) eng::Destroy(root);
    // The true argument includes inactive objects, so streamed panels that are switched off are
    // freed too.
    for (StreamerParent* panel : eng::FindObjectsOfType<StreamerParent>(true))
        if (eng::SceneObject* o = panel->GetObject()) eng::Destroy(o);
    // the scene change frees the objects at the end of the frame; what they held
    // goes with the next unload of unused assets
    eng::Resources::UnloadUnusedAssets();
}

void LevelControlModule::OnLevelLoaded(const std::string& level) {
    // The name must be set before SaveCurLevel below, which takes no argument and saves the
    // current level.
    UserData::SetCurrentLevel(level);
    if (IsLevelScene(level)) {
        UserData::SaveCurLevel();
        LoadLevelPassCount(level);
    } else if (IsMenuScene(level)) {
        ChangeMenuBgm();
    }
    // Set before the jump state is handled, because LoadLevelWrapY looks up the scroll position by
    // this name.
    currentLevel = level;
    // Starts the routine that waits for the running load to finish and then brings the picture
    // from dark to light over one second.
    if (LogicModule* logic = LogicModule::Instance()) logic->LevelEntered(1);

    // Closes what the previous level may have left open in the game interface: captions, the red
    // line and the tip.
    if (GUIControl::CurrentSceneName() == ScreenName::Game) {
        if (GameScene* scene = GameScene::instance.Get()) {
            scene->CloseCaptionUI();
            scene->CloseRedLine();
        }
        if (TipTextUI* tip = TipTextUI::instance.Get()) tip->CloseTip(TipID::None, true);
    }
    ClearCamEffect();

    // Runs after LoadLevelPassCount so that a new game can replace the loaded count with 0.
    // Continuing keeps the count and restores the saved scroll position; a saved count of 7
    // becomes 0 in the first case and stays 7 in the second.
    switch (curJumpState) {
    case JumpState::newGame:
        BlackboardData::wrapPosY = 0;
        BlackboardData::passCount(0);
        break;
    case JumpState::continueGame: LoadLevelWrapY(); break;
    // Going back to the previous level opens it at its bottom end instead of at a saved position.
    case JumpState::lastLevel: LoadCurLevelBottomY(); break;
    case JumpState::nextLevel:
    case JumpState::jumpLevel:
    // These states leave the scroll position in the blackboard as it was before the load; whoever
    // requests the jump has to prepare it, for instance through ConnectedLevelWrapYSynch.
    case JumpState::backMenu: break;
    }
}

void LevelControlModule::OnSceneChange(ScreenName /*oldState*/, ScreenName /*newState*/) { GUIControl::CloseAllWindows(); }

void LevelControlModule::OnBackMain() { ClearCamEffect(); }

ENG_REGISTER(LevelControlModule) {
    eng::Reg<LevelControlModule, VeskModule>("LevelControlModule")
        .Method("InitScene", &LevelControlModule::InitScene)
        .Method("RecordLevelData", &LevelControlModule::RecordLevelData)
        .Method("StopBGM", &LevelControlModule::StopBGM)
        .Method("ClearCamEffect", &LevelControlModule::ClearCamEffect)
        .Method("ChangeMenuBgm", &LevelControlModule::ChangeMenuBgm)
        .Method("LoadLevelWrapY", &LevelControlModule::LoadLevelWrapY)
        .Method("LoadCurLevelBottomY", &LevelControlModule::LoadCurLevelBottomY)
        .Method("ResetWrapYPassCount", &LevelControlModule::ResetWrapYPassCount)
        .Method("ConnectedLevelWrapYSynch", &LevelControlModule::ConnectedLevelWrapYSynch);
}
