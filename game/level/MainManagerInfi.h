#pragma once
// MainManagerInfi: the driver of a streamed level. Per frame it runs the strip
// controller (and on the first frame only, after it, raises On_SynchFinishHandles
// once); in the late phase it clamps again and then lets the strip drag move the
// camera, so the camera never shows an unclamped anchor.

#include "game/core/BaseObject.h"

#include "engine/scene/Event.h"

class DragManagerInfi;

class MainManagerInfi : public BaseObject {
public:
    using SynchronousData = eng::Delegate<void()>;

    eng::Ref<DragManagerInfi> dragManager;
    bool isSynchronousData = false;
    int passCount = 0;  // a copy of BlackboardData::passCount, for inspection

    static inline eng::Event<> On_SynchFinishHandles;

    void Update() override;
    void LateUpdate() override;

private:
    bool warnedNoController = false;
};
