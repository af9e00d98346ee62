#pragma once
// StaggerWordEffect: words slide in sideways from scattered places. After each
// split every word moves 0 to 2.5 units aside (`direction`) and is hidden;
// turning on slides each word home over moveDuration + 0..0.3 s while its
// colour comes back; turning off leaves the words where they are. A split
// while on replays the slide on the new words.
//
// Words get `fontSize`; columns step xDiffer * the language factor. A
// MultilingualFontSettings on the object writes fontSize, xDiffer and yDiffer
// before each split. Random draws: one per word at the split, one per word at
// turn-on, in word order.

#include "game/text_effects/WordSingleSortEffect.h"

class MultilingualFontSettings;

class StaggerWordEffect : public WordSingleSortEffect {
public:
    enum class Direction { Left = 0, Right = 1 };

    Direction direction = Direction::Left;
    int fontSize = 6;
    float moveDuration = 1;
    std::vector<eng::Vector3> normalWordPos;  // home positions of the last split
    eng::Color initColor = eng::Color::White();  // the words' colour before they were hidden

    ::MultilingualFontSettings* MultilingualFontSettings() const;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnSplitEndHandle() override;
    void OnSplitingHandle() override;
    void UpdateSplitWords() override;
};
