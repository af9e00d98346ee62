#pragma once
// ProtectionSampleBoot: the root of the scene "ProtectionSample". It loads the
// game's main scene (the screen manager and the protection layer the panel's
// windows and toasts need) and, once the manager is up, places the sample panel
// (template "ProtectionSample") over the screens and under the windows.

#include "engine/scene/Behaviour.h"

class ProtectionSampleBoot : public eng::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    bool placed = false;
};
