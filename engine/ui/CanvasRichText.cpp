/*
 * Registers the text enums, then the shared text fields, and adds the margin on the same
 * registration.
 */
#include "engine/ui/CanvasRichText.h"

#include "engine/ui/TextFieldsRegistration.h"

ENG_REGISTER(CanvasRichText) {
    eng::detail::RegisterTextEnums();
    eng::Reg<eng::CanvasRichText, eng::CanvasTextBase> reg("CanvasRichText");
    eng::detail::RegisterTextFields(reg);
    reg.Field("margin", &eng::CanvasRichText::margin).Method("SetMargin", &eng::CanvasRichText::SetMargin);
}
