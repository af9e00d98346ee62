/*
 * Checks that the width of a raw image's texture sets the scale of a separate frame, and does so
 * only once. Each test starts with an adapter pointed at an image without a texture and at a child
 * frame of scale 1, then assigns pictures and steps frames, since the adapter does its work during
 * a step.
 */
#include "game/ui/ImageSizeAdapter.h"

#include "tests/support/EngineFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

using namespace eng;

namespace {

class ImageSizeAdapterTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* photo = RectTransform::CreateObject("Photo");
        image = photo->AddComponent<RawImage>();
        frame = RectTransform::Ensure(RectTransform::CreateObject("Frame", photo));
        adapter = photo->AddComponent<ImageSizeAdapter>();
        adapter->rect = frame;
        adapter->mRawImage = image;
    }
    static TexturePtr Picture(int width) { return std::make_shared<const Texture>(Bitmap(width, width > 0 ? 4 : 0)); }
    float Scale() const { return frame->LocalScale().x; }

    RawImage* image = nullptr;
    RectTransform* frame = nullptr;
    ImageSizeAdapter* adapter = nullptr;
};

} // namespace

TEST_F(ImageSizeAdapterTest, ScalesOnceToTheFirstTexturesWidth) {
    Step(3);
    EXPECT_FALSE(adapter->isAdapt);  // no texture yet
    EXPECT_EQ(Scale(), 1);

    image->texture = Picture(1080);
    Step();
    EXPECT_TRUE(adapter->isAdapt);
    // 200 / 1080 is about 0.185, so the frame ends near 0.205 on x, and z must match.
    EXPECT_FLOAT_EQ(Scale(), 200.0f / 1080 + 0.02f);
    EXPECT_FLOAT_EQ(frame->LocalScale().z, Scale());

    image->texture = Picture(400);  // a later picture does not rescale
    Step();
    EXPECT_FLOAT_EQ(Scale(), 200.0f / 1080 + 0.02f);
}

TEST_F(ImageSizeAdapterTest, APictureWithoutWidthWaitsInsteadOfDividingByZero) {
    image->texture = Picture(0);
    Step(2);
    EXPECT_FALSE(adapter->isAdapt);
    EXPECT_EQ(Scale(), 1);
    // The empty picture left isAdapt false, so this one still counts: 200 / 200 + 0.02 = 1.02.
    image->texture = Picture(200);
    Step();
    EXPECT_FLOAT_EQ(Scale(), 1.02f);
}
