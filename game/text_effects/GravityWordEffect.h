#pragma once
// GravityWordEffect: words fall to a heap. Turning on drops every word into a
// band 1.5 units either side of (the first word's home height - dropDis), each
// turning up to 90 degrees, over dropDuration ± 0.3 s; the first drop that
// completes passes the panel through `pass` (a FinishMission) 0.3 s after the
// fall time (Unlock). Turning off stops the drop (no pass) and brings the
// words home. Draws per word: band offset, angle, time.
// Words get fontBaseSize (the row split of WordSingleSortEffect).

#include "game/text_effects/WordSingleSortEffect.h"

class GravityWordEffect : public WordSingleSortEffect {
public:
    float dropDis = 8;
    eng::Ref<eng::Behaviour> pass;  // the panel's FinishMission; none: no panel is passed
    float dropDuration = 2;
    bool once = false;
    eng::RoutineHandle restIE, dropIE;
    std::vector<eng::Vector3> initWordPos;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnSplitEndHandle() override;
    // Passes the panel.
    void Unlock();

private:
    eng::Routine Drop();
    eng::Routine Reset();
};
