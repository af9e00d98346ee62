#pragma once
// LocalizationActivate: shows the one object made for the current language.
// Every entry's object (default included) is deactivated, then the object of
// GetData is activated; entries without an object are skipped.

#include "game/ui/LocalizationBase.h"

class LocalizationActivate : public LocalizationBase {
public:
    void UpdateLanguage() override;
};
