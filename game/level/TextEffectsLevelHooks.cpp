// Installs what the word effects ask of the level engine
// (game/text_effects/LevelHooks.h), which stands on a higher floor.

#include "game/level/BlackboardData.h"
#include "game/level/FinishMission.h"
#include "game/level/SceneDragInput.h"
#include "game/text_effects/LevelHooks.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(TextEffectsLevelHooks) {
    LevelHooks::Calls c;
    c.passCount = [] { return BlackboardData::passCount(); };
    c.passItem = [](int id) { BlackboardData::PassItem(id); };
    c.onceFinish = [](eng::Behaviour* b) {
        auto* f = dynamic_cast<FinishMission*>(b);
        if (f) f->OnceFinish();
        return f != nullptr;
    };
    c.dragState = [](const eng::Behaviour* b, bool& isDown, float& moveDisY) {
        const auto* d = dynamic_cast<const SceneDragInput*>(b);
        if (!d) return false;
        isDown = d->IsDown();
        moveDisY = d->MoveDisY();
        return true;
    };
    LevelHooks::Install(c);
}
