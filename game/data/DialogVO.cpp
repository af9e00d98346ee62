/*
 * Registers a dialog row's three fields by name with the engine's reflection.
 */
#include "game/data/DialogVO.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(DialogVO) {
    eng::Reg<DialogVO>("DialogVO")
        .Field("inited", &DialogVO::inited)
        .Field("id", &DialogVO::id)
        .Field("dialog", &DialogVO::dialog);
}
