#pragma once
// ChangeSprite: Change shows changeSprite on every renderer of spRender (absent ones skipped).

#include "game/core/BaseObject.h"

#include "engine/render/SpriteRenderer.h"

#include <vector>

class ChangeSprite : public BaseObject {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> spRender;
    eng::SpritePtr changeSprite;

    void Change();
};
