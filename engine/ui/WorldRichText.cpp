/*
 * Turns the rectangle, margins and colour of a rich text into the settings that its base class
 * lays out, and registers the type and its fields.
 */
#include "engine/ui/WorldRichText.h"

#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFieldsRegistration.h"

namespace eng {

Rect WorldRichText::LayoutRect() const {
    if (const auto* rt = dynamic_cast<const RectTransform*>(GetTransform())) return rt->GetRect();
    // Puts the pivot on the object's origin: size 20 by 5 with pivot 0.5, 0.5 gives a rectangle
    // starting at x -10, y -2.5.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

TextSettings WorldRichText::CurrentSettings() const {
    Vector2 s, p;
    InsetTextRect(LayoutRect(), margin, s, p);
    return SettingsFor(s, p, Color32::FromColor(color), PointsPerUnit(), RasterScale());
}

} // namespace eng

ENG_REGISTER(WorldRichText) {
    using eng::WorldRichText;
    eng::detail::RegisterTextEnums();
    eng::Reg<WorldRichText, eng::WorldTextBase> reg("WorldRichText");
    eng::detail::RegisterTextFields(reg);
    reg.Field("color", &WorldRichText::color)
        .Field("size", &WorldRichText::size)
        .Field("pivot", &WorldRichText::pivot)
        .Field("margin", &WorldRichText::margin)
        .Method("SetMargin", &WorldRichText::SetMargin);
}
