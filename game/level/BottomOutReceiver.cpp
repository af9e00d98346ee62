/*
 * Maps how far the view has moved since the first accepted bottom notice to a value for an object
 * control. OnFirstBottom stores the view and OnBottom measures it; the base calls them in that
 * order within one notice, so the view is there for the first measurement.
 */
#include "game/level/BottomOutReceiver.h"

#include "game/core/BaseObjControl.h"
#include "game/data/UserData.h"
#include "game/level/SceneDragInput.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void BottomOutReceiver::Start() {
    if (eng::SceneObject* o = eng::SceneObject::FindWithTag("WrapDrag")) gameSceneDrag = o->GetComponent<SceneDragInput>();
}

void BottomOutReceiver::OnFirstBottom(eng::Transform* view) {
    BaseEventReceiver::OnFirstBottom(view);
    wrapView = view;
}

void BottomOutReceiver::OnBottom(eng::Transform* view) {
    BaseEventReceiver::OnBottom(view);
    // Returns before the start height is taken, so travel made while the game is locked does not
    // count. GAME_NONE skips the check.
    if (unlockGameID != GameId::GAME_NONE && !UserData::CheckUnlockGame(unlockGameID)) return;
    SceneDragInput* drag = gameSceneDrag.Get();
    BaseObjControl* control = controller.Get();
    eng::Transform* v = wrapView.Get();
    // The 0 test also guards the division below.
    if (!drag || !control || !v || mouseMoveCondition == 0) {
        level::WarnOnce(warned, this, "BottomOutReceiver",
                        !drag ? "no SceneDragInput on \"WrapDrag\" (a streamed level?); nothing is driven"
                        : !control ? "no controller; nothing is driven"
                        : !v ? "no view object; nothing is driven"
                             : "mouseMoveCondition is 0; nothing is driven");
        return;
    }
    const float y = v->Position().y;
    if (!once) {
        once = true;
        mouseStartPos = y;
    }
    drag->CancelShowRedLine();
    drag->CancelBottomPull();
    // With a start height of 100 and a condition of 20, height 110 gives 0.5 and height 90 gives
    // -0.5. The first accepted notice gives 0, and nothing is clamped here.
    control->SetInterValue((y - mouseStartPos) / mouseMoveCondition);
}

ENG_REGISTER(BottomOutReceiver) {
    eng::Reg<BottomOutReceiver, BaseEventReceiver>("BottomOutReceiver")
        .Field("mouseMoveCondition", &BottomOutReceiver::mouseMoveCondition)
        .Field("controller", &BottomOutReceiver::controller)
        .Field("unlockGameID", &BottomOutReceiver::unlockGameID);
}
