#pragma once
// TipTrigger: pages through `tips` in the tip box, one page per on-action (and
// again at each language change, heard while enabled: the page advances). The
// page after the last closes the tip when the box can close by itself, else
// starts again at page 1; a page of another component in the box in between
// starts again at page 1 too. Before the last page it runs showedAllHandles
// (and firstShowedAllHandles the first time), before the first showedStartHandles.
// Off closes a shown tip. No tips, or no tip box: logged once, nothing shows.

#include "game/core/EventDelegate.h"
#include "game/data/ids/TipID.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/text/TextSettings.h"

#include <vector>

class TipTrigger : public TriggerObject {
public:
    std::vector<TipID> tips;
    eng::Ref<eng::Transform> showPoint;
    bool isLandspace = false;
    bool autoClose = true;
    eng::Vector4 margin{0};  // left, top, right, bottom
    eng::TextAlignment alignmentOptions = eng::TextAlignment::MiddleCenter;
    EventDelegate::List firstShowedAllHandles;
    EventDelegate::List showedStartHandles;
    EventDelegate::List showedAllHandles;
    // state
    TipID curTip = TipID::None;
    int index = 0;
    bool isFirstTipAll = false;

    void OnEnable() override;
    void OnDisable() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void ShowTip(bool autoClose);
    void OnLanguageChanged();
    void FirstShowAllTips();

private:
    bool warnedNoTips = false;
    bool warnedNoBox = false;
};
