/*
 * Rewrites the ends of position tweens once, at start, from the screen height at that moment; a
 * later change of height is not followed.
 */
#include "game/tween/TweenPosAdapter.h"

#include "game/tween/TweenPosition.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"

using namespace eng;

void TweenPosAdapter::OnStart() {
    BaseObject::OnStart();
    const float h = (float)Screen::Height();
    // With H = 1000 and an offset of 250, low is 150 - 1000 = -850 and high is -600.
    const Vector3 low(0, 0.15f * h - h, 0);
    const Vector3 high(0, 0.15f * h - h + moveOffset, 0);
    for (TweenPosition* t : GetComponents<TweenPosition>()) {
        if (t->tweenGroup == moveUpID) {
            t->from = low;
            t->to = high;
        }
        // A separate test, not an else: if both ids are equal, this one runs last and the tween
        // goes down.
        if (t->tweenGroup == moveDownID) {
            t->from = high;
            t->to = low;
        }
    }
}

ENG_REGISTER(TweenPosAdapter) {
    eng::Reg<TweenPosAdapter, BaseObject>("TweenPosAdapter")
        .Field("moveUpID", &TweenPosAdapter::moveUpID)
        .Field("moveDownID", &TweenPosAdapter::moveDownID)
        .Field("moveOffset", &TweenPosAdapter::moveOffset);
}
