// The game's enumerations in the reflection registry, so that scenes, templates
// and calls by name can give their members by name.

#include "game/data/ids/DialogID.h"
#include "game/data/ids/DisplayID.h"
#include "game/data/ids/GameId.h"
#include "game/data/ids/LanguageId.h"
#include "game/data/ids/TipID.h"
#include "game/data/ids/UserKey.h"

#include "engine/reflect/Reg.h"

namespace {

template <class E>
void RegisterGameEnum() {
    eng::RegisterEnumRange<E>(std::string(EnumTypeName<E>()), EnumMembers<E>());
}

} // namespace

ENG_REGISTER(GameIds) {
    RegisterGameEnum<GameId>();
    RegisterGameEnum<DisplayID>();
    RegisterGameEnum<UserKey>();
    RegisterGameEnum<LanguageId>();
    RegisterGameEnum<DialogID>();
    RegisterGameEnum<TipID>();
}
