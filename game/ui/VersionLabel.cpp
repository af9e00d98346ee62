/*
 * Writes the application version into the text component once, on Awake, and logs a warning when
 * the object has no such component.
 */
#include "game/ui/VersionLabel.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasText.h"

void VersionLabel::Awake() {
    if (auto* text = GetComponent<eng::CanvasText>()) text->SetText(eng::Application::Version());
    else eng::Log::Warning("VersionLabel: no CanvasText on its object", this);
}

ENG_REGISTER(VersionLabel) { eng::Reg<VersionLabel, eng::Behaviour>("VersionLabel"); }
