#pragma once
// TipTextUI: the single tip box, a short text bubble chosen by TipID that pops up
// at a point of the level, follows that point (after every frame's per-frame
// steps, also once the tip has closed) and closes by itself after
// autoClosedDelay scaled seconds, or on request.
//
// The box is a screen that the screen manager does not handle. It opens once
// (the first tip) and stays open: tips show and hide through the open and close
// tween groups of playTween. Only CloseScreen closes the screen itself, which
// forgets the shown tip id. Its target is a child of the box, hidden when the
// box wakes; the box itself stays active so that it starts.
//
// A tip's text is the text-table row of the tip's value in decimal (empty when
// there is none). Callers reach the box through `instance`.

#include "game/data/ids/TipID.h"
#include "game/tween/VeskPlayTween.h"
#include "game/ui/VeskScreen.h"

#include "engine/core/Math.h"
#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextSettings.h"

namespace eng {
class WorldRichText;
}

class TipTextUI : public VeskScreen {
public:
    using OnClosingTip = eng::Event<>;
    using Callback = EventDelegate::Callback;

    // The box that woke last; empty once destroyed.
    static inline eng::Ref<TipTextUI> instance;
    // A tip started closing (CloseTipUI).
    static inline OnClosingTip On_ClosingTipHandles;

    eng::Ref<eng::WorldRichText> tipText;
    eng::Ref<VeskPlayTween> playTween;  // open and close animations, told apart by group
    int openTweenGroup = 0;
    int closeTweenGroup = 0;
    float autoClosedDelay = 3;  // seconds before an auto-closing tip closes
    eng::Ref<eng::Transform> showTipPoint;  // the point the box follows

    // Shows the tip at the point and starts the countdown; a missing point logs a
    // warning and leaves the box where it is.
    void ShowTip(TipID tipId, eng::Transform* showPoint);
    // Shows the tip, centred with zero margins, without starting the countdown (a
    // running countdown goes on and closes this tip). Without a point the box stays
    // where it is and goes on following the previous one.
    void ShowTipWithoutAutoClose(TipID tipId, eng::Transform* showPoint);
    // The same two with the text turned -90 degrees about the view axis.
    void ShowTipLanspace(TipID tipId, eng::Transform* showPoint);
    void ShowTipLanspaceWithoutAutoClose(TipID tipId, eng::Transform* showPoint);
    // Closes the shown tip (any tip with force; else only when id is the shown one).
    // onClosedAction runs when the close animation ends.
    void CloseTip(TipID id, bool force);
    void CloseTip(TipID id, bool force, Callback onClosedAction);
    // Restarts the countdown from autoClosedDelay.
    void AutoClose();
    void SetTextAlignmentOptions(eng::TextAlignment alignment);
    // Left, top, right, bottom.
    void SetMargin(eng::Vector4 margin);

    bool isAutoClosedFinish() const { return !canAutoClose; }  // no countdown runs
    TipID GetCurDisplayTipID() const { return curtipId; }
    bool IsShowTip() const { return isShowTip; }
    float CurrentTime() const { return currentTime; }  // seconds left on the countdown

    void OnAwake() override;
    void OnClosing() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ShowTipText(TipID tipId);
    void PlayGroup(int group);
    void FollowPoint();
    void CloseTipUI();
    void TurnText(float degrees);

    TipID curtipId = TipID::None;
    float currentTime = 0;
    bool canAutoClose = false;
    bool isShowTip = false;
};
