#pragma once
// VeskWrapView: the clipping window a wrap list scrolls through. Moving the
// view (LocalPosition) moves its content with it while the window stays put in
// the world: clipOffset is minus the view's local position. A ClipOffset change
// of more than 0.001 in x or y raises onClipMove.

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

#include <array>

class VeskWrapView : public BaseObject {
public:
    eng::Vector2 clipOffset{0, 0};
    eng::Vector2 clipCenter{0, 0};  // centre of the window in the view's space
    eng::Vector2 clipSize{2, 2};
    eng::Event<VeskWrapView*> onClipMove;

    eng::Vector2 ClipOffset() const { return clipOffset; }
    void ClipOffset(eng::Vector2 value);
    eng::Vector3 LocalPosition() const;
    void LocalPosition(eng::Vector3 value);
    // The window's corners in world space: bottom-left, top-left, top-right,
    // bottom-right. One array shared by every view: use it before asking again.
    const std::array<eng::Vector3, 4>& WorldCorners() const;

private:
    static inline std::array<eng::Vector3, 4> mCorners{};
};
