#include "game/text_effects/LevelHooks.h"

#include "game/audio/StripViews.h"

#include "engine/scene/Behaviour.h"

// Constant-initialised, so it is set before any installer's dynamic initialiser runs.
LevelHooks::Calls LevelHooks::installed;

bool LevelHooks::PanelId(const eng::Behaviour* root, int& id) {
    const auto* v = dynamic_cast<const StripPanelView*>(root);
    if (!v) return false;
    id = v->PanelId();
    return true;
}
