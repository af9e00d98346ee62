#pragma once
// The level's triggers (TriggerObject) sit on a floor above the inputs, so the
// inputs hold them as BaseObject and switch them by their registered method
// names "TurnOn" and "TurnOff". Empty (or destroyed) entries are skipped; an
// entry without such a method logs, as any callback to an unknown method does.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

#include <vector>

namespace TriggerSwitch {

void TurnOn(BaseObject* trigger);
void TurnOff(BaseObject* trigger);
// In array order.
void TurnOnAll(const std::vector<eng::Ref<BaseObject>>& triggers);

} // namespace TriggerSwitch
