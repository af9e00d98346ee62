/*
 * Steps through a list of tips in the shared tip box, with index as the next page and curTip as
 * the page last shown. Turning the trigger on and a language change both lead to ShowTip, which
 * runs the callback lists, decides whether to restart or close, and only then shows a page and
 * advances index. Turning off closes the box but leaves index alone.
 */
#include "game/level/TipTrigger.h"

#include "game/data/ConfigManager.h"
#include "game/level/scripting/LevelLog.h"
#include "game/ui/TipTextUI.h"

#include "engine/reflect/Reg.h"

void TipTrigger::OnEnable() {
    TriggerObject::OnEnable();
    ConfigManager::On_LanguageChanged.Add(ENG_BIND(OnLanguageChanged));
}

void TipTrigger::OnDisable() {
    TriggerObject::OnDisable();
    ConfigManager::On_LanguageChanged.Remove(ENG_BIND(OnLanguageChanged));
}

// A language change goes through the same paging as an on-action, so it can also run the callback
// lists or close the tip.
void TipTrigger::OnLanguageChanged() { ShowTip(autoClose); }

void TipTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    ShowTip(autoClose);
}

void TipTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    // This tests only whether the box shows something, not whether that is curTip.
    if (TipTextUI* box = TipTextUI::instance.Get(); box && box->IsShowTip()) box->CloseTip(TipID::None, true);
}

void TipTrigger::FirstShowAllTips() {
    if (isFirstTipAll) return;
    // Set before the callbacks run, so a callback that leads back here returns at once.
    isFirstTipAll = true;
    EventDelegate::Execute(firstShowedAllHandles);
}

void TipTrigger::ShowTip(bool withAutoClose) {
    const int n = (int)tips.size();
    if (n == 0) {
        level::WarnOnce(warnedNoTips, this, "TipTrigger", "no tips; nothing shows");
        return;
    }
    TipTextUI* box = TipTextUI::instance.Get();
    if (!box) {
        level::WarnOnce(warnedNoBox, this, "TipTrigger", "no tip box in the scene; nothing shows");
        return;
    }
    // The callbacks are chosen from index as the previous call left it, before the checks below
    // may reset it. With a single tip, index 0 is both first and last, so firstShowedAllHandles
    // (once), showedAllHandles and showedStartHandles run in that order.
    if (index == n - 1) {
        FirstShowAllTips();
        EventDelegate::Execute(showedAllHandles);
    }
    if (index == 0) EventDelegate::Execute(showedStartHandles);
    // If the box holds a tip other than the one this trigger showed last, paging restarts at the
    // first page.
    if (box->GetCurDisplayTipID() != curTip) index = 0;
    // With two tips, the calls show tips[0] and tips[1] and leave index at 2. The third call comes
    // in here: it closes the tip and returns while isAutoClosedFinish() is false, otherwise it
    // goes on to show tips[0] again. In both cases index has already gone back to 0, ready for a
    // new round.
    if (index >= n || index < 0) {
        index = 0;
        if (!box->isAutoClosedFinish()) {
            box->CloseTip(curTip, true);
            return;
        }
    }
    curTip = tips[index];
    eng::Transform* point = showPoint.Get();
    if (isLandspace) {
        if (withAutoClose) box->ShowTipLanspace(curTip, point);
        else box->ShowTipLanspaceWithoutAutoClose(curTip, point);
    } else {
        if (withAutoClose) box->ShowTip(curTip, point);
        else box->ShowTipWithoutAutoClose(curTip, point);
    }
    box->SetTextAlignmentOptions(alignmentOptions);
    box->SetMargin(margin);
    ++index;
}

ENG_REGISTER(TipTrigger) {
    eng::Reg<TipTrigger, TriggerObject>("TipTrigger")
        .Field("tips", &TipTrigger::tips)
        .Field("showPoint", &TipTrigger::showPoint)
        .Field("isLandspace", &TipTrigger::isLandspace)
        .Field("autoClose", &TipTrigger::autoClose)
        .Field("margin", &TipTrigger::margin)
        .Field("alignmentOptions", &TipTrigger::alignmentOptions)
        .Field("firstShowedAllHandles", &TipTrigger::firstShowedAllHandles)
        .Field("showedStartHandles", &TipTrigger::showedStartHandles)
        .Field("showedAllHandles", &TipTrigger::showedAllHandles)
        .Method("ShowTip", &TipTrigger::ShowTip)
        .Method("OnLanguageChanged", &TipTrigger::OnLanguageChanged)
        .Method("FirstShowAllTips", &TipTrigger::FirstShowAllTips)
        .Method("TurnOnHandle", &TipTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &TipTrigger::TurnOffHandle);
}
