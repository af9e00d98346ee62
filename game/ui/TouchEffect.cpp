/*
 * Answers a finger down by cloning a prototype object, switching the clone on and moving it to the
 * touched world point.
 */
#include "game/ui/TouchEffect.h"

#include "game/core/VeskTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

void TouchEffect::Tapfold_OnFingerDown(int, eng::Vector2 fingerPos) {
    eng::SceneObject* proto = instance.Get();
    if (!proto) {
        if (!warned) eng::Log::Warning("TouchEffect: " + VeskTool::GetHierarchy(GetObject()) + " has no instance to place", this);
        warned = true;
        return;
    }
    eng::Transform* p = parent.Get();
    eng::SceneObject* copy = VeskTool::Instance(proto, p ? p->GetObject() : nullptr);
    if (!copy) return;
    // Lets the prototype stay inactive as a template, since the copy is switched on here.
    copy->SetActive(true);
    copy->GetTransform()->SetPosition(VeskTool::GetWorldPos(fingerPos));
}

ENG_REGISTER(TouchEffect) {
    eng::Reg<TouchEffect, VeskInput>("TouchEffect").Field("instance", &TouchEffect::instance).Field("parent", &TouchEffect::parent);
}
