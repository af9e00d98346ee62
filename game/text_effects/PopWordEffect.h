#pragma once
// PopWordEffect: words burst away from `popCenter` and come back. Turning on
// pushes each word along its direction from the centre by force / dist²
// (dist at least 1), half of them (by a draw) 0.5 further, over
// dist * durationFactor + 0.3 s, optionally turning (canRotate) and fading
// (canAlpha); a word exactly at the centre stays home. Turning off brings every
// word home over disFromPopCenter * durationFactor * 2 + 0.3 s (the distance of
// the last word measured; 0.3 s when never turned on).
//
// Words get fontSize halved (whole) in English, German, French, Portuguese and
// Spanish, × 0.7 cut to whole in Russian; columns step xDiffer × the language
// factor. A MultilingualFontSettings on the object writes fontSize, xDiffer
// and yDiffer at the start of each split.

#include "game/text_effects/WordSingleSortEffect.h"

class PopWordEffect : public WordSingleSortEffect {
public:
    eng::Ref<eng::Transform> popCenter;
    float force = 3;
    int fontSize = 7;
    float durationFactor = 0.2f;
    bool canRotate = false;
    bool canAlpha = false;
    float disFromPopCenter = 0;
    std::vector<eng::Vector3> wordInitPosList;

    // The size the words of a language get.
    static int FontSizeFor(int fontSize, LanguageId id);

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnSplitEndHandle() override;
    void UpdateSplitWords() override;

private:
    bool loggedCenter = false;
};
