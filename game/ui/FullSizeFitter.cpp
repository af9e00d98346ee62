/*
 * Sizing is a single repeatable step, UpdateSize, which the three lifecycle hooks share. Each hook
 * compares excuteCondition with its own value, so one setting lets exactly one hook act. The step
 * measures the root canvas, gives up quietly while that measure is unusable, and otherwise writes
 * the two axes of its own rectangle.
 */
#include "game/ui/FullSizeFitter.h"

#include "game/core/AppView.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

using namespace eng;

RectTransform* FullSizeFitter::CacheTransform() {
    // The cast gives null when the object's transform is not a RectTransform; nothing is kept
    // then, and the next call tries again.
    if (!mRectTrans) mRectTrans = dynamic_cast<RectTransform*>(GetTransform());
    return mRectTrans.Get();
}

void FullSizeFitter::UpdateSize() {
    Canvas* root = AppView::RootCanvas();
    RectTransform* canvasRect = root ? root->GetRectTransform() : nullptr;
    RectTransform* own = CacheTransform();
    if (!canvasRect || !own) return;
    // Before the screen has a size the canvas is measured against a stand-in
    // (or comes out 0 or not a number): nothing worth copying yet.
    if (Screen::Width() <= 0 || Screen::Height() <= 0) return;
    const Vector2 canvas = canvasRect->Size();
    // Written as !(x > 0) because a comparison with NaN is false, so NaN is rejected along with 0
    // and negatives. Infinity would pass that test and needs isfinite.
    if (!(canvas.x > 0 && canvas.y > 0) || !std::isfinite(canvas.x) || !std::isfinite(canvas.y)) return;
    // A 1920 x 1080 canvas with expandX 20 and expandY 0 gives 1940 x 1080; negative values make
    // the rectangle smaller than the canvas.
    const Vector2 want(canvas.x + expandX, canvas.y + expandY);
    if (own->Size() == want) return;
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}

void FullSizeFitter::OnStart() {
    BaseObject::OnStart();
    if (excuteCondition == ExcuteCondition::onStart) UpdateSize();
}

void FullSizeFitter::OnEnable() {
    BaseObject::OnEnable();
    if (excuteCondition == ExcuteCondition::onEnable) UpdateSize();
}

void FullSizeFitter::Update() {
    if (excuteCondition == ExcuteCondition::onUpdate) UpdateSize();
}

ENG_REGISTER(FullSizeFitter) {
    // The numbers repeat the values of the enum in the header and have to change with them.
    eng::RegisterEnum<FullSizeFitter::ExcuteCondition>("FullSizeFitter.ExcuteCondition",
                                                       {{"onStart", 0}, {"onEnable", 1}, {"onUpdate", 2}});
    eng::Reg<FullSizeFitter, BaseObject>("FullSizeFitter")
        .Field("excuteCondition", &FullSizeFitter::excuteCondition)
        .Field("expandX", &FullSizeFitter::expandX)
        .Field("expandY", &FullSizeFitter::expandY)
        .Field("mRectTrans", &FullSizeFitter::mRectTrans)
        .Method("UpdateSize", &FullSizeFitter::UpdateSize);
}
