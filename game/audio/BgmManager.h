#pragma once
// BgmManager: the chapter-music selector of the streamed world. It finds the
// chapter whose first panel the hero has reached (UpdateCurChapterId) and, when
// the chapter changed, fades the application manager's music out over 4 s and
// asks for the chapter's track 4 s later (UpdateBGM, ChangeBgm). Nothing in the
// game calls these two, so the selector does not take part in what the player
// hears; they stay callable by name.
//
// Heights are world y, compared after rounding to 6 decimal places (halves to
// even). The layout is the component of `wrapProperty` (or of its object) that
// implements StripLayoutView.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

#include <string>

class StripLayoutView;

class BgmManager : public BaseObject {
public:
    eng::Ref<eng::Component> wrapProperty;  // the streamed layout (WrapContentPropertyInfi)
    eng::Ref<eng::Transform> hero;          // whose height is compared with the chapters' first panels
    int32_t curChapterId = -1;              // chapter panel found last
    int32_t lastChapterId = -1;             // the one the music was last changed for
    std::string curLevelBGM;                // level code of the chapter found last
    double offset = 0.01067924;             // subtracted from the hero's height

    // The chapter panels in the order tested: the first whose rounded height is at
    // least HeroPos becomes curChapterId with its level code. Nothing changes when
    // none matches, or without hero or layout (a warning); panels the layout does
    // not have are passed over.
    void UpdateCurChapterId();
    // Music for a new curChapterId (see above); nothing when it did not change.
    void UpdateBGM();
    // HeroPos <= GetChapterStartYRound(chapetrId).
    bool isPlayBGM(int chapetrId);
    // Height of strip panel chapetrId; 0 without layout or outside it.
    float GetChapterStartY(int chapetrId);
    double GetChapterStartYRound(int chapetrId);
    // The hero's height minus offset, rounded; 0 without hero.
    double HeroPos();
    // Name of the clip of the AudioId "Level" + level's first letter + "_Music";
    // "" when level is empty or the id does not exist or has no clip.
    std::string GetClipName(const std::string& level);
    // Asks the level control module for the level music of curLevelBGM (AppMusic).
    void ChangeBgm();

private:
    StripLayoutView* Layout() const;
};
