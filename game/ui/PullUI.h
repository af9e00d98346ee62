#pragma once
// PullUI: the bottom pull indicator of the in-level screen. Its sizes come from
// the interface canvas's width W and a = 11.7 / the manager's camera size:
// bottomWidth = W + 500a, topWidth = bottomWidth - 400a, bottomHight =
// a x trunc(bottomWidth / 3), topHight = 150a + bottomHight; the content sits
// bottomHight below its anchor. SetContentSize(f) grows the content from the
// bottom size to the top size and fades it in by f (0..1). Before the camera
// size is known (0) the sizes wait for CameraAdaption::OnCameraSizeChanged,
// with a warning.

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"

namespace eng {
class Image;
}

class PullUI : public BaseObject {
public:
    eng::Ref<eng::Image> content;
    eng::Ref<eng::Image> icon;
    float topWidth = 0, bottomWidth = 0, topHight = 0, bottomHight = 0;
    float topScale = 1, bottomScale = 1;
    eng::Vector3 topPos{0}, bottomPos{0};

    void SetContentSize(float factor) { SetBgSize(factor); }
    void SetBgSize(float factor);
    void SetIconSize(float factor);
    bool HasSizes() const { return sized; }

    void OnStart() override;
    void OnDestroy() override;

private:
    bool ComputeSizes();
    void OnCameraSizeChanged();
    bool sized = false;
    bool waiting = false;
    float lastFactor = 0;
};
