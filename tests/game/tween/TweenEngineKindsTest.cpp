// The tween kinds over engine components (camera size, image fill, rectangle
// and sprite sizes) and the engine's alpha and colour carriers, in the order a
// tween looks for them.

#include "game/tween/TweenAlpha.h"
#include "game/tween/TweenColor.h"
#include "game/tween/TweenFill.h"
#include "game/tween/TweenHeight.h"
#include "game/tween/TweenOrthoSize.h"
#include "game/tween/TweenSize.h"
#include "game/tween/TweenSpWidth.h"
#include "game/tween/TweenWidth.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <functional>

using namespace eng;

namespace {

class TweenEngineKindsTest : public gktest::EngineTest {
protected:
    // The size of 100 by 50 is what the width, height and size cases count on: a kind that drives
    // one side must leave the other at this value.
    RectTransform* Rect(const std::string& name = "Panel") {
        SceneObject* o = RectTransform::CreateObject(name);
        auto* rt = static_cast<RectTransform*>(o->GetTransform());
        rt->SetSizeDelta({100, 50});
        return rt;
    }
    // A straight line from (0, 0) to (1, 2), so the curve returns twice the factor it is given.
    // Sampling at 0.75 yields 1.5, which is past the end of the tween.
    static std::shared_ptr<const AnimationCurve> Overshoot() {
        return std::make_shared<const AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 2));
    }
    // One root bone is enough to give the skeleton components something that carries a colour. A
    // failed parse is recorded by the expectation and returns null, so Value() is not read from a
    // failed result.
    static SkeletonDataPtr TinySkeleton() {
        auto r = SkeletonJson::Parse(R"({"bones": [{"name": "root"}]})", "", "tiny.json");
        EXPECT_TRUE(r.Ok()) << r.Error();
        return r.Ok() ? r.Value() : nullptr;
    }
};

// Compares channel by channel with a tolerance, since blended colours need not match to the last
// bit. The text in what names the table case that failed.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}

} // namespace

TEST_F(TweenEngineKindsTest, OrthoSizeZoomsTheCamera) {
    SceneObject* o = SceneObject::Create("Camera");
    Camera* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 5;
    // Begin reads the start from the camera, so the size has to be set before this call.
    TweenOrthoSize* t = TweenOrthoSize::Begin(o, 0.5f, 3.0f);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->from, 5);
    // 15 frames are half of the 0.5 s, and halfway between 5 and 3 is 4. The tolerance leaves room
    // for a small error in the frame time.
    Step(15);
    EXPECT_NEAR(cam->orthographicSize, 4, 0.05f);
    // That makes 45 frames against the 30 needed, so the tween has landed on its end and switched
    // itself off.
    Step(30);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
    EXPECT_FALSE(t->IsEnabled());
    // at once, and without a camera nothing breaks
    TweenOrthoSize::Begin(o, 0, 8);
    // A duration of 0 writes the end inside Begin, which is why no Step comes before this check.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
    SceneObject* bare = SceneObject::Create("Bare");
    TweenOrthoSize* none = TweenOrthoSize::Begin(bare, 0, 2);
    ASSERT_NE(none, nullptr);
    // Without a camera the tween is still created, but value() falls back to 1 and not to the
    // requested 2.
    EXPECT_FLOAT_EQ(none->value(), 1);
}

TEST_F(TweenEngineKindsTest, FillRunsTheImageFillAndStopsAtItsEnds) {
    SceneObject* o = Rect("Bar")->GetObject();
    Image* img = o->AddComponent<Image>();
    img->type = Image::Type::Filled;
    TweenFill* t = TweenFill::Begin(o, 0.5f, 0.25f);
    ASSERT_NE(t, nullptr);
    // Begin took the start from the image, whose fill stands at 1 before anything has run.
    EXPECT_FLOAT_EQ(t->from, 1);
    Step(40);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);
    // a curve that overshoots does not take the fill past its end, nor out of 0..1
    t->animationCurve = Overshoot();
    t->from = 0.5f;
    t->to = 1.0f;
    // The curve gives 1.5, and plain interpolation would make that 0.5 + 1.5 * 0.5 = 1.25. The
    // fill has to stop at 1.
    t->Sample(0.75f, false);
    EXPECT_FLOAT_EQ(img->fillAmount, 1.0f);
    // SetValue bypasses the curve and the two ends, so this checks the limit on the written value
    // itself.
    t->SetValue(3);
    EXPECT_FLOAT_EQ(img->fillAmount, 1.0f);
}

// Runs the three kinds that drive a rectangle through one table, then checks the null target and
// the overshoot on the width kind alone.
TEST_F(TweenEngineKindsTest, RectangleKindsReachTheirSizes) {
    struct Case {
        const char* name;
        // Each kind's Begin returns its own type; the common base pointer lets one loop hold them
        // all.
        std::function<VeskTweener*(RectTransform*)> begin;
        Vector2 end;
    };
    const Case cases[] = {
        {"width", [](RectTransform* r) { return TweenWidth::Begin(r, 0.5f, 40); }, {40, 50}},
        {"height", [](RectTransform* r) { return TweenHeight::Begin(r, 0.5f, 80); }, {100, 80}},
        {"size", [](RectTransform* r) { return TweenSize::Begin(r, 0.5f, Vector2(10, 20)); }, {10, 20}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Rect(c.name);
        VeskTweener* t = c.begin(rt);
        ASSERT_NE(t, nullptr) << c.name;
        Step(15);
        // After 15 of about 30 frames the size must differ from the end, which rules out a tween
        // that jumps there at once.
        EXPECT_NE(rt->SizeDelta(), c.end) << c.name << " is still on its way";
        Step(30);
        EXPECT_EQ(rt->SizeDelta(), c.end) << c.name;
        EXPECT_FALSE(t->IsEnabled()) << c.name;
    }
    // A null rectangle yields a null tween, so a caller has to check the result before using it.
    EXPECT_EQ(TweenWidth::Begin(nullptr, 1, 10), nullptr);
    // plain interpolation: an overshooting curve goes past the end
    RectTransform* rt = Rect("Over");
    // Begin takes the start of 100 from the rectangle. The curve is replaced afterwards, and
    // Sample then writes one value without any frame passing.
    TweenWidth* w = TweenWidth::Begin(rt, 1, 200);
    w->animationCurve = Overshoot();
    w->Sample(0.75f, false);  // curve 1.5: 100 + 1.5 * 100
    EXPECT_FLOAT_EQ(rt->SizeDelta().x, 250);
}

TEST_F(TweenEngineKindsTest, SpriteWidthKeepsTheHeight) {
    SceneObject* o = SceneObject::Create("Plank");
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {2, 1};
    // The tween is added by hand and not through Begin, so the start has to be copied from the
    // sprite explicitly before playing.
    auto* t = o->AddComponent<TweenSpWidth>();
    t->SetStartToCurrentValue();
    EXPECT_FLOAT_EQ(t->from, 2);
    t->to = 5;
    t->duration = 0.5f;
    t->PlayForward();
    Step(40);
    // The sprite's size is written as a pair, so the height of 1 must come through the width
    // change untouched.
    EXPECT_EQ(sr->size, Vector2(5, 1));
    // Writes the stored start of 2 straight back to the sprite, with no play and no Step.
    t->SetCurrentValueToStart();
    EXPECT_EQ(sr->size, Vector2(2, 1));
}

// Every case builds an object with one or two carriers, fades it to 0.25 and reads the carrier
// that should have been chosen. The first case also holds a second carrier, to show that it is
// passed over.
TEST_F(TweenEngineKindsTest, AlphaGoesToTheFirstCarrierFound) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> build;
        std::function<float(SceneObject*)> read;
    };
    const Case cases[] = {
        {"canvas group over image",
         [](SceneObject* o) {
             // Both components could take the alpha. The canvas group must win, and the image's
             // own alpha must stay at 1.
             o->AddComponent<CanvasGroup>();
             o->AddComponent<Image>();
         },
         [](SceneObject* o) {
             EXPECT_FLOAT_EQ(o->GetComponent<Image>()->color.a, 1) << "the image is left alone";
             return o->GetComponent<CanvasGroup>()->alpha;
         }},
        {"image", [](SceneObject* o) { o->AddComponent<Image>(); }, [](SceneObject* o) { return o->GetComponent<Image>()->color.a; }},
        {"raw image", [](SceneObject* o) { o->AddComponent<RawImage>(); },
         [](SceneObject* o) { return o->GetComponent<RawImage>()->color.a; }},
        {"sprite renderer", [](SceneObject* o) { o->AddComponent<SpriteRenderer>(); },
         [](SceneObject* o) { return o->GetComponent<SpriteRenderer>()->color.a; }},
        {"material", [](SceneObject* o) { o->AddComponent<MeshRenderer>(); },
         [](SceneObject* o) { return o->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor("_Color").a; }},
    };
    for (const Case& c : cases) {
        SceneObject* o = RectTransform::CreateObject(c.name);
        c.build(o);
        TweenAlpha* t = TweenAlpha::Begin(o, 0.25f, 0.25f);
        ASSERT_NE(t, nullptr);
        // Each carrier starts opaque, so a start of 1 is the value expected from reading it.
        EXPECT_FLOAT_EQ(t->from, 1) << c.name;
        // 20 frames are about 0.33 s, enough for the 0.25 s tween to finish.
        Step(20);
        EXPECT_FLOAT_EQ(c.read(o), 0.25f) << c.name;
    }
}

TEST_F(TweenEngineKindsTest, ColourGoesToTheFirstCarrierFound) {
    // The four channels all differ, so a carrier that swaps two of them or drops the alpha fails
    // the comparison.
    const Color end(0.2f, 0.4f, 0.6f, 0.8f);
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> build;
        std::function<Color(SceneObject*)> read;
    };
    const Case cases[] = {
        {"canvas text", [](SceneObject* o) { o->AddComponent<CanvasText>(); },
         [](SceneObject* o) { return o->GetComponent<CanvasText>()->color; }},
        {"sprite renderer over image",
         [](SceneObject* o) {
             // The sprite renderer takes the colour here although an image is present, and the
             // image has to stay white.
             o->AddComponent<SpriteRenderer>();
             o->AddComponent<Image>();
         },
         [](SceneObject* o) {
             EXPECT_EQ(o->GetComponent<Image>()->color, Color::White());
             return o->GetComponent<SpriteRenderer>()->color;
         }},
        {"image", [](SceneObject* o) { o->AddComponent<Image>(); }, [](SceneObject* o) { return o->GetComponent<Image>()->color; }},
        {"raw image", [](SceneObject* o) { o->AddComponent<RawImage>(); },
         [](SceneObject* o) { return o->GetComponent<RawImage>()->color; }},
        {"skeleton",
         [](SceneObject* o) { o->AddComponent<SkeletonAnimation>()->skeletonData = TinySkeleton(); },
         [](SceneObject* o) { return o->GetComponent<SkeletonAnimation>()->GetSkeleton()->color; }},
        {"skeleton graphic",
         [](SceneObject* o) { o->AddComponent<SkeletonGraphic>()->skeletonData = TinySkeleton(); },
         [](SceneObject* o) { return o->GetComponent<SkeletonGraphic>()->color; }},
        {"camera over light",
         [](SceneObject* o) {
             // With both on one object the camera's background is tinted and the light keeps its
             // white. The light is reached when it stands alone, as in the last case.
             o->AddComponent<Camera>();
             o->AddComponent<Light>();
         },
         [](SceneObject* o) {
             EXPECT_EQ(o->GetComponent<Light>()->color, Color::White());
             return o->GetComponent<Camera>()->backgroundColor;
         }},
        {"material", [](SceneObject* o) { o->AddComponent<MeshRenderer>(); },
         [](SceneObject* o) { return o->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor("_Color"); }},
        {"light", [](SceneObject* o) { o->AddComponent<Light>(); }, [](SceneObject* o) { return o->GetComponent<Light>()->color; }},
    };
    for (const Case& c : cases) {
        SceneObject* o = RectTransform::CreateObject(c.name);
        c.build(o);
        TweenColor* t = TweenColor::Begin(o, 0.25f, end);
        ASSERT_NE(t, nullptr);
        Step(20);
        ExpectColor(c.read(o), end, c.name);
    }
}

// The light is switched by the sum of red, green and blue. Alpha does not count: the first target
// is black with an alpha of 1, and the light still goes off.
TEST_F(TweenEngineKindsTest, LightIsOnOnlyWhileItHasColour) {
    SceneObject* o = SceneObject::Create("Lamp");
    Light* light = o->AddComponent<Light>();
    TweenColor::Begin(o, 0.25f, Color(0, 0, 0, 1));
    Step(20);
    EXPECT_FALSE(light->IsEnabled());
    TweenColor* t = TweenColor::Begin(o, 0.25f, Color(0.005f, 0.004f, 0, 1));  // sums to 0.009
    Step(20);
    EXPECT_FALSE(light->IsEnabled());
    // The light starts near a sum of 0.009 and heads for 0.7, so it passes 0.01 after about 0.15
    // percent of the way. Two frames are enough for that, even with a slow start. The light being
    // off must not stop the tween from finding it.
    t = TweenColor::Begin(o, 0.25f, Color(0.5f, 0.2f, 0, 1));
    Step(2);
    EXPECT_TRUE(light->IsEnabled()) << "on again as soon as the sum passes 0.01";
    Step(20);
    ExpectColor(light->color, {0.5f, 0.2f, 0, 1}, "lamp");
    EXPECT_FALSE(t->IsEnabled());
}

// Two renderers share one material and only the first is faded. The fade must give that renderer a
// material of its own, or the second one would fade along with it.
TEST_F(TweenEngineKindsTest, MaterialFadeTintsOnlyItsOwnRenderer) {
    MaterialPtr shared = Material::Create("Sprites/Default");
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    b->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    // With a duration of 0 the alpha is written during this call, so the materials can be compared
    // at once.
    TweenAlpha::Begin(a, 0, 0.5f);
    EXPECT_FLOAT_EQ(a->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor("_Color").a, 0.5f);
    EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 1.0f);
    // Compares the pointers: the second renderer must still hold the very same material object,
    // not an equal copy.
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->GetSharedMaterial(), shared);
}

// Every kind set up from scene data alone (the volume kind, in game/audio, in its own tests): the fields load by name, a play by
// message runs it, and the property it drives ends at "to".
TEST_F(TweenEngineKindsTest, EveryKindPlaysFromSceneData) {
    struct Case {
        const char* name;
        // The last object in each string is left without its closing brace, because the loop
        // appends the enabled and duration fields and then closes it.
        const char* components;  // the carriers, then the tween (disabled, 0.25 s)
        std::function<void(SceneObject*)> check;
    };
    // In the colour case "#FF000080" ends in the alpha byte 0x80, which is 128, hence the expected
    // 128 / 255.
    const Case cases[] = {
        {"rotation", R"({"type": "TweenRotation", "from": [0, 0, 0], "to": [0, 0, 90])",
         [](SceneObject* o) { EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, 90, 1e-3); }},
        {"colour", R"({"type": "SpriteRenderer"}, {"type": "TweenColor", "from": "#FFFFFFFF", "to": "#FF000080")",
         [](SceneObject* o) { ExpectColor(o->GetComponent<SpriteRenderer>()->color, Color(1, 0, 0, 128 / 255.0f), "colour"); }},
        {"alpha", R"({"type": "CanvasGroup"}, {"type": "TweenAlpha", "from": 1, "to": 0.25)",
         [](SceneObject* o) { EXPECT_FLOAT_EQ(o->GetComponent<CanvasGroup>()->alpha, 0.25f); }},
        {"camera size", R"({"type": "Camera", "orthographicSize": 5}, {"type": "TweenOrthoSize", "from": 5, "to": 8)",
         [](SceneObject* o) { EXPECT_FLOAT_EQ(o->GetComponent<Camera>()->orthographicSize, 8); }},
        {"fill", R"({"type": "Image", "fillAmount": 1}, {"type": "TweenFill", "from": 1, "to": 0.3)",
         [](SceneObject* o) { EXPECT_FLOAT_EQ(o->GetComponent<Image>()->fillAmount, 0.3f); }},
        {"width", R"({"type": "TweenWidth", "from": 100, "to": 40)",
         [](SceneObject* o) { EXPECT_EQ(static_cast<RectTransform*>(o->GetTransform())->SizeDelta(), Vector2(40, 50)); }},
        {"height", R"({"type": "TweenHeight", "from": 50, "to": 80)",
         [](SceneObject* o) { EXPECT_EQ(static_cast<RectTransform*>(o->GetTransform())->SizeDelta(), Vector2(100, 80)); }},
        {"size", R"({"type": "TweenSize", "from": [100, 50], "to": [10, 20])",
         [](SceneObject* o) { EXPECT_EQ(static_cast<RectTransform*>(o->GetTransform())->SizeDelta(), Vector2(10, 20)); }},
        {"sprite width", R"({"type": "SpriteRenderer", "drawMode": "Sliced", "size": [2, 1]}, {"type": "TweenSpWidth", "from": 2, "to": 5)",
         [](SceneObject* o) { EXPECT_EQ(o->GetComponent<SpriteRenderer>()->size, Vector2(5, 1)); }},
    };
    for (const Case& c : cases) {
        // The wrapper gives every case a rectangle of 100 by 50, which the width and height cases
        // need for the side they do not drive. The line break inside the raw string is plain white
        // space to JSON.
        const std::string scene = std::string(R"({"objects": [{"name": "O", "transform": {"type": "RectTransform", "sizeDelta": [100, 50]},
            "components": [)") + c.components + R"(, "enabled": false, "duration": 0.25}]}]})";
        LoadScene(scene);
        SceneObject* o = SceneObject::Find("O");
        ASSERT_NE(o, nullptr) << c.name;
        // The tween is loaded disabled, so a count of 1 shows that the message reaches it in that
        // state.
        EXPECT_EQ(o->SendMessage("PlayForward"), 1) << c.name;
        Step(30);
        c.check(o);
        // A warning or error logged while loading or playing fails the case. The log is cleared
        // afterwards so that one case's messages are not counted against the next.
        EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0) << c.name;
        log.Clear();
    }
}
