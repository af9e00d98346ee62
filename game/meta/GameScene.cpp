/*
 * Handles the in-level display and uses the end of a pull as the moment to record level data.
 * ShowWhiteLine and CloseRedLine both go through SetPullUiValue, so either can trigger a
 * recording. isShowPull carries the fact that a pull happened from one call to the next until a
 * recording uses it up.
 */
#include "game/meta/GameScene.h"

#include "game/core/AppView.h"
#include "game/tween/VeskPlayTween.h"
#include "game/ui/PullUI.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

void GameScene::OnAwake() {
    VeskScene::OnAwake();
    instance = this;
}

void GameScene::OnDestroy() {
    VeskScene::OnDestroy();
    // Cleared only by the object it refers to, so a late destroy of an older scene does not wipe a
    // newer one's entry.
    if (instance.Get() == this) instance = nullptr;
}

void GameScene::ShowWhiteLine() {
    if (!shownWhiteLineOnce) {
        shownWhiteLineOnce = true;
        if (eng::SceneObject* g = guide.Get()) g->SetActive(true);
    }
    if (VeskPlayTween* t = whiteLineTween.Get()) t->Play(true);
    if (eng::SceneObject* r = redLine.Get()) r->SetActive(false);
    isShowingWhiteLine = true;
    // Skipped when no pull is pending; otherwise the bar is emptied and the level data may be
    // recorded.
    if (isShowPull) SetPullUiValue(0);
}

void GameScene::SetPullUiValue(float factor) {
    if (factor > 0) isShowPull = true;
    if (PullUI* pull = pullUi.Get()) pull->SetContentSize(eng::Mathf::Clamp01(factor));
    // Only a return to exactly 0 passes; a negative factor is drawn as 0 but stops here, as does
    // an inactive object.
    if (factor != 0 || !isShowPull || !GetObject()->ActiveInHierarchy()) return;
    const float now = (float)eng::Time::Seconds();
    // Leaves isShowPull set, so a later call with 0 can still record this pull.
    if (now <= nextSaveTime) return;
    isShowPull = false;
    // Recording at 20.0 with a frame of 0.02 blocks the next one until the clock is past 25.02.
    nextSaveTime = now + 5 + eng::Time::DeltaTime();
    AppView::RecordLevelData();
}

void GameScene::CloseCaptionUI() {
    if (eng::SceneObject* c = captionText.Get()) c->SetActive(false);
}

void GameScene::ClickShowMenuBtn() { AppView::ShowHideGameSceneMenu(); }

ENG_REGISTER(GameScene) {
    eng::Reg<GameScene, VeskScene>("GameScene")
        .Field("whiteLineTween", &GameScene::whiteLineTween)
        .Field("redLine", &GameScene::redLine)
        .Field("pullUi", &GameScene::pullUi)
        .Field("captionText", &GameScene::captionText)
        .Field("guide", &GameScene::guide)
        .Method("ShowWhiteLine", &GameScene::ShowWhiteLine)
        .Method("ShowRedLine", &GameScene::ShowRedLine)
        .Method("CloseRedLine", &GameScene::CloseRedLine)
        .Method("SetPullUiValue", &GameScene::SetPullUiValue)
        .Method("CloseCaptionUI", &GameScene::CloseCaptionUI)
        .Method("ClickShowMenuBtn", &GameScene::ClickShowMenuBtn);
}
