/*
 * Picks one of two trigger lists at scene start from the level played before, and hands it to
 * VeskTool::TurnTriggers.
 */
#include "game/level/scripting/TriggerFromLevel.h"

#include "game/core/AppView.h"
#include "game/core/VeskTool.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void TriggerFromLevel::OnStart() {
    BaseObject::OnStart();
    if (!AppView::HasLevelControl()) return;
    // An empty fromLevel never matches, even when LastLevel is empty too, so beforeTriggers is
    // used.
    const bool fromThere = !fromLevel.empty() && fromLevel == AppView::LastLevel();
    VeskTool::TurnTriggers(fromThere ? afterTriggers : beforeTriggers, true);
}

ENG_REGISTER(TriggerFromLevel) {
    eng::Reg<TriggerFromLevel, BaseObject>("TriggerFromLevel")
        .Field("fromLevel", &TriggerFromLevel::fromLevel)
        .Field("beforeTriggers", &TriggerFromLevel::beforeTriggers)
        .Field("afterTriggers", &TriggerFromLevel::afterTriggers);
}
