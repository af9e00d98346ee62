#pragma once
// GloamKiteControl: DropWord puts `word` under this object (its world placement
// kept) and lets it glide to targetPoint's local position while turning to no
// rotation, both over dropDuration. A missing word or point is logged once.

#include "game/core/BaseObject.h"

class GloamKiteControl : public BaseObject {
public:
    eng::Ref<eng::SceneObject> word;
    eng::Ref<eng::Transform> targetPoint;
    float dropDuration = 2;

    void DropWord();

private:
    bool warned = false;
};
