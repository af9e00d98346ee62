#include "game/ui/EnforceSceneDrag.h"

#include "engine/reflect/Reg.h"

void EnforceSceneDrag::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskWrapDragArea::OnDragBeginHandle(fingerPos, startPos);
    dragEnd = false;
}

void EnforceSceneDrag::OnDragEndHandle(eng::Vector2 fingerPos) {
    VeskWrapDragArea::OnDragEndHandle(fingerPos);
    dragEnd = true;
}

// A drag cut short by disabling never reports its end: it counts as ended.
void EnforceSceneDrag::OnDisable() {
    VeskWrapDragArea::OnDisable();
    dragEnd = true;
}

ENG_REGISTER(EnforceSceneDrag) {
    eng::Reg<EnforceSceneDrag, VeskWrapDragArea>("EnforceSceneDrag").Property("IsDragEnd", &EnforceSceneDrag::IsDragEnd);
}
