/*
 * Registers the canvas text type with the text enums and shared text fields.
 */
#include "engine/ui/CanvasText.h"

#include "engine/ui/TextFieldsRegistration.h"

ENG_REGISTER(CanvasText) {
    eng::detail::RegisterTextEnums();
    eng::Reg<eng::CanvasText, eng::CanvasTextBase> reg("CanvasText");
    eng::detail::RegisterTextFields(reg);
}
