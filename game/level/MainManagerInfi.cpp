/*
 * Fixes the frame order of a streamed level: the strip controller steps first, listeners then hear
 * of the first frame, and the camera follows after the controller's late step.
 */
#include "game/level/MainManagerInfi.h"

#include "game/level/BlackboardData.h"
#include "game/level/DragManagerInfi.h"
#include "game/level/scripting/LevelLog.h"
#include "game/level/SceneDrag.h"

#include "engine/reflect/Reg.h"

void MainManagerInfi::Update() {
    BaseObject::Update();
    DragManagerInfi* m = dragManager.Get();
    if (!m) {
        level::WarnOnce(warnedNoController, this, "MainManagerInfi", "no dragManager; the strip does not run");
    } else {
        m->OnUpdate();
    }
    // The flag is set before the raise, so it already reads true inside the handlers. The event
    // goes out even without a dragManager.
    if (!isSynchronousData) {
        isSynchronousData = true;
        On_SynchFinishHandles.Raise();
    }
    passCount = BlackboardData::passCount();
}

void MainManagerInfi::LateUpdate() {
    BaseObject::LateUpdate();
    if (DragManagerInfi* m = dragManager.Get()) m->OnLateUpdate();
    if (SceneDrag* drag = SceneDrag::Instance()) drag->FollowCamera();
}

ENG_REGISTER(MainManagerInfi) {
    eng::Reg<MainManagerInfi, BaseObject>("MainManagerInfi").Field("dragManager", &MainManagerInfi::dragManager);
}
