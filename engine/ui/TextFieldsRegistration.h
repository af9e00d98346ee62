#pragma once
// Registers the shared text fields on a text component type (used by the
// components' registrations only).

#include "engine/reflect/Reg.h"
#include "engine/ui/TextFields.h"

namespace eng::detail {

template <class T, class Base>
void RegisterTextFields(Reg<T, Base>& reg) {
    reg.Field("text", &TextFields::text)
        .Field("font", &TextFields::font)
        .Field("fontSize", &TextFields::fontSize)
        .Field("fontStyle", &TextFields::fontStyle)
        .Field("alignment", &TextFields::alignment)
        .Field("lineSpacing", &TextFields::lineSpacing)
        .Field("richText", &TextFields::richText)
        .Field("horizontalOverflow", &TextFields::horizontalOverflow)
        .Field("verticalOverflow", &TextFields::verticalOverflow)
        .Field("autoSize", &TextFields::autoSize)
        .Field("minSize", &TextFields::minSize)
        .Field("maxSize", &TextFields::maxSize)
        .Method("SetText", &T::SetText);
}

// The text layer's enumerations by name, once.
void RegisterTextEnums();

} // namespace eng::detail
