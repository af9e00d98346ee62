#pragma once
// GameScene: the in-level screen. Only what the framework and the level engine
// call is here so far: the white line that marks a passed panel, the pull bar,
// the caption and the in-level menu toggle. One instance at a time, reached
// through `instance` (none outside level scenes).

#include "game/ui/VeskScene.h"

#include "engine/core/Ref.h"

class PullUI;
class VeskPlayTween;

namespace eng {
class Image;
}

class GameScene : public VeskScene {
public:
    static inline eng::Ref<GameScene> instance;

    eng::Ref<VeskPlayTween> whiteLineTween;  // played forward to show the white line
    eng::Ref<eng::SceneObject> redLine;      // the red-line image, hidden by the white line
    eng::Ref<PullUI> pullUi;                 // the bottom pull indicator: how far the strip was pulled
    eng::Ref<eng::SceneObject> captionText;  // the caption bar's text
    eng::Ref<eng::SceneObject> guide;        // the drag-down guide, shown with the first white line

    bool isShowingWhiteLine = false;

    // Shows the white line of a passed panel (the first time also the drag-down
    // guide), hides the red line, and empties a shown pull bar.
    void ShowWhiteLine();
    // A drag reached the scroll limit: nothing is shown.
    void ShowRedLine() {}
    void CloseRedLine() { SetPullUiValue(0); }
    // factor > 0 marks a shown pull; the indicator shows factor clamped to 0..1. Back at
    // 0 after a pull, at most every 5 s of game time, the level data are recorded.
    void SetPullUiValue(float factor);
    void CloseCaptionUI();
    // Toggles the in-level menu (VeskManager::ShowHideGameSceneMenu).
    void ClickShowMenuBtn();

    void OnAwake() override;
    void OnDestroy() override;

private:
    bool isShowPull = false;
    bool shownWhiteLineOnce = false;
    float nextSaveTime = 0;
};
