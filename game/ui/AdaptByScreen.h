#pragma once
// AdaptByScreen: fits an object laid out for a camera size of 11.7 to the
// camera size c the camera adaption computed: its local scale becomes c / 11.7
// on every axis and it moves up by 11.7 - c world units along its own vertical
// axis. It works once, before its first frame. While the adaption has no size
// yet (no manager or adaption, or a screen still 0 pixels across) it waits
// and adapts on the first frame a size above 0 is there, instead of scaling
// the object to nothing.

#include "game/core/BaseObject.h"

class AdaptByScreen : public BaseObject {
public:
    static constexpr float LayoutCameraSize = 11.7f;

    // True once the object has been fitted.
    bool IsAdapted() const { return adapted; }

    // Replaces the base's first-frame steps.
    void Start() override;
    void Update() override;

private:
    // Fits the object when a camera size is there; false when it must wait.
    bool TryAdapt();

    bool adapted = false;
};
