/*
 * Maps a button state to a sprite and hands it to the renderer.
 */
#include "game/ui/VeskUIButton.h"

#include "engine/reflect/Reg.h"
#include "engine/render/SpriteRenderer.h"

void VeskUIButton::OnSetStateHandle(State state, bool) {
    eng::SpriteRenderer* r = spRender.Get();
    if (!r) return;
    eng::SpritePtr pick;
    switch (state) {
    case State::Normal: pick = normalSprite; break;
    // Hover alone has a substitute, so a button without a hover picture keeps its normal look
    // under the pointer.
    case State::Hover: pick = hoverSprite ? hoverSprite : normalSprite; break;
    case State::Pressed: pick = pressedSprite; break;
    case State::Disabled: pick = disabledSprite; break;
    }
    // Assigned only on a difference, so repeating a state does not touch the renderer.
    if (r->sprite != pick) r->sprite = pick;
}

ENG_REGISTER(VeskUIButton) {
    eng::Reg<VeskUIButton, BaseVeskUIButton>("VeskUIButton")
        .Field("spRender", &VeskUIButton::spRender)
        .Field("normalSprite", &VeskUIButton::normalSprite)
        .Field("hoverSprite", &VeskUIButton::hoverSprite)
        .Field("pressedSprite", &VeskUIButton::pressedSprite)
        .Field("disabledSprite", &VeskUIButton::disabledSprite);
}
