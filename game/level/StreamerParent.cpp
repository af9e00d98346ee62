#include "game/level/StreamerParent.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(StreamerParent) { eng::Reg<StreamerParent, BaseObject>("StreamerParent").Field("id", &StreamerParent::id); }
