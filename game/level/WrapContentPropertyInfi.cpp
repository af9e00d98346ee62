#include "game/level/WrapContentPropertyInfi.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(WrapContentPropertyInfi) {
    eng::Reg<WrapContentPropertyInfi, BaseObject>("WrapContentPropertyInfi").Field("isToBottom", &WrapContentPropertyInfi::isToBottom);
}
