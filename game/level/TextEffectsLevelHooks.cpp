// Installs what the word effects ask of the level engine
// (game/text_effects/LevelHooks.h), which stands on a higher floor.

#include "game/level/BlackboardData.h"
#include "game/text_effects/LevelHooks.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(TextEffectsLevelHooks) {
    LevelHooks::Calls c;
    c.passCount = [] { return BlackboardData::passCount(); };
    c.passItem = [](int id) { BlackboardData::PassItem(id); };
    LevelHooks::Install(c);
}
