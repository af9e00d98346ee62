/*
 * Hooks the clearing of the shared picture into the reset registry at start-up.
 */
#include "game/core/CaptureManager.h"

#include "engine/core/ResetRegistry.h"

[[maybe_unused]] static const bool resetRegistered = eng::ResetRegistry::Add("CaptureManager", &CaptureManager::ResetForTests);
