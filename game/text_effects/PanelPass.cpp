#include "game/text_effects/PanelPass.h"

// Constant-initialised, so it is set before any installer's dynamic initialiser runs.
PanelPass::Calls PanelPass::installed;
