#pragma once
// Interface text: the shared text fields (TextFields.h) laid out in the rect.
// The game's "UI text".

#include "engine/ui/CanvasTextBase.h"

namespace eng {

class CanvasText : public CanvasTextBase {};

} // namespace eng
