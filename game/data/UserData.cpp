/*
 * Turns the player's progress and settings into keyed reads and writes on DataManager, with keys
 * built from enum member names or a prefix plus a level or game name. The level and language sit
 * in file-level variables, where an empty name or None means "not loaded", so the getters fill
 * them on demand. Setters that announce a change write the store first, so listeners read the new
 * state. Deletion removes a list of keys, then SynchronizeUserData resets the caches, reloads the
 * language, removes the screenshots and tells the listeners.
 */
#include "game/data/UserData.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/FileControll.h"
#include "game/data/ids/UserKey.h"

#include <cmath>

namespace {

std::string currentLevel;
LanguageId currentLanguage = LanguageId::None;
// Empty until one is installed; a language change is then just cached and saved.
std::function<void(LanguageId)> changeLanguageHandler;

// The stored key is the member's spelling, so renaming a UserKey member cuts it off from values
// already saved.
std::string Key(UserKey k) { return std::string(EnumName(k)); }

bool GetFlag(UserKey k) { return DataManager::GetData(Key(k), false); }
void SetFlag(UserKey k, bool v) { DataManager::SetData(Key(k), v); }

std::string CaptureFolder() { return FileControll::Join(eng::Application::PersistentDataPath(), "gloamKite"); }

} // namespace

// ---- launch ----------------------------------------------------------------------

void UserData::Init() { ReloadData(); }

void UserData::ReloadData() {
    // 0 is both the default for an absent key and the value of None, so either leads to the system
    // language below. A saved 1002 gives English with no write; a saved 999 is logged and
    // replaced.
    const int saved = DataManager::GetData(Key(UserKey::CurrentLanguage), 0);
    LanguageId lang = static_cast<LanguageId>(saved);
    if (saved != 0 && !EnumIsMember(lang)) {
        eng::Log::Warning("The saved language " + std::to_string(saved) + " is none the game knows; using the system language");
        lang = LanguageId::None;
    }
    if (lang == LanguageId::None) {
        lang = GetSystemLanguageId();
        // Saving the fallback pins it: later launches keep this language even if the phone's
        // setting changes.
        DataManager::SetData(Key(UserKey::CurrentLanguage), EnumValue(lang));
    }
    // Set directly rather than through SetCurrentLanguage, so the change handler does not run on a
    // load.
    currentLanguage = lang;
}

LanguageId UserData::GetSystemLanguageId() {
    using eng::SystemLanguage;
    switch (eng::Device::Language()) {
    // Chinese with no script named counts as simplified.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return LanguageId::Chinese;
    case SystemLanguage::ChineseTraditional: return LanguageId::ChineseTraditional;
    case SystemLanguage::English: return LanguageId::English;
    case SystemLanguage::Russian: return LanguageId::Russian;
    case SystemLanguage::German: return LanguageId::German;
    case SystemLanguage::Japanese: return LanguageId::Japanese;
    case SystemLanguage::French: return LanguageId::French;
    case SystemLanguage::Portuguese: return LanguageId::Portuguese;
    case SystemLanguage::Spanish: return LanguageId::Spanish;
    case SystemLanguage::Korean: return LanguageId::Korean;
    default: return LanguageId::English;
    }
}

// ---- level and language ----------------------------------------------------------

std::string UserData::CurrentLevel() {
    // The cache wins over the store, so a level set but not yet saved is what callers see.
    if (currentLevel.empty()) currentLevel = GetSaveLevel();
    return currentLevel;
}

void UserData::SetCurrentLevel(const std::string& level) {
    // Setting an empty name drops the cache, and the next CurrentLevel reads the store again.
    if (currentLevel != level) currentLevel = level;
}

std::string UserData::GetSaveLevel() { return DataManager::GetData(Key(UserKey::CurrentLevel), std::string(Config::FIRST_LEVEL)); }

// Goes through CurrentLevel, so with an empty cache it writes back the stored level, or the first
// level when none was saved.
void UserData::SaveCurLevel() {
    const std::string level = CurrentLevel();
    DataManager::SetData(Key(UserKey::CurrentLevel), level);
    eng::Log::Info("保存场景" + level);
}

LanguageId UserData::CurrentLanguage() {
    if (currentLanguage == LanguageId::None) currentLanguage = GetSystemLanguageId();
    return currentLanguage;
}

void UserData::SetCurrentLanguage(LanguageId value) {
    if (value == currentLanguage) return;
    // Cache and store are updated before the handler runs, so a handler that calls CurrentLanguage
    // gets the new value.
    currentLanguage = value;
    DataManager::SetData(Key(UserKey::CurrentLanguage), EnumValue(value));
    if (changeLanguageHandler) changeLanguageHandler(value);
}

// Holds one handler: a second call replaces the first, and an empty function removes it.
void UserData::SetLanguageChangeHandler(std::function<void(LanguageId)> handler) { changeLanguageHandler = std::move(handler); }

// ---- per-level progress ----------------------------------------------------------

int UserData::GetScenePassCount(const std::string& level) { return DataManager::GetData(GetPassCountKey(level), 0); }
void UserData::UpdateScenePassCount(const std::string& level, int count) { DataManager::SetData(GetPassCountKey(level), count); }
float UserData::GetWrapY(const std::string& level) {
    const float y = DataManager::GetData(GetWrapYKey(level), 0.0f);
    // The stored value is left as it is, so the warning returns on each read until UpdateWrapPosY
    // writes a finite one.
    if (std::isfinite(y)) return y;
    // a scroll position of inf or nan would throw the strip's anchor out of reach
    eng::Log::Warning("UserData: saved \"" + GetWrapYKey(level) + "\" is not a finite number; read as 0");
    return 0;
}
void UserData::UpdateWrapPosY(const std::string& level, float yValue) { DataManager::SetData(GetWrapYKey(level), yValue); }
bool UserData::LevelIsUnLock(const std::string& level) { return DataManager::GetData(GetPassLevelKey(level), false); }
void UserData::UnlockPassLevel(const std::string& level, bool unLock) { DataManager::SetData(GetPassLevelKey(level), unLock); }

// ---- mini-games and collectibles -------------------------------------------------

void UserData::UnlockGame(GameId gameId, bool unLock) {
    // GAME_NONE is a real member and would pass the check below, so it is turned away first,
    // without a warning.
    if (gameId == GameId::GAME_NONE) return;
    if (!EnumIsMember(gameId)) {
        eng::Log::Warning("UnlockGame: " + std::to_string(EnumValue(gameId)) + " is no game");
        return;
    }
    // B1A is stored as "Game_B1A". The event follows on every accepted call, also when unLock is
    // false or the flag already had that value.
    DataManager::SetData(GetGameKey(std::string(EnumName(gameId))), unLock);
    On_UnlockGame().Raise(gameId);
}

bool UserData::GameIsUnLock(GameId gameId) {
    if (!EnumIsMember(gameId)) return false;
    return DataManager::GetData(GetGameKey(std::string(EnumName(gameId))), false);
}

void UserData::UnlockCollect(DisplayID collectId, bool unLock) {
    if (collectId == DisplayID::None) return;
    if (!EnumIsMember(collectId)) {
        eng::Log::Warning("UnlockCollect: " + std::to_string(EnumValue(collectId)) + " is no collectible");
        return;
    }
    // The key has no prefix: B1Stamp is saved as "B1Stamp", so no other saved key may share a
    // collectible's name.
    DataManager::SetData(std::string(EnumName(collectId)), unLock);
}

// The name is not checked against DisplayID; one that was never saved reads false.
bool UserData::CollectIsUnLock(const std::string& collectId) { return DataManager::GetData(collectId, false); }

bool UserData::CollectIsUnLock(DisplayID collectId) {
    if (!EnumIsMember(collectId)) return false;
    return CollectIsUnLock(std::string(EnumName(collectId)));
}

void UserData::UnlockAllCollectData() {
    // None is in the member list too, but UnlockCollect skips it.
    for (const auto& m : EnumMembers<DisplayID>()) UnlockCollect(m.value);
    On_CollectDataChanged().Raise();
}

bool UserData::IsUnlockAllCollect() {
    const auto members = EnumMembers<DisplayID>();
    // The start is an index, not a value: 0 is None, 1 and 2 are B2Paper1 and B2Paper2, so the
    // check covers 31 of the 34 members. A new member with a smaller value than B2Paper3 would
    // shift where it begins.
    for (size_t i = 3; i < members.size(); ++i)
        if (!CollectIsUnLock(std::string(members[i].name))) return false;
    return true;
}

void UserData::DeleteCollectData() {
    for (const auto& m : EnumMembers<DisplayID>()) DataManager::DeleteData(std::string(m.name));
    On_CollectDataChanged().Raise();
}

// ---- screenshots -----------------------------------------------------------------

int UserData::GetCaptureCount() { return DataManager::GetData(Key(UserKey::CurrentCapCount), 0); }
void UserData::UpdateCaptureCount(int count) { DataManager::SetData(Key(UserKey::CurrentCapCount), count); }
// Removes files only. The saved count is a separate key, which DeleteKeys lists.
void UserData::DeleteCapture() { FileControll::DeleteAllFile(CaptureFolder()); }

// ---- flags -----------------------------------------------------------------------

bool UserData::IsPassGame() { return GetFlag(UserKey::IsPassGame); }
void UserData::SetIsPassGame(bool value) {
    SetFlag(UserKey::IsPassGame, value);
    On_PassGameDataChanged().Raise();
}
bool UserData::IsShowMenuGuide() { return GetFlag(UserKey::IsShowUIGuide); }
void UserData::SetIsShowMenuGuide(bool value) {
    SetFlag(UserKey::IsShowUIGuide, value);
    On_ShowUiGuideDataChanged().Raise(value);
}
bool UserData::IsFirstShowGameMenu() { return GetFlag(UserKey::IsFirstShowGameMenu); }
void UserData::SetIsFirstShowGameMenu(bool value) { SetFlag(UserKey::IsFirstShowGameMenu, value); }
bool UserData::HaveFirstShowDragDownGuide() { return GetFlag(UserKey::HaveFirstShowDragDownGuide); }
void UserData::SetHaveFirstShowDragDownGuide(bool value) { SetFlag(UserKey::HaveFirstShowDragDownGuide, value); }
bool UserData::HaveFirstShowDragUpGuide() { return GetFlag(UserKey::HaveFirstShowDragUpGuide); }
void UserData::SetHaveFirstShowDragUpGuide(bool value) { SetFlag(UserKey::HaveFirstShowDragUpGuide, value); }
bool UserData::HavePlayEndingAnim() { return GetFlag(UserKey::HavePlayEndingAnim); }
void UserData::SetHavePlayEndingAnim(bool value) { SetFlag(UserKey::HavePlayEndingAnim, value); }
bool UserData::HasGameData() { return GetFlag(UserKey::HasData); }
void UserData::SetHasGameData(bool value) { SetFlag(UserKey::HasData, value); }
int UserData::RandomSeed() { return DataManager::GetData(Key(UserKey::RandomSeed), 0); }
void UserData::SetRandomSeed(int value) {
    DataManager::SetData(Key(UserKey::RandomSeed), value);
    eng::Log::Info("随机种子:" + std::to_string(value));
}

// ---- deletion --------------------------------------------------------------------

std::vector<std::string> UserData::DeleteKeys() {
    std::vector<std::string> keys;
    // Three keys per level, one per game and the five fixed ones: 10 levels would give 30 + 29 + 5
    // = 64.
    keys.reserve(Config::Levels.size() * 3 + EnumMembers<GameId>().size() + 5);
    for (const std::string_view name : Config::Levels) {
        const std::string level(name);
        keys.push_back(GetPassCountKey(level));
        keys.push_back(GetWrapYKey(level));
        keys.push_back(GetPassLevelKey(level));
    }
    for (const auto& g : EnumMembers<GameId>()) keys.push_back(GetGameKey(std::string(g.name)));
    // IsFirstShowGameMenu does not stay absent after a deletion: CleanCache, run by
    // SynchronizeUserData, writes it back as true.
    for (UserKey k : {UserKey::CurrentLevel, UserKey::CurrentCapCount, UserKey::IsFirstShowGameMenu, UserKey::HavePlayEndingAnim,
                      UserKey::HasData})
        keys.push_back(Key(k));
    return keys;
}

void UserData::DeleteGameData() {
    // Keys go before the synchronizing step, so once the cached level is cleared, the next
    // CurrentLevel finds nothing stored and returns the first level.
    for (const std::string& k : DeleteKeys()) DataManager::DeleteData(k);
    SynchronizeUserData();
}

void UserData::DeleteAllData() {
    for (const std::string& k : DeleteKeys()) DataManager::DeleteData(k);
    SynchronizeUserData();
    // Collectibles are outside DeleteKeys and are announced by their own event.
    DeleteCollectData();
    DeleteIsPassAllGame();
    DeleteIsFirstShowOtherGuide();
}

// Raises no event, unlike SetIsPassGame; the flag then reads false.
void UserData::DeleteIsPassAllGame() { DataManager::DeleteData(Key(UserKey::IsPassGame)); }

void UserData::DeleteIsFirstShowOtherGuide() {
    DataManager::DeleteData(Key(UserKey::HaveFirstShowDragDownGuide));
    DataManager::DeleteData(Key(UserKey::HaveFirstShowDragUpGuide));
}

// The event comes last, so listeners find the level cache cleared, the language reloaded and the
// pictures already handled.
void UserData::SynchronizeUserData() {
    CleanCache();
    ReloadData();
    DeleteCapture();
    On_UserDataChanged().Raise();
}

void UserData::CleanCache() {
    currentLevel.clear();
    // This writes the store, not just memory, so it must run after the keys are deleted or the
    // flag would be lost again.
    SetFlag(UserKey::IsFirstShowGameMenu, true);
}

// Leaves the store and the language handler alone. Until ReloadData runs, CurrentLanguage answers
// with the system language, not the saved one.
void UserData::ResetForNewRun() {
    currentLevel.clear();
    currentLanguage = LanguageId::None;
}

// ---- events ----------------------------------------------------------------------

eng::Event<>& UserData::On_UserDataChanged() {
    // Built on first use, so code that subscribes during static initialization finds it ready; the
    // events below work the same way.
    static eng::Event<> e;
    return e;
}
eng::Event<GameId>& UserData::On_UnlockGame() {
    static eng::Event<GameId> e;
    return e;
}
eng::Event<>& UserData::On_CollectDataChanged() {
    static eng::Event<> e;
    return e;
}
eng::Event<>& UserData::On_PassGameDataChanged() {
    static eng::Event<> e;
    return e;
}
eng::Event<bool>& UserData::On_ShowUiGuideDataChanged() {
    static eng::Event<bool> e;
    return e;
}
