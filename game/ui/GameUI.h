#pragma once
// GameUI: marks an interface object that survives scene loads (its root is kept
// when scenes change).

#include "game/core/BaseObject.h"

class GameUI : public BaseObject {
public:
    void OnReadyAwake() override;
};
