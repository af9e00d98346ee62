/*
 * Gives a group of sprite renderers the same sprite in one call; an empty changeSprite is assigned
 * like any other value.
 */
#include "game/level/scripting/ChangeSprite.h"

#include "engine/reflect/Reg.h"

void ChangeSprite::Change() {
    for (const auto& r : spRender)
        if (eng::SpriteRenderer* s = r.Get()) s->sprite = changeSprite;
}

ENG_REGISTER(ChangeSprite) {
    eng::Reg<ChangeSprite, BaseObject>("ChangeSprite")
        .Field("spRender", &ChangeSprite::spRender)
        .Field("changeSprite", &ChangeSprite::changeSprite)
        .Method("Change", &ChangeSprite::Change);
}
