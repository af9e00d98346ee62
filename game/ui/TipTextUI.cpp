/*
 * Showing a tip opens the screen, sets the text, plays the open group and moves the box to its
 * point. The countdown in Update or a call to CloseTip leads to CloseTipUI, which plays the close
 * group and raises the closing event. canAutoClose and currentTime carry the countdown between the
 * show methods, AutoClose and Update. One tween component serves both animations, so its group is
 * set right before each play.
 */
#include "game/ui/TipTextUI.h"

#include "game/audio/AudioSystem.h"
#include "game/data/ConfigManager.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"
#include "engine/ui/WorldRichText.h"

#include <string>

using namespace eng;

void TipTextUI::OnAwake() {
    VeskScreen::OnAwake();
    instance = this;
    // hiding the box itself would keep it from ever starting
    if (SceneObject* t = Target(); t && t != GetObject()) t->SetActive(false);
    currentTime = autoClosedDelay;
}

void TipTextUI::ShowTip(TipID tipId, Transform* showPoint) {
    // The countdown starts afresh for each tip: with a delay of 3, a tip shown 2 seconds after
    // another still gets its full 3 seconds.
    canAutoClose = true;
    currentTime = autoClosedDelay;
    OpenScreen();
    ShowTipText(tipId);
    PlayGroup(openTweenGroup);
    if (showPoint) {
        showTipPoint = showPoint;
        // Places the box now instead of leaving it at the old spot until the next LateUpdate.
        FollowPoint();
    } else {
        Log::Warning("TipTextUI.ShowTip: no point to show tip " + std::string(EnumName(tipId)) + " at", this);
    }
    isShowTip = true;
    AudioSystem::PlayAudioWith(AudioId::UI_TipText);
}

void TipTextUI::ShowTipWithoutAutoClose(TipID tipId, Transform* showPoint) {
    OpenScreen();
    ShowTipText(tipId);
    SetTextAlignmentOptions(TextAlignment::MiddleCenter);
    SetMargin(Vector4(0.0f));
    PlayGroup(openTweenGroup);
    if (showPoint) {
        showTipPoint = showPoint;
        FollowPoint();
    }
    isShowTip = true;
    AudioSystem::PlayAudioWith(AudioId::UI_TipText);
}

void TipTextUI::ShowTipLanspace(TipID tipId, Transform* showPoint) {
    ShowTip(tipId, showPoint);
    // Must come after the tip is shown, because ShowTipText turns the text back to 0 on the way.
    TurnText(-90);
}

void TipTextUI::ShowTipLanspaceWithoutAutoClose(TipID tipId, Transform* showPoint) {
    ShowTipWithoutAutoClose(tipId, showPoint);
    TurnText(-90);
}

void TipTextUI::ShowTipText(TipID tipId) {
    curtipId = tipId;
    if (WorldRichText* label = tipText.Get()) label->SetText(ConfigManager::GetDialogText(std::to_string(EnumValue(tipId))));
    // The label is shared by all tips, so this undoes the -90 degrees a previous tip may have
    // left.
    TurnText(0);
}

void TipTextUI::TurnText(float degrees) {
    WorldRichText* label = tipText.Get();
    if (!label) return;
    Transform* t = label->GetTransform();
    Vector3 euler = t->LocalEulerAngles();
    // Only z is replaced; the label keeps its own x and y angles.
    euler.z = degrees;
    t->SetLocalEulerAngles(euler);
}

void TipTextUI::PlayGroup(int group) {
    VeskPlayTween* tween = playTween.Get();
    if (!tween) return;
    // Drops the callback of an earlier close, which would otherwise run when this animation
    // finishes.
    tween->RemoveAllOnFinished();
    tween->tweenGroup = group;
    tween->PlayForward();
}

void TipTextUI::CloseTip(TipID id, bool force) { CloseTip(id, force, nullptr); }

void TipTextUI::CloseTip(TipID id, bool force, Callback onClosedAction) {
    // Guards against a late request: once tip B has replaced tip A, closing A without force leaves
    // B on screen.
    if (!force && id != curtipId) return;
    if (VeskPlayTween* tween = playTween.Get()) {
        // An action from an earlier close that has not finished yet is dropped here, even when
        // this call brings none.
        tween->RemoveAllOnFinished();
        // before the close plays, so that a close of no duration still reports
        if (onClosedAction) tween->AddOnFinished(std::move(onClosedAction));
    }
    // Stops the countdown so that Update does not close the same tip a second time.
    canAutoClose = false;
    CloseTipUI();
}

void TipTextUI::CloseTipUI() {
    if (VeskPlayTween* tween = playTween.Get()) {
        tween->tweenGroup = closeTweenGroup;
        tween->PlayForward();
    }
    isShowTip = false;
    // Raised as the close animation starts, not when it ends; handlers already see IsShowTip as
    // false.
    On_ClosingTipHandles.Raise();
}

void TipTextUI::AutoClose() {
    canAutoClose = true;
    currentTime = autoClosedDelay;
}

void TipTextUI::SetTextAlignmentOptions(TextAlignment alignment) {
    if (WorldRichText* label = tipText.Get()) label->alignment = alignment;
}

void TipTextUI::SetMargin(Vector4 margin) {
    if (WorldRichText* label = tipText.Get()) label->SetMargin(margin);
}

void TipTextUI::OnClosing() {
    VeskScreen::OnClosing();
    curtipId = TipID::None;
}

void TipTextUI::Update() {
    if (!canAutoClose) return;
    currentTime -= Time::DeltaTime();
    if (currentTime > 0) return;
    // Cleared before CloseTipUI so that a handler of the closing event can show another tip or
    // call AutoClose and keep the countdown it started.
    canAutoClose = false;
    CloseTipUI();
}

void TipTextUI::LateUpdate() { FollowPoint(); }

void TipTextUI::FollowPoint() {
    if (Transform* point = showTipPoint.Get()) GetTransform()->SetPosition(point->Position());
}

ENG_REGISTER(TipTextUI) {
    eng::Reg<TipTextUI, VeskScreen>("TipTextUI")
        .Field("tipText", &TipTextUI::tipText)
        .Field("playTween", &TipTextUI::playTween)
        .Field("openTweenGroup", &TipTextUI::openTweenGroup)
        .Field("closeTweenGroup", &TipTextUI::closeTweenGroup)
        .Field("autoClosedDelay", &TipTextUI::autoClosedDelay)
        .Field("showTipPoint", &TipTextUI::showTipPoint)
        .Property("IsShowTip", &TipTextUI::IsShowTip)
        .Method("ShowTip", &TipTextUI::ShowTip)
        .Method("ShowTipWithoutAutoClose", &TipTextUI::ShowTipWithoutAutoClose)
        .Method("CloseTip", static_cast<void (TipTextUI::*)(TipID, bool)>(&TipTextUI::CloseTip))
        .Method("AutoClose", &TipTextUI::AutoClose);
}
