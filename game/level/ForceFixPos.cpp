/*
 * Copies the anchor's world position to the target, looking the anchor up afresh each frame, so a
 * newly ready Hero is followed.
 */
#include "game/level/ForceFixPos.h"

#include "game/level/Hero.h"

#include "engine/reflect/Reg.h"

void ForceFixPos::Update() {
    eng::Transform* t = target.Get();
    Hero* hero = Hero::Instance();
    eng::Transform* anchor = hero ? hero->heroTransform.Get() : nullptr;
    if (t && anchor) t->SetPosition(anchor->Position());
}

ENG_REGISTER(ForceFixPos) {
    eng::Reg<ForceFixPos, BaseObject>("ForceFixPos").Field("target", &ForceFixPos::target);
}
