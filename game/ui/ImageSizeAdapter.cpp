/*
 * Polls every frame until the texture has a width, then sets the scale once and latches isAdapt,
 * after which Update returns at its first test.
 */
#include "game/ui/ImageSizeAdapter.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

void ImageSizeAdapter::Update() {
    if (isAdapt) return;
    RawImage* image = mRawImage.Get();
    RectTransform* target = rect.Get();
    if (!image || !target || !image->texture) return;
    const int width = image->texture->Width();
    // A picture not yet decoded is 0 pixels wide: wait for one with a size.
    if (width <= 0) return;
    isAdapt = true;
    // A texture 400 pixels wide gives 200 / 400 + 0.02 = 0.52. The width check above keeps the
    // divisor from being zero.
    const float s = 200.0f / (float)width + 0.02f;
    target->SetLocalScale(Vector3(s));
}

ENG_REGISTER(ImageSizeAdapter) {
    eng::Reg<ImageSizeAdapter, BaseObject>("ImageSizeAdapter")
        .Field("rect", &ImageSizeAdapter::rect)
        .Field("pcScale", &ImageSizeAdapter::pcScale)
        .Field("otherScale", &ImageSizeAdapter::otherScale)
        .Field("mRawImage", &ImageSizeAdapter::mRawImage)
        .Field("isAdapt", &ImageSizeAdapter::isAdapt);
}
