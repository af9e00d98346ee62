#pragma once
// PopWordEffect: a row word effect (words burst away from a point and come back).
// `fontSize` is the size given to its words; a MultilingualFontSettings on the
// same object writes it for the current language.

#include "game/text_effects/WordSingleSortEffect.h"

class PopWordEffect : public WordSingleSortEffect {
public:
    int fontSize = 7;
};
