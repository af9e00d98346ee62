#pragma once
// ViewInputMaskUI: a full-screen object that swallows input while it is active.
// The dark overlay opens it with the camera blur behind modal windows; guides,
// pop-ups and the strip lock open it too. Callers reach it through `instance`.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class ViewInputMaskUI : public BaseObject {
public:
    // The mask component last woken; empty once it is destroyed.
    static inline eng::Ref<ViewInputMaskUI> instance;

    eng::Ref<eng::SceneObject> inputMask;  // the blocking object

    void OnAwake() override;
    void OpenInputMask();   // activates inputMask
    void CloseInputMask();  // deactivates it
    bool IsOpen() const;    // inputMask exists and is active in itself
};
