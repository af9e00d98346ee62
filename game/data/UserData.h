#pragma once
// UserData: the one door to the player's saved state, over DataManager (the
// preferences store). Keys:
//   the UserKey member names ("CurrentLevel", "CurrentLanguage", "HasData", ...);
//   "PassCount_" / "WrapY_" / "PassLevel_" + level name (int / float / bool);
//   "Game_" + GameId member name (bool); the DisplayID member name itself (bool).
// Booleans are 1 / 0; an absent one reads false. Only the current level (until
// a deletion or a set) and the language are cached; everything else is read
// and written on every call. Events are raised synchronously inside the call
// that changes the value. Main thread only.

#include "engine/scene/Event.h"
#include "game/data/ids/DisplayID.h"
#include "game/data/ids/GameId.h"
#include "game/data/ids/LanguageId.h"

#include <functional>
#include <string>
#include <vector>

class UserData {
public:
    using UserDataChanged = eng::Delegate<void()>;
    using GameState = eng::Delegate<void(GameId)>;
    using CollectDataChanged = eng::Delegate<void()>;
    using PassGameDataChanged = eng::Delegate<void()>;
    using ShowUiGuideDataChanged = eng::Delegate<void(bool)>;

    // ---- launch ----
    // The same as ReloadData.
    static void Init();
    // Loads the saved language; on the very first start (none saved, or a value that
    // is no language) the phone's language is taken and saved.
    static void ReloadData();
    // The phone's system language; English for any language the game has no texts in.
    static LanguageId GetSystemLanguageId();

    // ---- level and language ----
    // The cached level name; read from "CurrentLevel" (absent: "World") when empty.
    static std::string CurrentLevel();
    // Replaces the cached name; the store is written by SaveCurLevel.
    static void SetCurrentLevel(const std::string& level);
    // "CurrentLevel" from the store, ignoring the cache (absent: "World").
    static std::string GetSaveLevel();
    static void SaveCurLevel();
    // The cached language; before Init, the phone's language (not saved).
    static LanguageId CurrentLanguage();
    // Nothing when equal to the cache; else cached, saved, and handed to the
    // language-change handler (which reloads the texts and announces the change).
    static void SetCurrentLanguage(LanguageId value);
    // The configuration manager installs its language change here.
    static void SetLanguageChangeHandler(std::function<void(LanguageId)> handler);

    // ---- per-level progress (level by name, e.g. "B1") ----
    static int GetScenePassCount(const std::string& level);
    static void UpdateScenePassCount(const std::string& level, int count);
    static float GetWrapY(const std::string& level);
    static void UpdateWrapPosY(const std::string& level, float yValue);
    static bool LevelIsUnLock(const std::string& level);
    static void UnlockPassLevel(const std::string& level, bool unLock = true);
    static std::string GetPassCountKey(const std::string& key) { return "PassCount_" + key; }
    static std::string GetWrapYKey(const std::string& key) { return "WrapY_" + key; }
    static std::string GetPassLevelKey(const std::string& key) { return "PassLevel_" + key; }
    static std::string GetGameKey(const std::string& key) { return "Game_" + key; }

    // ---- mini-games and collectibles ----
    // GAME_NONE (and a value that is no member) is ignored; else written, then On_UnlockGame.
    static void UnlockGame(GameId gameId, bool unLock = true);
    static bool GameIsUnLock(GameId gameId);
    static bool CheckUnlockGame(GameId id) { return GameIsUnLock(id); }
    // None (and a value that is no member) is ignored; no event.
    static void UnlockCollect(DisplayID collectId, bool unLock = true);
    // The flag stored under the member name.
    static bool CollectIsUnLock(const std::string& collectId);
    static bool CollectIsUnLock(DisplayID collectId);
    // Every collectible, then On_CollectDataChanged once.
    static void UnlockAllCollectData();
    // Every collectible from the fourth smallest value (B2Paper3) on is unlocked.
    static bool IsUnlockAllCollect();
    // Deletes every member name's key (None included), then On_CollectDataChanged.
    static void DeleteCollectData();

    // ---- screenshots ----
    static int GetCaptureCount();
    static void UpdateCaptureCount(int count);
    // Deletes the pictures of the screenshot folder (the data folder + "/gloamKite").
    static void DeleteCapture();

    // ---- flags ----
    static bool IsPassGame();
    static void SetIsPassGame(bool value);  // then On_PassGameDataChanged
    static bool IsShowMenuGuide();
    static void SetIsShowMenuGuide(bool value);  // then On_ShowUiGuideDataChanged(value)
    static bool IsFirstShowGameMenu();
    static void SetIsFirstShowGameMenu(bool value);
    static bool HaveFirstShowDragDownGuide();
    static void SetHaveFirstShowDragDownGuide(bool value);
    static bool HaveFirstShowDragUpGuide();
    static void SetHaveFirstShowDragUpGuide(bool value);
    static bool HavePlayEndingAnim();
    static void SetHavePlayEndingAnim(bool value);
    static bool HasGameData();
    static void SetHasGameData(bool value);
    static int RandomSeed();
    static void SetRandomSeed(int value);

    // ---- deletion ----
    // The game-data keys: per level of the level list its three progress keys, then
    // "Game_" + every GameId member (GAME_NONE included), then "CurrentLevel",
    // "CurrentCapCount", "IsFirstShowGameMenu", "HavePlayEndingAnim", "HasData".
    static std::vector<std::string> DeleteKeys();
    // Deletes DeleteKeys, then SynchronizeUserData. Language, collectibles, the
    // pass-game, menu-guide and drag-guide flags, the random seed and the volumes stay.
    static void DeleteGameData();
    // DeleteGameData, the collectibles, "IsPassGame" and the two drag-guide flags.
    static void DeleteAllData();
    static void DeleteIsPassAllGame();
    static void DeleteIsFirstShowOtherGuide();
    // CleanCache, ReloadData, DeleteCapture, then On_UserDataChanged.
    static void SynchronizeUserData();
    // Forgets the cached level and saves "IsFirstShowGameMenu" = true.
    static void CleanCache();
    // Forgets the cached level and language as at launch (a new world, tests).
    static void ResetForNewRun();

    // ---- events ----
    static eng::Event<>& On_UserDataChanged();
    static eng::Event<GameId>& On_UnlockGame();
    static eng::Event<>& On_CollectDataChanged();
    static eng::Event<>& On_PassGameDataChanged();
    static eng::Event<bool>& On_ShowUiGuideDataChanged();
};
