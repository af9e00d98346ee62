#pragma once
// StaggerWordEffect: a row word effect (words slide in sideways from scattered places).
// `fontSize` is the size given to its words; a MultilingualFontSettings on the
// same object writes it for the current language.

#include "game/text_effects/WordSingleSortEffect.h"

class StaggerWordEffect : public WordSingleSortEffect {
public:
    int fontSize = 6;
};
