#pragma once
// SurfaceWordEffect: a row word effect (words swell to random sizes and settle).
// `fontSize` is the size given to its words; a MultilingualFontSettings on the
// same object writes it for the current language.

#include "game/text_effects/WordSingleSortEffect.h"

class SurfaceWordEffect : public WordSingleSortEffect {
public:
    int fontSize = 7;
};
