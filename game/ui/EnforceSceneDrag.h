#pragma once
// EnforceSceneDrag: an element over the strip that passes its drags on to the
// strip drag. So far only its drag-ended flag is here, which click areas read
// (a click area stays silent while such a drag runs): IsDragEnd is false from a
// drag's begin to its end. The forwarding itself comes with the strip drag.

#include "game/ui/VeskWrapDragArea.h"

class EnforceSceneDrag : public VeskWrapDragArea {
public:
    bool IsDragEnd() const { return dragEnd; }

    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragEndHandle(eng::Vector2 fingerPos) override;
    void OnDisable() override;

private:
    bool dragEnd = true;
};
