/*
 * Keeps a clip rectangle still while the view's transform scrolls. LocalPosition moves the
 * transform first and only then passes the negated position to ClipOffset, because onClipMove
 * listeners may call WorldCorners, which needs both to agree.
 */
#include "game/ui/VeskWrapView.h"

#include "engine/reflect/Reg.h"

#include <cmath>

void VeskWrapView::ClipOffset(eng::Vector2 value) {
    // Small steps are not stored, so they add up against the last stored offset: three moves of
    // 0.0004 reach 0.0012 and raise the event.
    if (std::abs(value.x - clipOffset.x) <= 0.001f && std::abs(value.y - clipOffset.y) <= 0.001f) return;
    clipOffset = value;
    onClipMove.Raise(this);
}

eng::Vector3 VeskWrapView::LocalPosition() const { return GetTransform()->LocalPosition(); }

void VeskWrapView::LocalPosition(eng::Vector3 value) {
    if (value == GetTransform()->LocalPosition()) return;
    GetTransform()->SetLocalPosition(value);
    ClipOffset({-value.x, -value.y});
}

const std::array<eng::Vector3, 4>& VeskWrapView::WorldCorners() const {
    // With the view at y 250 the offset is -250; a height of 600 centred on 0 puts y0 at -550,
    // which is -300 in the parent, the same as before scrolling.
    const float x0 = clipOffset.x + clipCenter.x - clipSize.x / 2;
    const float y0 = clipOffset.y + clipCenter.y - clipSize.y / 2;
    const eng::Transform* t = GetTransform();
    mCorners[0] = t->TransformPoint({x0, y0, 0});
    mCorners[1] = t->TransformPoint({x0, y0 + clipSize.y, 0});
    mCorners[2] = t->TransformPoint({x0 + clipSize.x, y0 + clipSize.y, 0});
    mCorners[3] = t->TransformPoint({x0 + clipSize.x, y0, 0});
    return mCorners;
}

ENG_REGISTER(VeskWrapView) {
    eng::Reg<VeskWrapView, BaseObject>("VeskWrapView")
        .Field("clipOffset", &VeskWrapView::clipOffset)
        .Field("clipCenter", &VeskWrapView::clipCenter)
        .Field("clipSize", &VeskWrapView::clipSize);
}
