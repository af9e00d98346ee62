#pragma once
// OpenCloseControl: OpenOrCloseTarget shows the target, the next call hides it, and so on.

#include "game/core/BaseObject.h"

class OpenCloseControl : public BaseObject {
public:
    eng::Ref<eng::SceneObject> target;
    bool isOpen = false;  // state

    void OpenOrCloseTarget();
};
