#pragma once
// LevelControlModule: the framework module that reacts to level changes. When a
// level starts loading it records the progress of the level being left and
// frees the old level's objects; when the new level has arrived it records and
// saves the current level, restores the pass count and the scroll position by
// jump state, starts the menu music, clears the in-level interface and the
// camera effects and starts the fade-in. It also decides whether the music
// fades out with the picture (StopBGM). Progress keys: "PassCount_" + level
// and "WrapY_" + level (UserData). Main thread only.

#include "game/core/JumpState.h"
#include "game/core/VeskModule.h"
#include "game/ui/ScreenName.h"

#include "engine/core/Ref.h"

#include <string>

class LevelControlModule : public VeskModule {
public:
    // The module, set when it is created; nullptr before and once it is gone.
    static LevelControlModule* Instance() { return instance.Get(); }

    // How the level being loaded (or last loaded) is entered; the level requests write it.
    static JumpState CurJumpState() { return curJumpState; }
    static void CurJumpState(JumpState state) { curJumpState = state; }
    // The level that last finished loading.
    static const std::string& CurrentLevel() { return currentLevel; }
    // The saved current level when the last level change began.
    const std::string& LastLevel() const { return lastLevel; }
    const std::string& LastActiveLevel() const { return lastActiveLevel; }
    const std::string& NextLevel() const { return nextLevel; }

    // ClearCamEffect; the application manager calls it before its first frame.
    void InitScene();
    // Saves passCount and the "Hero" object's world y for the saved current level;
    // nothing without a "Hero".
    void RecordLevelData();
    // Stops the sound effects; fades the music out over duration seconds when the
    // last level change moves to another chapter (first letters differ).
    void StopBGM(float duration);
    // Blink openness 0, close-up restored, then every other camera effect closed.
    void ClearCamEffect();
    // MenuAnim_Music once the ending has been played, else Menu_Music.
    void ChangeMenuBgm();
    // Hook of the music manager; does nothing.
    void ChangeLevelBgm(const std::string& /*level*/) {}
    void LoadLevelPassCount(const std::string& level);
    void LoadLevelWrapY();
    // Asks the streamed layout (tag "WrapContent") to open at its bottom.
    void LoadCurLevelBottomY();
    void ResetWrapYPassCount();
    // With the level after currentLevel in the level list: ResetNextLevelWrapY.
    void ConnectedLevelWrapYSynch();
    void ResetNextLevelWrapY(const std::string& nextLevel);

    // "LevelB1" -> "B1"; names not beginning with "Level" or of 4 characters and less stay.
    static std::string ShortSceneName(const std::string& sceneName);
    // Forgets the static state of a run (tests).
    static void ResetForTests();

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnInitHandle() override;
    void OnDestroy() override;

private:
    void OnLevelLoading(const std::string& level);
    void OnLevelLoaded(const std::string& level);
    void OnLevelExit(const std::string& /*level*/) {}
    void OnSceneChange(ScreenName oldState, ScreenName newState);
    void OnBackMain();
    void FreeOldLevel();

    std::string lastLevel;
    std::string lastActiveLevel;
    std::string nextLevel;

    static inline eng::Ref<LevelControlModule> instance;
    static inline std::string currentLevel;
    static inline JumpState curJumpState = JumpState::newGame;
};
