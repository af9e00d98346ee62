/*
 * Turns the one-time bottom hook of BaseEventReceiver into a pass of a panel in BlackboardData.
 */
#include "game/level/AutoUnlockReceiver.h"

#include "game/level/BlackboardData.h"
#include "game/level/scripting/LevelLog.h"
#include "game/level/StreamerParent.h"

#include "engine/reflect/Reg.h"

void AutoUnlockReceiver::OnFirstBottom(eng::Transform* wrapView) {
    BaseEventReceiver::OnFirstBottom(wrapView);
    StreamerParent* parent = streamerParent.Get();
    if (!parent) {
        level::Warn(this, "AutoUnlockReceiver", "no streamerParent, so no panel to pass");
        return;
    }
    // Both calls compare the id with the current count. The quiet one also leaves
    // On_ChangePassItemHandle unraised, so DragManagerInfi, which records the level data on that
    // event, does not record for it.
    if (cancelShowWhiteLine) BlackboardData::PassItemWithoutUI(parent->id);
    else BlackboardData::PassItem(parent->id);
}

ENG_REGISTER(AutoUnlockReceiver) {
    eng::Reg<AutoUnlockReceiver, BaseEventReceiver>("AutoUnlockReceiver")
        .Field("streamerParent", &AutoUnlockReceiver::streamerParent)
        .Field("cancelShowWhiteLine", &AutoUnlockReceiver::cancelShowWhiteLine);
}
