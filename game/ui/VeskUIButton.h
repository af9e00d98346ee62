#pragma once
// VeskUIButton: a button that shows its state by the sprite of `spRender`
// (hover falls back to the normal sprite; an unset pressed or disabled sprite
// clears the renderer's). Without a renderer nothing changes.

#include "game/ui/BaseVeskUIButton.h"

#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}

class VeskUIButton : public BaseVeskUIButton {
public:
    eng::Ref<eng::SpriteRenderer> spRender;
    eng::SpritePtr normalSprite, hoverSprite, pressedSprite, disabledSprite;

    void OnSetStateHandle(State state, bool immediate) override;
};
