#pragma once
// BaseObjControl: base of the object controls driven by a value (drags,
// listeners, tweens); the base does nothing with it. Kinds override SetInterValue.

#include "game/core/BaseObject.h"

class BaseObjControl : public BaseObject {
public:
    virtual void SetInterValue(float /*value*/) {}
};
