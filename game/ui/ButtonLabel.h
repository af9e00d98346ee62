#pragma once
// ButtonLabel: greys an interface text while its button is not usable.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasText;
}

class ButtonLabel : public eng::Behaviour {
public:
    eng::Ref<eng::CanvasText> text;
    eng::Color normalColor = eng::Color::White();
    eng::Color disableColor = eng::Color::White();

    void Normal();
    void Disable();
    void UpdateLabelState(bool disable) { disable ? Disable() : Normal(); }
};
