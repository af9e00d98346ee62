#pragma once
// FullSizeFitter: makes its interface rectangle as large as the application
// manager's root canvas plus (expandX, expandY) canvas units. It applies the
// size before its first frame (onStart), each time it is enabled (onEnable) or
// every frame (onUpdate, the default, so it follows rotation and safe-area
// changes a frame later), and writes only when the size differs. Without a
// manager, a root canvas, or while the canvas has no size yet (a screen still
// 0 pixels across) it does nothing and tries again at the next occasion.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}

class FullSizeFitter : public BaseObject {
public:
    enum class ExcuteCondition { onStart = 0, onEnable = 1, onUpdate = 2 };

    ExcuteCondition excuteCondition = ExcuteCondition::onUpdate;
    float expandX = 0;  // canvas units added to the canvas width
    float expandY = 0;
    eng::Ref<eng::RectTransform> mRectTrans;

    // The own rectangle, taken on first use; null on an object without one.
    eng::RectTransform* CacheTransform();
    void UpdateSize();

    void OnStart() override;
    void OnEnable() override;
    void Update() override;
};
