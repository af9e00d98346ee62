#pragma once
// The protection screens wire their buttons from code: one call adds or
// removes a click handler, and a missing button is simply skipped.

#include "engine/core/Ref.h"
#include "engine/scene/Delegate.h"
#include "engine/ui/Button.h"

inline void HookClick(const eng::Ref<eng::Button>& button, const eng::Action& action, bool on) {
    eng::Button* b = button.Get();
    if (!b) return;
    if (on) b->onClick.Add(action);
    else b->onClick.Remove(action);
}
