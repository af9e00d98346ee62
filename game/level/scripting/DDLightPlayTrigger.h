#pragma once
// DDLightPlayTrigger: a plain trigger; its on/off state is all it offers.

#include "game/level/scripting/TriggerObject.h"

class DDLightPlayTrigger : public TriggerObject {};
