// Level loading of the application manager: requests, the level exit, the
// scene-loaded notice and the scene helpers.

#include "game/app/VeskManager.h"

#include "game/core/AppView.h"

#include "game/audio/AudioSystem.h"
#include "game/app/LevelControlModule.h"
#include "game/app/LogicModule.h"
#include "game/data/Config.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// A string shorter than the prefix is simply no match: compare limits itself to the characters
// there are and does not throw at position 0.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

} // namespace

// ---- requests ----------------------------------------------------------------------

void VeskManager::GotoLevel(const std::string& level, JumpState jumpState) {
    // Set before the request so that handlers raised inside GotoLevel can already read the new
    // jump state.
    LevelControlModule::CurJumpState(jumpState);
    GotoLevel(level, false);
}

void VeskManager::GotoLevelAsync(const std::string& level, JumpState jumpState) {
    LevelControlModule::CurJumpState(jumpState);
    GotoLevel(level, true);
}

void VeskManager::GotoLevel(const std::string& level, bool isAsync) {
    // A non-empty loadingLevel means a load is running. Further requests are dropped, not queued,
    // until OnSceneLoaded or a failure path clears it.
    if (!loadingLevel.empty()) return;
    const std::string sceneName = ExchangeLevelName(level);
    // a load that can never arrive would hold the load state for good
    if (!eng::SceneManager::SceneExists(sceneName)) {
        eng::Log::Error("GotoLevel: level \"" + level + "\" has no scene \"" + sceneName + "\"; staying in \"" +
                            currentLevel + "\"",
                        this);
        return;
    }
    // Set before the events, so a handler that asks for another level is refused instead of
    // starting a second load inside this one.
    loadingLevel = level;
    On_LevelLoadingHandle.Raise(level);
    AppView::On_LevelLoadingHandle.Raise(level);
    LevelExit(false);
    if (!isAsync) {
        if (!eng::SceneManager::LoadScene(sceneName)) {
            eng::Log::Warning("GotoLevel: the scene \"" + sceneName + "\" did not load; no level load runs now", this);
            // No scene will arrive to clear the state through OnSceneLoaded, so it is released
            // here.
            loadingLevel.clear();
        }
        return;
    }
    std::shared_ptr<eng::AsyncOperation> op = eng::SceneManager::LoadSceneAsync(sceneName);
    if (!op) {
        eng::Log::Warning("GotoLevel: the scene \"" + sceneName + "\" did not start loading; no level load runs now", this);
        loadingLevel.clear();
        return;
    }
    // Stored before the handler is added, because OnAsyncLoadDone compares the finished operation
    // with it.
    asynLoad = op;
    op->completed.Add(eng::Delegate<void(eng::AsyncOperation*)>(this, &VeskManager::OnAsyncLoadDone, "OnAsyncLoadDone"));
}

void VeskManager::OnAsyncLoadDone(eng::AsyncOperation* op) {
    // Success is left to OnSceneLoaded. The comparison keeps a late failure of an older operation
    // from clearing the state of a newer load.
    if (!op || !op->Failed() || op != asynLoad.get()) return;
    // the scene file broke on the way: nothing will arrive, so let later requests through
    eng::Log::Warning("GotoLevel: the scene \"" + op->SceneName() + "\" failed to load; no level load runs now", this);
    loadingLevel.clear();
}

void VeskManager::GotoMainScene() {
    // GotoLevel has the same guard, but it would come too late: the level exit and the UI change
    // below would already have happened.
    if (!loadingLevel.empty()) return;
    LevelExit(false);
    GUIControl::ChangeSceneUI(mainScene);
    GotoLevelAsync(std::string(Config::MENU_LEVEL), JumpState::backMenu);
    // Raised once the request is made, not on arrival. The menu scene may still be loading.
    On_BackMainHandle.Raise();
}

void VeskManager::EnterMainScene() {
    LogicModule* logic = LogicModule::Instance();
    if (!logic) {
        eng::Log::Warning("EnterMainScene: no logic module to play the switch effect; going at once", this);
        GotoMainScene();
        return;
    }
    // The switch to the menu is handed over as a callback, so this returns without having
    // requested the load itself.
    logic->ShowSceneSwitchEffect(1, true, ENG_BIND(GotoMainScene));
}

void VeskManager::EnterWarningScene() {
    LogicModule* logic = LogicModule::Instance();
    if (!logic) {
        GotoWarningLevel();
        return;
    }
    logic->ShowSceneSwitchEffect(1, true, ENG_BIND(GotoWarningLevel));
}

void VeskManager::GotoWarningLevel() { GotoLevelAsync(std::string(Config::WARNING_LEVEL), JumpState::backMenu); }

void VeskManager::LevelExit(bool deleteLevel) {
    // Copied and cleared before the event: handlers get the old name as argument, while
    // currentLevel already reads empty.
    const std::string left = currentLevel;
    currentLevel.clear();
    if (deleteLevel)
        if (eng::SceneObject* root = eng::SceneObject::Find("LevelObject")) eng::Destroy(root);
    On_LevelExitHandle.Raise(left);
}

void VeskManager::ReloadLevel() {
    VeskManager* m = Current();
    if (!m || !inited || m->currentLevel.empty()) return;
    AudioSystem::StopAllAudios();
    // GotoLevel takes the name by reference and clears currentLevel on its way through LevelExit,
    // so the copy keeps the argument intact.
    const std::string level = m->currentLevel;
    m->GotoLevel(level, JumpState::continueGame);
}

// ---- arrival -----------------------------------------------------------------------

void VeskManager::OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode mode) {
    // Additive loads and scenes without the level prefix never complete a level request.
    if (!scene || mode != eng::LoadSceneMode::Single || !StartsWith(scene->Name(), Config::LEVEL_PREFIX)) return;
    // A level scene loaded without a request, for example through LoadLevelAsync, leaves
    // currentLevel alone and raises no event.
    if (!inited || loadingLevel.empty()) return;
    currentLevel = loadingLevel;
    // The menu and the warning level keep the UI they have. GotoMainScene switches the menu's UI
    // before loading.
    if (CheckIsLevelScene(currentLevel)) GUIControl::ChangeSceneUI(gameScene);
    On_LevelLoadedHandle.Raise(loadingLevel);
    // cleared only now, so a request made by a loaded handler is refused
    loadingLevel.clear();
}

// ---- names -------------------------------------------------------------------------

std::string VeskManager::ExchangeLevelName(const std::string& level) { return std::string(Config::LEVEL_PREFIX) + level; }

bool VeskManager::CheckIsLevelScene(const std::string& name) const {
    return name != Config::MENU_LEVEL && name != Config::WARNING_LEVEL;
}

// With isFullTitle the name carries the level prefix, as a scene name does. Otherwise it is the
// bare level name.
bool VeskManager::CheckIsLevelScene(const std::string& name, bool isFullTitle) const {
    if (!isFullTitle) return CheckIsLevelScene(name);
    return name != ExchangeLevelName(std::string(Config::MENU_LEVEL)) && name != ExchangeLevelName(std::string(Config::WARNING_LEVEL));
}

bool VeskManager::CheckIsMenuScene(const std::string& name, bool isFullTitle) const {
    return isFullTitle ? name == ExchangeLevelName(std::string(Config::MENU_LEVEL)) : name == Config::MENU_LEVEL;
}

// ---- scene helpers -----------------------------------------------------------------

void VeskManager::GotoScene(const std::string& sceneName) { eng::SceneManager::LoadScene(sceneName); }

// Bypasses GotoLevel: no guard against a running load, no loading or exit events, and no change of
// the load state. The result can be null when the load does not start.
std::shared_ptr<eng::AsyncOperation> VeskManager::LoadLevelAsync(const std::string& level) {
    return eng::SceneManager::LoadSceneAsync(ExchangeLevelName(level));
}

void VeskManager::LoadLevelAdditive(const std::string& level) {
    eng::SceneManager::LoadScene(ExchangeLevelName(level), eng::LoadSceneMode::Additive);
}

std::shared_ptr<eng::AsyncOperation> VeskManager::LoadLevelAdditiveAsync(const std::string& level) {
    return eng::SceneManager::LoadSceneAsync(ExchangeLevelName(level), eng::LoadSceneMode::Additive);
}

void VeskManager::UnloadLevel(const std::string& level) { eng::SceneManager::UnloadSceneAsync(ExchangeLevelName(level)); }

bool VeskManager::SetActiveLevel(const std::string& level) { return SetActiveScene(ExchangeLevelName(level)); }

bool VeskManager::SetActiveScene(const std::string& sceneName) {
    eng::Scene* s = eng::SceneManager::GetSceneByName(sceneName);
    // False when no scene of that name is found, so the engine is not handed a null scene.
    return s && eng::SceneManager::SetActiveScene(s);
}
