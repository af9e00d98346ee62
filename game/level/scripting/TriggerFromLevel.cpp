#include "game/level/scripting/TriggerFromLevel.h"

#include "game/core/LevelControlModule.h"
#include "game/core/VeskTool.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void TriggerFromLevel::OnStart() {
    BaseObject::OnStart();
    LevelControlModule* module = LevelControlModule::Instance();
    if (!module) return;
    const bool fromThere = !fromLevel.empty() && fromLevel == module->LastLevel();
    VeskTool::TurnTriggers(fromThere ? afterTriggers : beforeTriggers, true);
}

ENG_REGISTER(TriggerFromLevel) {
    eng::Reg<TriggerFromLevel, BaseObject>("TriggerFromLevel")
        .Field("fromLevel", &TriggerFromLevel::fromLevel)
        .Field("beforeTriggers", &TriggerFromLevel::beforeTriggers)
        .Field("afterTriggers", &TriggerFromLevel::afterTriggers);
}
