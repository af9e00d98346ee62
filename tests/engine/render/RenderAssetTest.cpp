// Textures, sprites (with sidecars and sheets), materials and render textures
// as content, by resource path and by scene key, and kept by clones.

#include "engine/reflect/Reg.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/SortingLayer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace eng;
using rtest::kBlack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;

namespace {

// A component holding one of each asset kind, loaded from scene JSON.
class AssetHolder : public Behaviour {
public:
    // The field's pointer type decides what a key loads as: the same sheet.png key fills both
    // sprite and texture in the scene test below.
    SpritePtr sprite;
    TexturePtr texture;
    MaterialPtr material;
    RenderTexturePtr target;
};

// Adds one PNG to the fixture's content, 8 x 4 with a red left half and a blue right half, so a
// pixel's colour tells which half was used. It starts without a sidecar; tests that want one write
// it before they load the sheet.
class RenderAssetTest : public rtest::RenderSceneTest {
protected:
    void SetUp() override {
        RenderSceneTest::SetUp();
        Bitmap b(8, 4, kRed);
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x) b.Pixel(x, y) = kBlue;
        WritePng("resources/ui/sheet.png", b);
    }
};

TEST_F(RenderAssetTest, APngIsATextureAndAWholeTextureSprite) {
    // The path leaves out the resources/ folder and the .png ending; the sprite's key, checked
    // below, has both.
    TexturePtr t = Resources::Load<Texture>("ui/sheet");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 8);
    EXPECT_EQ(t->image.Pixel(6, 0), kBlue);
    EXPECT_EQ(t->filter, FilterMode::Bilinear);

    SpritePtr s = Resources::Load<Sprite>("ui/sheet");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture, t) << "one texture for both";
    // With no sidecar the defaults apply: the whole texture as rect, a centred pivot and 100
    // pixels a unit.
    EXPECT_EQ(s->rect, (Rect{0, 0, 8, 4}));
    EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(s->pixelsPerUnit, 100.0f);
    EXPECT_EQ(s->key, "resources/ui/sheet.png");
    EXPECT_EQ(Resources::Load<Sprite>("ui/sheet"), s) << "cached while held";
    EXPECT_EQ(Sprite::Load("ui/missing"), nullptr);
}

TEST_F(RenderAssetTest, ASidecarGivesRectPivotScaleBordersSamplingAndNamedSprites) {
    // The top-level values describe the sheet's own sprite, and filter and wrap go to its texture.
    // Entries under "sprites" are parts, reached by adding # and their name to the path.
    WriteContent("resources/ui/sheet.png.sprite.json", R"({
        "rect": [0, 0, 4, 4], "pivot": [0, 1], "pixelsPerUnit": 4, "border": [1, 1, 1, 1],
        "filter": "point", "wrap": "repeat",
        "sprites": [ {"name": "right", "rect": [4, 0, 4, 4], "pivot": [0.5, 0]},
                     {"name": "tip", "rect": [6, 2, 9, 9]} ] })");
    SpritePtr s = Sprite::Load("ui/sheet");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rect, (Rect{0, 0, 4, 4}));
    EXPECT_EQ(s->pivot, Vector2(0, 1));
    EXPECT_EQ(s->border, Vector4(1, 1, 1, 1));
    // 4 pixels at 4 pixels a unit make 1 unit each way.
    EXPECT_EQ(s->UnitSize(), Vector2(1, 1));
    EXPECT_EQ(s->texture->filter, FilterMode::Point);
    EXPECT_EQ(s->texture->wrap, WrapMode::Repeat);

    SpritePtr right = Sprite::Load("ui/sheet#right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->rect, (Rect{4, 0, 4, 4}));
    EXPECT_EQ(right->pixelsPerUnit, 4.0f) << "the sheet's scale";
    EXPECT_EQ(right->key, "resources/ui/sheet.png#right");
    SpritePtr tip = Sprite::Load("ui/sheet#tip");
    ASSERT_NE(tip, nullptr);
    // From (6, 2) only 8 - 6 = 2 columns and 4 - 2 = 2 rows are left of the 9 x 9 asked for.
    EXPECT_EQ(tip->rect, (Rect{6, 2, 2, 2})) << "clipped to the texture";
    EXPECT_TRUE(log.Contains("the rect reaches past the texture"));

    EXPECT_EQ(Sprite::Load("ui/sheet#nothing"), nullptr);
    EXPECT_TRUE(log.Contains("the sheet has no sprite of that name"));

    // a part by scene key draws its own pixels
    LoadScene(R"({"objects": [
        {"name": "Cam", "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera", "orthographicSize": 1}]},
        {"name": "Right", "components": [{"type": "SpriteRenderer", "sprite": "resources/ui/sheet.png#right"}]}]})");
    Step();
    // The part is 1 x 1 unit with its bottom middle at the origin, so it covers x 5..14 and y
    // 10..19 from the bottom. (10, 12) is inside, (10, 8) is below it and (4, 12) is just left of
    // it. Blue rather than red shows that the part's rect was used, not the sheet's.
    EXPECT_EQ(At(10, 12), kBlue) << "its pivot (bottom middle) at the screen's middle, 10 pixels a unit";
    EXPECT_EQ(At(10, 8), kBlack);
    EXPECT_EQ(At(4, 12), kBlack);
}

TEST_F(RenderAssetTest, ABrokenSidecarWarnsAndTheWholeTextureIsUsed) {
    WriteContent("resources/ui/sheet.png.sprite.json", "{ not json");
    SpritePtr s = Sprite::Load("ui/sheet");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rect, (Rect{0, 0, 8, 4}));
    EXPECT_TRUE(log.Contains("sheet.png.sprite.json"));
    // A sidecar that can't be parsed costs only its settings. The texture is still usable, so this
    // is a warning and not an error.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    Resources::UnloadUnusedAssets();
    s.reset();
    // The sprite stays cached while s holds it, so it is let go and unloaded before the sidecar is
    // replaced. Otherwise the next load could return the old sprite without reading the new file.
    Resources::UnloadUnusedAssets();
    WriteContent("resources/ui/sheet.png.sprite.json", R"({"pixelsPerUnit": -3, "border": [5, 0, 5, 0], "pivot": ["a", 1]})");
    s = Sprite::Load("ui/sheet");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pixelsPerUnit, 100.0f);
    // Left and right borders of 5 + 5 = 10 don't fit a width of 8, so both are scaled by 8 / 10 to
    // 4.
    EXPECT_EQ(s->border, Vector4(4, 0, 4, 0)) << "scaled down to fit the rect";
    // Each bad value is dealt with by itself: the negative scale falls back to 100, and the sprite
    // still loads.
    EXPECT_TRUE(log.Contains("pixelsPerUnit must be above 0"));
}

TEST_F(RenderAssetTest, MaterialFilesAreSharedAndInstantiateCopies) {
    WriteContent("resources/fx/glow.mat.json", R"({
        "shader": "Sprites/Additive",
        "floats": {"_Strength": 0.25}, "colors": {"_Color": "#FF000080"},
        "vectors": {"_Coord1": [1, 2, 3, 4]}, "textures": {"_MainTex": "resources/ui/sheet.png"} })");
    MaterialPtr m = Material::Load("fx/glow");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->HasShader());
    EXPECT_EQ(m->GetShader()->Blend(), BlendMode::Additive);
    EXPECT_FLOAT_EQ(m->GetFloat("_Strength"), 0.25f);
    // The last two hex digits are alpha: 80 is 128, or about 0.502.
    EXPECT_NEAR(m->GetColor().a, 128 / 255.0f, 1e-4f);
    EXPECT_EQ(m->GetVector("_Coord1"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m->MainTexture(), Resources::Load<Texture>("ui/sheet"));
    EXPECT_EQ(Material::Load("fx/glow"), m) << "one shared material";

    // The copy has its own values, so setting its float leaves the shared material alone, but it
    // points at the same texture.
    MaterialPtr copy = m->Instantiate();
    copy->SetFloat("_Strength", 1);
    EXPECT_FLOAT_EQ(m->GetFloat("_Strength"), 0.25f);
    EXPECT_EQ(copy->MainTexture(), m->MainTexture());

    // a shader registered later is found then
    WriteContent("resources/fx/later.mat.json", R"({"shader": "Test/Later"})");
    MaterialPtr later = Material::Load("fx/later");
    ASSERT_NE(later, nullptr);
    // A material whose shader name is unknown still loads, with a warning. It looks the name up
    // again later, so registering the shader is enough and the file need not be reloaded.
    EXPECT_FALSE(later->HasShader());
    EXPECT_TRUE(log.Contains("no shader \"Test/Later\" is registered yet"));
    ShaderRegistry::Shared().Register(Shader::MakeTextureTint("Test/Later", BlendMode::Multiply));
    EXPECT_TRUE(later->HasShader());

    // broken ones: an error line and nothing
    WriteContent("resources/fx/bad.mat.json", R"({"floats": {}})");
    // Unlike an unknown shader name, a missing one gives no material at all.
    EXPECT_EQ(Material::Load("fx/bad"), nullptr);
    EXPECT_TRUE(log.Contains("needs a \"shader\" name"));
}

TEST_F(RenderAssetTest, SceneKeysLoadEveryKindAndClonesKeepAssetsMadeAtRunTime) {
    WriteContent("resources/fx/plain.mat.json", R"({"shader": "Sprites/Default"})");
    WriteContent("resources/rt/shot.rendertexture.json", R"({"width": 16, "height": 8, "filter": "point"})");
    LoadScene(R"({"objects": [
        {"name": "Holder", "components": [{"type": "RenderAssetTest.AssetHolder",
            "sprite": "resources/ui/sheet.png", "texture": "resources/ui/sheet.png",
            "material": "resources/fx/plain.mat.json", "target": "resources/rt/shot.rendertexture.json"}]},
        {"name": "Cam", "components": [{"type": "Camera", "targetTexture": "resources/rt/shot.rendertexture.json"}]}]})");
    auto* h = SceneObject::Find("Holder")->GetComponent<AssetHolder>();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->sprite, nullptr);
    // Both fields name the same PNG, so the sprite's texture and the texture field must be one
    // object, not two decoded copies.
    EXPECT_EQ(h->texture, h->sprite->texture);
    ASSERT_NE(h->material, nullptr);
    ASSERT_NE(h->target, nullptr);
    EXPECT_EQ(h->target->Width(), 16);
    EXPECT_EQ(h->target->Filter(), FilterMode::Point);
    EXPECT_EQ(SceneObject::Find("Cam")->GetComponent<Camera>()->targetTexture, h->target) << "one picture for one file";
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // assets made at run time survive cloning by reference
    h->sprite = Sprite::Create(Solid(2, 2, kGreen));
    h->material = h->material->Instantiate();
    h->target = std::make_shared<RenderTexture>(3, 3);
    // The three assets replaced above were made in code, not loaded by a scene key, so the clone
    // has to take over the pointers themselves. The texture still comes from its file and must be
    // shared just the same.
    SceneObject* copy = Instantiate(h->GetObject());
    auto* c = copy->GetComponent<AssetHolder>();
    EXPECT_EQ(c->sprite, h->sprite);
    EXPECT_EQ(c->material, h->material);
    EXPECT_EQ(c->target, h->target);
    EXPECT_EQ(c->texture, h->texture);

    // a missing key is an error naming it
    LoadScene(R"({"objects": [{"name": "H", "components": [{"type": "RenderAssetTest.AssetHolder", "sprite": "resources/nope.png"}]}]})",
              "Other");
    EXPECT_TRUE(log.Contains("missing asset \"resources/nope.png\""));
}

TEST_F(RenderAssetTest, SortingLayerFilesGiveOrderAndIds) {
    // One layers file and what it should give. names and values run in parallel in layer order; a
    // null warning means the log is not checked for that row.
    struct Case {
        const char* json;
        std::vector<std::string> names;
        std::vector<int> values;
        const char* warning;
    };
    // Values count from Default, which is 0: a layer listed before it gets -1, one after it 1. If
    // the file leaves Default out, it goes first. Repeated names and entries without a name are
    // dropped, and an unusable file leaves Default alone.
    const Case cases[] = {
        {R"({"layers": ["Back", "Default", "Front"]})", {"Back", "Default", "Front"}, {-1, 0, 1}, nullptr},
        {R"({"layers": ["Front", {"name": "Top", "id": 9}]})", {"Default", "Front", "Top"}, {0, 1, 2}, nullptr},
        {R"({"layers": ["A", "A", {"id": 3}]})", {"Default", "A"}, {0, 1}, "listed twice"},
        {R"({"layers": 5})", {"Default"}, {0}, "needs a \"layers\" list"},
        {"not json", {"Default"}, {0}, "Sorting layers"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so a warning left by an earlier one can't satisfy this row's
        // check.
        log.Clear();
        WriteContent("settings/sorting-layers.json", c.json);
        // The layers are read again here because the settings file has just been overwritten.
        SortingLayer::Reload();
        std::vector<std::string> names;
        std::vector<int> values;
        for (const auto& e : SortingLayer::Layers()) {
            names.push_back(e.name);
            values.push_back(e.value);
        }
        EXPECT_EQ(names, c.names) << c.json;
        EXPECT_EQ(values, c.values) << c.json;
        EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.json;
        }
    }
    // The last row left a broken file behind, so a good one is written before the lookups are
    // tried.
    WriteContent("settings/sorting-layers.json", R"({"layers": ["Front", {"name": "Top", "id": 9}]})");
    SortingLayer::Reload();
    EXPECT_EQ(SortingLayer::NameToID("Top"), 9);
    EXPECT_EQ(SortingLayer::IDToName(9), "Top");
    // The id and the value are separate numbers: Top keeps id 9 from the file, while its value 2
    // is its place after Default and Front.
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(9), 2);
    EXPECT_EQ(SortingLayer::NameToID("Nope"), -1);
    // An unknown name has id -1 but value 0, the same value as Default.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 0);
}

} // namespace

// Scene JSON finds the component and its fields by these strings, so they must match the type name
// and keys used in the scene test above.
ENG_REGISTER(RenderAssetTestTypes) {
    eng::Reg<AssetHolder, eng::Behaviour>("RenderAssetTest.AssetHolder")
        .Field("sprite", &AssetHolder::sprite)
        .Field("texture", &AssetHolder::texture)
        .Field("material", &AssetHolder::material)
        .Field("target", &AssetHolder::target);
}
