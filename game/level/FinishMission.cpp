/*
 * Turns a call from a scripted object into a pass request for the panel whose id streamerParent
 * holds. Both entry points end in Pass, and only OnceFinish looks at the flag.
 */
#include "game/level/FinishMission.h"

#include "game/level/BlackboardData.h"
#include "game/level/scripting/LevelLog.h"
#include "game/level/StreamerParent.h"

#include "engine/reflect/Reg.h"

void FinishMission::Finished() { Pass(); }

// The flag is also a registered field, so level data that presets it makes this call do nothing.
void FinishMission::OnceFinish() {
    if (once) return;
    once = true;
    Pass();
}

void FinishMission::Pass() {
    StreamerParent* parent = streamerParent.Get();
    if (!parent) {
        level::Warn(this, "FinishMission", "no streamerParent, so no panel to pass");
        return;
    }
    BlackboardData::PassItem(parent->id);
}

ENG_REGISTER(FinishMission) {
    eng::Reg<FinishMission, eng::Behaviour>("FinishMission")
        .Field("streamerParent", &FinishMission::streamerParent)
        .Field("once", &FinishMission::once)
        .Method("Finished", &FinishMission::Finished)
        .Method("OnceFinish", &FinishMission::OnceFinish);
}
