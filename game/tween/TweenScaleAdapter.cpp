/*
 * Overwrites the ends of the TweenScale components on its own object once, in OnStart, matching
 * them by tweenGroup.
 */
#include "game/tween/TweenScaleAdapter.h"

#include "game/tween/TweenScale.h"

#include "engine/reflect/Reg.h"

using namespace eng;

void TweenScaleAdapter::OnStart() {
    BaseObject::OnStart();
    const Vector3 none(0), big(0.8f);
    for (TweenScale* t : GetComponents<TweenScale>()) {
        if (t->tweenGroup == scaleBigID) {
            t->from = none;
            t->to = big;
        }
        // Tested separately from the first group, so when both IDs are equal this one wins and the
        // tween shrinks.
        if (t->tweenGroup == scaleSmallID) {
            t->from = big;
            t->to = none;
        }
    }
}

ENG_REGISTER(TweenScaleAdapter) {
    eng::Reg<TweenScaleAdapter, BaseObject>("TweenScaleAdapter")
        .Field("scaleBigID", &TweenScaleAdapter::scaleBigID)
        .Field("scaleSmallID", &TweenScaleAdapter::scaleSmallID);
}
