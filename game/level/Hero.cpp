/*
 * Publishes each Hero as the shared instance when it becomes ready.
 */
#include "game/level/Hero.h"

#include "engine/reflect/Reg.h"

void Hero::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    instance = this;
}

ENG_REGISTER(Hero) { eng::Reg<Hero, BaseObject>("Hero").Field("heroTransform", &Hero::heroTransform); }
