#include "engine/ui/WorldTextMesh.h"

#include "engine/text/TextGenerator.h"
#include "engine/ui/TextFieldsRegistration.h"
#include "engine/ui/TextServices.h"

namespace eng {

TextSettings WorldTextMesh::CurrentSettings() const {
    Vector2 pivot;
    switch (HorizontalOf(anchor)) {
    case HorizontalAlignment::Left: pivot.x = 0; break;
    case HorizontalAlignment::Center: pivot.x = 0.5f; break;
    case HorizontalAlignment::Right: pivot.x = 1; break;
    }
    switch (VerticalOf(anchor)) {
    case VerticalAlignment::Upper: pivot.y = 1; break;
    case VerticalAlignment::Middle: pivot.y = 0.5f; break;
    case VerticalAlignment::Lower: pivot.y = 0; break;
    }
    TextSettings s = SettingsFor(Vector2(0), pivot, Color32::FromColor(color), PointsPerUnit(), RasterScale());
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    s.verticalOverflow = VerticalOverflow::Overflow;
    s.autoSize = false;
    if (!hasMeasure || !SameTextSettings(s, measured)) {
        measured = s;
        measuredSize = TextGenerator::PreferredSize(s, TextServices::Fonts(), TextServices::Glyphs());
        hasMeasure = true;
    }
    s.size = measuredSize;
    return s;
}

} // namespace eng

ENG_REGISTER(WorldTextMesh) {
    using eng::WorldTextMesh;
    eng::detail::RegisterTextEnums();
    eng::Reg<WorldTextMesh, eng::WorldTextBase> reg("WorldTextMesh");
    eng::detail::RegisterTextFields(reg);
    reg.Field("color", &WorldTextMesh::color)
        .Field("anchor", &WorldTextMesh::anchor)
        .Field("characterSize", &WorldTextMesh::characterSize);
}
