#pragma once
// AphlaLineEffect: types the label's text line by line into a separate world
// rich text (`showRichGlyph`); the label itself stays invisible. States: idle
// (canShow) and typing. ShowNextLine while typing is ignored; idle, it types
// the next line: the rich text fades out over 0.5 s, then fades in over 1 s
// while the line's characters appear every 0.1 s, and the routine ends two
// ticks after the last one. After the last line the next call starts over at
// line 0 and, the first time only, passes the panel (when canPassItem, through
// `finishMission`) and turns finishUnlockTrigger on. ShowAll hides the rich
// text, shows the label and disables `clickArea`. An empty text types nothing.
// Missing references are logged once and skipped.

#include "game/text_effects/BaseLineSplitEffect.h"

namespace eng {
class BoxCollider2D;
class WorldRichText;
} // namespace eng
class TriggerObject;

class AphlaLineEffect : public BaseLineSplitEffect {
public:
    eng::Ref<eng::WorldRichText> showRichGlyph;
    eng::Ref<TriggerObject> finishUnlockTrigger;
    bool canPassItem = false;
    eng::Ref<eng::BoxCollider2D> clickArea;
    eng::Ref<eng::Behaviour> finishMission;  // the panel's FinishMission
    eng::Ref<TriggerObject> onShowingTrigger;
    bool canShow = true;
    bool haveShowAll = false;

    void OnAwake() override;
    void OnSplitEndHandle() override;
    void ShowNextLine() override;
    void ShowAll();

private:
    eng::Routine TypeLine(std::string line);
    bool loggedRich = false, loggedArea = false, loggedMission = false;
};
