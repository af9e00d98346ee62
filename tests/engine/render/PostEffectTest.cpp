// The per-camera post-effect chain, pre- and post-render hooks, blits through
// materials, and temporaries from the pool.

#include "engine/render/Graphics.h"
#include "engine/render/ImageOps.h"
#include "engine/render/Material.h"
#include "engine/render/RenderCallbacks.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/reflect/Reg.h"
#include "tests/engine/render/RenderSceneFixture.h"

#include <set>

using namespace eng;
using rtest::kBlack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;

namespace {

// Swaps red and blue of every pixel.
const ShaderPtr& SwapShader() {
    static const ShaderPtr s = [] {
        auto sh = Shader::MakePixel("Test/SwapRB", BlendMode::Replace, [](const PixelInput& in) {
            return Color(in.texel.b, in.texel.g, in.texel.r, in.texel.a);
        });
        ShaderRegistry::Shared().Register(sh);
        return sh;
    }();
    return s;
}

// Multiplies the picture by "_Color".
const ShaderPtr& TintShader() {
    static const ShaderPtr s = [] {
        const int color = MaterialData::PropertyToId("_Tint");
        auto sh = Shader::MakePixel("Test/Tint", BlendMode::Replace, [color](const PixelInput& in) {
            return in.texel * in.material->GetColor(color);
        });
        ShaderRegistry::Shared().Register(sh);
        return sh;
    }();
    return s;
}

class SwapEffect : public Behaviour, public IImageEffect {
public:
    std::vector<std::string>* calls = nullptr;
    std::set<const RenderTexture*>* seen = nullptr;
    Material material{"Test/SwapRB"};
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        if (calls) calls->push_back("swap " + std::to_string(source.Width()) + "x" + std::to_string(source.Height()));
        if (seen) seen->insert({&source, &destination});
        Graphics::Blit(source, &destination, &material);
    }
};

class TintEffect : public Behaviour, public IImageEffect {
public:
    std::vector<std::string>* calls = nullptr;
    Material material{"Test/Tint"};
    bool writeNothing = false;
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        if (calls) calls->push_back("tint");
        if (!writeNothing) Graphics::Blit(source, &destination, &material);
    }
};

// Draws the camera into a temporary before its pass and the temporary to the
// screen through a material after it, the way redirecting filters work.
class RedirectHook : public Behaviour, public ICameraRenderHooks {
public:
    std::vector<std::string>* calls = nullptr;
    Material material{"Test/SwapRB"};
    RenderTexturePtr taken;
    void OnPreRender() override {
        if (calls) calls->push_back("pre");
        taken = RenderTexture::GetTemporary(Screen::Width(), Screen::Height());
        GetObject()->GetComponent<Camera>()->targetTexture = taken;
    }
    void OnPostRender() override {
        if (calls) calls->push_back("post");
        GetObject()->GetComponent<Camera>()->targetTexture = nullptr;
        Graphics::Blit(*taken, nullptr, &material);
        RenderTexture::ReleaseTemporary(taken);
    }
};

class PostEffectTest : public rtest::RenderSceneTest {
protected:
    void SetUp() override {
        RenderSceneTest::SetUp();
        SwapShader();
        TintShader();
    }
};

TEST_F(PostEffectTest, EffectsRunInComponentOrderEachOnThePreviousPicture) {
    Camera* cam = MakeCamera(1, {0, 0, -10}, Color::Red());
    cam->rect = {0, 0, 0.5f, 1};  // the chain works on the viewport's 10 x 20 pixels
    std::vector<std::string> calls;
    auto* swap = cam->GetObject()->AddComponent<SwapEffect>();
    auto* tint = cam->GetObject()->AddComponent<TintEffect>();
    swap->calls = tint->calls = &calls;
    tint->material.SetColor("_Tint", Color(0.5f, 1, 1, 1));
    Step();
    // red swapped to blue, then the blue tinted (red halved: nothing to halve)
    EXPECT_EQ(calls, (std::vector<std::string>{"swap 10x20", "tint"}));
    EXPECT_EQ(At(2, 2), kBlue);
    EXPECT_EQ(At(15, 2), kBlack) << "outside the viewport nothing changes";

    // the other order: red halved first, then swapped into blue 128
    calls.clear();
    cam->GetObject()->SetActive(true);
    swap->SetEnabled(false);
    auto* swap2 = cam->GetObject()->AddComponent<SwapEffect>();
    swap2->calls = &calls;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"tint", "swap 10x20"})) << "a disabled effect is left out";
    EXPECT_EQ(At(2, 2), (Color32{0, 0, 128, 255}));

    // an effect that writes nothing passes its picture on
    calls.clear();
    tint->writeNothing = true;
    Step();
    EXPECT_EQ(At(2, 2), kBlue);
}

TEST_F(PostEffectTest, TheChainReusesItsTemporariesFrameAfterFrame) {
    Camera* cam = MakeCamera(1, {0, 0, -10}, Color::Red());
    auto* first = cam->GetObject()->AddComponent<SwapEffect>();
    auto* second = cam->GetObject()->AddComponent<SwapEffect>();
    std::set<const RenderTexture*> pictures;
    first->seen = second->seen = &pictures;
    Step(5);
    EXPECT_EQ(At(5, 5), kRed) << "two swaps";
    EXPECT_LE(pictures.size(), 3u) << "the camera's picture and two results, the same ones every frame";

    // the last one given back is the next one handed out
    RenderTexturePtr a = RenderTexture::GetTemporary(20, 20);
    RenderTexture* given = a.get();
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(a, nullptr) << "released: the caller's pointer is emptied";
    RenderTexturePtr b = RenderTexture::GetTemporary(20, 20);
    EXPECT_EQ(b.get(), given);

    // one still held elsewhere (a camera's target, say) is never handed out again
    RenderTexturePtr held = b;
    RenderTexture::ReleaseTemporary(b);
    for (int i = 0; i < 4; ++i) EXPECT_NE(RenderTexture::GetTemporary(20, 20).get(), held.get());
}

TEST_F(PostEffectTest, HooksRunAroundThePassAndMayRedirectIt) {
    Camera* cam = MakeCamera(1, {0, 0, -10}, Color::Blue());
    std::vector<std::string> calls;
    auto* hook = cam->GetObject()->AddComponent<RedirectHook>();
    auto* tint = cam->GetObject()->AddComponent<TintEffect>();
    hook->calls = tint->calls = &calls;
    tint->material.SetColor("_Tint", Color(1, 1, 0.5f, 1));
    MakeSprite(Solid(2, 2, kGreen), {0.5f, 0.5f, 0}, 2.0f);
    Step();
    // blue halved by the effect into the taken picture, then swapped to the screen
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "tint", "post"}));
    EXPECT_EQ(At(2, 2), (Color32{128, 0, 0, 255}));
    EXPECT_EQ(At(15, 15), kGreen);
    EXPECT_EQ(cam->targetTexture, nullptr);

    // a disabled hook is not called
    calls.clear();
    hook->SetEnabled(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"tint"}));
    EXPECT_EQ(At(2, 2), (Color32{0, 0, 128, 255}));
}

TEST_F(PostEffectTest, BlitThroughAMaterialOrAPlainCopy) {
    Bitmap src(2, 1);
    src.Pixel(0, 0) = kRed;
    src.Pixel(1, 0) = kGreen;
    Bitmap dst;
    Material swap("Test/SwapRB");
    Graphics::Blit(src, dst, &swap);
    EXPECT_EQ(dst.Width(), 2) << "an empty destination takes the source's size";
    EXPECT_EQ(dst.Pixel(0, 0), kBlue);
    EXPECT_EQ(dst.Pixel(1, 0), kGreen);

    // a material whose shader is not registered copies (filters pass their picture on)
    Material missing("Test/NoSuchShader");
    EXPECT_FALSE(missing.HasShader());
    Graphics::Blit(src, dst, &missing);
    EXPECT_EQ(dst.Pixel(0, 0), kRed);

    // the screen as destination, stretched over it
    Step();
    Graphics::Blit(src, Graphics::ScreenPicture() ? *Graphics::ScreenPicture() : dst, nullptr);
    EXPECT_EQ(At(2, 10), kRed);
    EXPECT_EQ(At(17, 10), kGreen);
}

// At neutral values: left out of the chain (were it called, it would paint green).
class NeutralEffect : public Behaviour, public IImageEffect {
public:
    int calls = 0;
    bool neutral = true;
    void OnRenderImage(const RenderTexture&, RenderTexture& destination) override {
        ++calls;
        destination.Image().Fill(kGreen);
    }
    bool IsNeutral() const override { return neutral; }
};

// The chain ping-pongs between pool pictures and the last effect writes the
// screen: the pictures are those of applying the effects one after another.
TEST_F(PostEffectTest, ChainsOfOneTwoAndThreeEffectsGiveTheEffectsAppliedInTurn) {
    for (const bool wholeScreen : {true, false}) {
        for (int count = 1; count <= 3; ++count) {
            SCOPED_TRACE(std::string(wholeScreen ? "whole screen" : "left half") + ", " + std::to_string(count) + " effect(s)");
            TearDown();
            SetUp();
            Camera* cam = MakeCamera(1, {0, 0, -10}, Color(0.2f, 0.4f, 0.6f, 1));
            if (!wholeScreen) cam->rect = {0, 0, 0.5f, 1};
            Bitmap art(4, 4);
            for (int i = 0; i < 16; ++i) art.Data()[i] = {(uint8_t)(i * 15), (uint8_t)(200 - i * 9), (uint8_t)(i * 5), 255};
            MakeSprite(std::make_shared<const Texture>(art, FilterMode::Bilinear), {0.1f, -0.2f, 0}, 3.0f);
            Step();
            const Bitmap plain = Picture();  // the camera's picture without effects
            const RectInt view = cam->TargetViewport();

            std::vector<Material> materials;
            for (int k = 0; k < count; ++k) {
                if (k == 1) {
                    auto* e = cam->GetObject()->AddComponent<TintEffect>();
                    e->material.SetColor("_Tint", Color(0.5f, 1, 0.75f, 1));
                    materials.push_back(e->material);
                } else {
                    materials.push_back(cam->GetObject()->AddComponent<SwapEffect>()->material);
                }
                if (k == 0) cam->GetObject()->AddComponent<NeutralEffect>();
            }
            Step();
            // by hand: each effect's material over the last picture, in turn
            Bitmap expected = ImageOps::Crop(plain, view);
            for (const Material& m : materials) {
                Bitmap next;
                Graphics::Blit(expected, next, &m);
                expected = next;
            }
            EXPECT_TRUE(ImageOps::Crop(Picture(), view) == expected);
            EXPECT_EQ(cam->GetObject()->GetComponent<NeutralEffect>()->calls, 0);
            if (!wholeScreen) {
                EXPECT_EQ(At(15, 5), kBlack) << "outside the viewport nothing changes";
            }
        }
    }
}

TEST_F(PostEffectTest, ANeutralEffectCostsNothingAndJoinsWhenItIsNot) {
    Camera* cam = MakeCamera(1, {0, 0, -10}, Color::Red());
    auto* neutral = cam->GetObject()->AddComponent<NeutralEffect>();
    Step();
    EXPECT_EQ(neutral->calls, 0);
    EXPECT_EQ(At(5, 5), kRed) << "drawn straight into the screen, no pool picture";
    neutral->neutral = false;
    Step();
    EXPECT_EQ(neutral->calls, 1);
    EXPECT_EQ(At(5, 5), kGreen);
}

} // namespace

ENG_REGISTER(PostEffectTestTypes) {
    eng::Reg<SwapEffect, eng::Behaviour>("PostEffectTest.SwapEffect");
    eng::Reg<TintEffect, eng::Behaviour>("PostEffectTest.TintEffect");
    eng::Reg<RedirectHook, eng::Behaviour>("PostEffectTest.RedirectHook");
    eng::Reg<NeutralEffect, eng::Behaviour>("PostEffectTest.NeutralEffect");
}
