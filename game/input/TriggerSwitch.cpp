/*
 * Switches triggers by building a short-lived delegate from the object and a method name and
 * executing it at once; a null object ends the call before a delegate is built.
 */
#include "game/input/TriggerSwitch.h"

#include "game/core/EventDelegate.h"

namespace TriggerSwitch {

namespace {
void Call(BaseObject* trigger, const char* method) {
    if (!trigger) return;
    EventDelegate call(trigger, method);
    call.Execute();
}
} // namespace

void TurnOn(BaseObject* trigger) { Call(trigger, "TurnOn"); }
void TurnOff(BaseObject* trigger) { Call(trigger, "TurnOff"); }

void TurnOnAll(const std::vector<eng::Ref<BaseObject>>& triggers) {
    for (const auto& t : triggers) TurnOn(t.Get());
}

} // namespace TriggerSwitch
