#pragma once
// ImageSizeAdapter: scales `rect` to the width of the texture its raw image
// shows, once per life: the first frame the image has a texture (at least one
// pixel wide), the rectangle's local scale becomes s in all three axes with
// s = 200 / texture width + 0.02. A later texture change does not rescale.
// pcScale and otherScale are designer values the adaptation does not read.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

namespace eng {
class RawImage;
class RectTransform;
} // namespace eng

class ImageSizeAdapter : public BaseObject {
public:
    eng::Ref<eng::RectTransform> rect;
    float pcScale = 0.6f;
    float otherScale = 0.2f;
    eng::Ref<eng::RawImage> mRawImage;
    bool isAdapt = false;

    void Update() override;
};
