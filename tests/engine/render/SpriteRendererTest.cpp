// Sprites placed by their pivot, drawn in sorting order, sliced, tiled,
// mirrored and blended, through the whole render system.

#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace eng;
using rtest::kBlack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;
using rtest::kWhite;

namespace {

class SpriteRendererTest : public rtest::RenderSceneTest {};

TEST_F(SpriteRendererTest, ThePivotSitsOnTheObjectsPosition) {
    MakeCamera(1.0f);
    // 4 x 4 texture at 4 pixels a unit: one world unit, 10 screen pixels.
    struct Case {
        Vector2 pivot;
        Vector3 position;
        int x0, y0;  // bottom-left screen pixel covered
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0, 0}, 5, 5},
        {{0, 0}, {0, 0, 0}, 10, 10},
        {{1, 1}, {0, 0, 0}, 0, 0},
        {{0, 1}, {-0.5f, 0.5f, 0}, 5, 5},
        {{0.5f, 0.5f}, {0.3f, -0.2f, 0}, 8, 3},
    };
    for (const Case& c : cases) {
        SpriteRenderer* s = MakeSprite(Solid(4, 4, kRed), c.position, 4.0f, c.pivot);
        Step();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= c.x0 && x < c.x0 + 10 && y >= c.y0 && y < c.y0 + 10;
                ASSERT_EQ(At(x, y), inside ? kRed : kBlack) << "pivot " << c.pivot.x << "," << c.pivot.y << " at " << x << "," << y;
            }
        DestroyImmediate(s->GetObject());
    }
}

TEST_F(SpriteRendererTest, SortingLayersThenOrderThenDistanceDecideWhatIsOnTop) {
    WriteContent("settings/sorting-layers.json", R"({"layers": ["Back", "Default", "Front"]})");
    SortingLayer::Reload();
    MakeCamera(1.0f);
    struct Case {
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        Color32 top;  // A is red, B green; B is added last
    };
    const Case cases[] = {
        {"Default", 0, 0, "Default", 0, 0, kGreen},    // same key: the later one
        {"Front", 0, 0, "Default", 5, 0, kRed},        // layer beats order
        {"Back", 0, 0, "Default", -5, 0, kGreen},      // a layer before Default
        {"Default", 3, 0, "Default", 2, 0, kRed},      // order
        {"Default", 0, -1, "Default", 0, 1, kRed},     // nearer the camera on top
        {"Default", 0, 2, "Default", 0, -2, kGreen},
    };
    for (const Case& c : cases) {
        SpriteRenderer* a = MakeSprite(Solid(2, 2, kRed), {0, 0, c.zA}, 2.0f);
        SpriteRenderer* b = MakeSprite(Solid(2, 2, kGreen), {0, 0, c.zB}, 2.0f);
        a->SetSortingLayerName(c.layerA);
        a->sortingOrder = c.orderA;
        b->SetSortingLayerName(c.layerB);
        b->sortingOrder = c.orderB;
        Step();
        EXPECT_EQ(At(10, 10), c.top) << c.layerA << "/" << c.orderA << "/" << c.zA << " vs " << c.layerB << "/" << c.orderB << "/" << c.zB;
        DestroyImmediate(a->GetObject());
        DestroyImmediate(b->GetObject());
    }
}

TEST_F(SpriteRendererTest, AnUnknownSortingLayerWarnsAndDrawsOnDefault) {
    MakeCamera(1.0f);
    SpriteRenderer* s = MakeSprite(Solid(2, 2, kRed), {0, 0, 0}, 2.0f);
    s->SetSortingLayerName("Nowhere");
    EXPECT_TRUE(log.Contains("Unknown sorting layer \"Nowhere\""));
    EXPECT_EQ(s->SortingLayerName(), "Default");
    EXPECT_EQ(s->SortingLayerID(), 0);
}

TEST_F(SpriteRendererTest, FlipsAndNegativeSizesMirrorAboutThePivot) {
    MakeCamera(1.0f);
    // 2 x 1 texture: red left, blue right; 2 pixels a unit, pivot bottom-left.
    Bitmap b(2, 1);
    b.Pixel(0, 0) = kRed;
    b.Pixel(1, 0) = kBlue;
    auto tex = std::make_shared<const Texture>(b, FilterMode::Point);
    struct Case {
        bool flipX, flipY, sliced;
        Vector2 size;
        int redX, blueX, y;  // a red and a blue pixel (bottom-left origin) of the row drawn
    };
    const Case cases[] = {
        {false, false, false, {}, 12, 17, 12},      // covers x 10..19, y 10..14; red at the left
        {true, false, false, {}, 7, 2, 12},         // mirrored to x 0..9: red nearest the pivot
        {false, true, false, {}, 12, 17, 7},        // mirrored below the pivot
        {false, false, true, {-1, 0.5f}, 7, 2, 12}, // a negative width (sliced) mirrors too
    };
    for (const Case& c : cases) {
        SpriteRenderer* s = MakeSprite(tex, {0, 0, 0}, 2.0f, {0, 0});
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        if (c.sliced) {
            s->drawMode = SpriteDrawMode::Sliced;
            s->size = c.size;
        }
        Step();
        EXPECT_EQ(At(c.redX, c.y), kRed) << c.flipX << c.flipY << c.sliced;
        EXPECT_EQ(At(c.blueX, c.y), kBlue) << c.flipX << c.flipY << c.sliced;
        DestroyImmediate(s->GetObject());
    }
}

TEST_F(SpriteRendererTest, SlicedKeepsCornersAndTiledRepeatsTheMiddle) {
    MakeCamera(1.0f);
    // 3 x 3: a red frame one pixel wide around a green middle, borders of 1.
    Bitmap b(3, 3, kRed);
    b.Pixel(1, 1) = kGreen;
    auto tex = std::make_shared<const Texture>(b, FilterMode::Point);
    SpriteRenderer* s = MakeSprite(tex, {-1, -1, 0}, 10.0f, {0, 0});  // 1 texel = 1 screen pixel
    s->sprite = Sprite::Create(tex, {0, 0, 3, 3}, {0, 0}, 10.0f, {1, 1, 1, 1});
    s->drawMode = SpriteDrawMode::Sliced;
    s->size = {1.0f, 0.6f};  // 10 x 6 pixels
    Step();
    std::string expect;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const int by = 19 - y;  // from the bottom
            if (x >= 10 || by >= 6) expect += '.';
            else expect += (x == 0 || x == 9 || by == 0 || by == 5) ? 'R' : 'G';
        }
        expect += '\n';
    }
    auto grid = [&]() {
        std::string g;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const Color32 c = Picture().Pixel(x, y);
                g += c == kRed ? 'R' : c == kGreen ? 'G' : c == kBlack ? '.' : '?';
            }
            g += '\n';
        }
        return g;
    };
    EXPECT_EQ(grid(), expect);

    // Tiled, without borders: the whole 3 x 3 picture repeats from the bottom-left, the last tile cut.
    s->sprite = Sprite::Create(tex, {0, 0, 3, 3}, {0, 0}, 10.0f);
    s->drawMode = SpriteDrawMode::Tiled;
    s->size = {0.7f, 0.3f};  // 7 x 3 pixels: two whole tiles and one column
    Step();
    const std::string row0 = "RRRRRRR", row1 = "RGRRGRR";
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(At(x, 0), row0[x] == 'R' ? kRed : kGreen) << x;
        EXPECT_EQ(At(x, 1), row1[x] == 'R' ? kRed : kGreen) << x;
    }
    EXPECT_EQ(At(7, 1), kBlack);
}

TEST_F(SpriteRendererTest, ColourAndAlphaBlendOverWhatIsBehind) {
    MakeCamera(1.0f, {0, 0, -10}, Color(0, 0, 1, 1));
    SpriteRenderer* s = MakeSprite(Solid(2, 2, {255, 255, 255, 255}), {0, 0, 0}, 2.0f);
    s->color = Color(1, 0, 0, 0.5f);  // half-transparent red over blue
    Step();
    const Color32 c = At(10, 10);
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 127);
    EXPECT_EQ(c.a, 255);
    EXPECT_EQ(At(0, 0), kBlue);

    // texture alpha multiplies in: a texel of alpha 0 leaves the background
    s->color = Color::White();
    s->sprite = Sprite::Create(Solid(2, 2, {255, 0, 0, 0}), {0, 0, 2, 2}, {0.5f, 0.5f}, 2.0f);
    Step();
    EXPECT_EQ(At(10, 10), kBlue);
}

TEST_F(SpriteRendererTest, WritingTheOwnMaterialLeavesTheSharedOneAlone) {
    MakeCamera(1.0f);
    auto shared = Material::Create("Sprites/Default");
    SpriteRenderer* a = MakeSprite(Solid(2, 2, kWhite), {-0.5f, 0, 0}, 2.0f);
    SpriteRenderer* b = MakeSprite(Solid(2, 2, kWhite), {0.5f, 0, 0}, 2.0f);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    MaterialPtr own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(a->GetSharedMaterial(), own) << "the renderer draws with its copy from then on";
    own->SetColor(Color::Red());
    Step();
    EXPECT_EQ(At(5, 10), kRed);
    EXPECT_EQ(At(15, 10), kWhite);
    EXPECT_EQ(shared->GetColor(), Color::White());

    // writing the shared one changes every renderer still using it
    shared->SetColor(Color::Green());
    Step();
    EXPECT_EQ(At(5, 10), kRed);
    EXPECT_EQ(At(15, 10), kGreen);

    // SetMaterial makes the given one the renderer's own: no copy on the next read
    auto mine = Material::Create("Sprites/Default");
    b->SetMaterial(mine);
    EXPECT_EQ(b->GetMaterial(), mine);
}

TEST_F(SpriteRendererTest, SpritesLoadFromSceneJsonWithTheirFields) {
    Bitmap pic(2, 2, kGreen);
    WritePng("resources/art/dot.png", pic);
    LoadScene(R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 1, "backgroundColor": "#0000FFFF"}]},
        {"name": "Dot", "transform": {"position": [0.5, 0.5, 0]},
         "components": [{"type": "SpriteRenderer", "sprite": "resources/art/dot.png", "color": [1, 1, 1, 1],
                         "sortingOrder": 3, "flipX": true}]}
    ]})");
    Step();
    auto* r = SceneObject::Find("Dot")->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->sprite, nullptr);
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_TRUE(r->flipX);
    // 2 pixels at 100 a unit is 0.02 units: a fraction of a screen pixel, so nothing covers a centre...
    EXPECT_EQ(At(15, 15), kBlue);
    // ...until the object is scaled up 50 times (one unit, 10 pixels).
    r->GetTransform()->SetLocalScale({50, 50, 1});
    Step();
    EXPECT_EQ(At(15, 15), kGreen);
    EXPECT_EQ(At(4, 4), kBlue);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace
