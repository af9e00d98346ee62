/*
 * Checks the overlay pass pixel by pixel on a screen small enough to write out as text. Tests
 * build elements with Solid or Element, Draw renders them into a fresh bitmap, and Picture turns
 * that into rows of letters to compare. Element rects count y from the bottom, while bitmap rows
 * count from the top, so expected rows are flipped. Colors must match exactly to get a letter;
 * blended pixels are therefore checked by value.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"

#include "UiTestSupport.h"

using namespace eng;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kClear{0, 0, 0, 0};

// A 20 x 10 screen drawn by the overlay pass.
class CanvasDraw : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The size is set before the Step so that the canvas is laid out for the small screen.
        Screen::SetSize(20, 10);
        Step();
    }
    Image* Solid(const std::string& name, Rect r, Color c, SceneObject* parent = nullptr) {
        Image* img = Element(name, r, parent)->AddComponent<Image>();
        img->color = c;
        return img;
    }
    // Starts from a new bitmap on each call, so a test can change a property and draw again
    // without leftovers. The size is fixed at 20 x 10; a test that resizes the screen needs its
    // own bitmap.
    Bitmap Draw(Color32 background = kClear) {
        Bitmap screen(20, 10, background);
        Rasterizer r;
        CanvasSystem::Current()->DrawOverlay(screen, r);
        return screen;
    }
    // Rows as text, top row first: '.' clear, 'R' red, 'B' blue, 'W' white, '?' anything else.
    static std::vector<std::string> Picture(const Bitmap& b) {
        std::vector<std::string> rows;
        for (int y = 0; y < b.Height(); ++y) {
            std::string row;
            for (int x = 0; x < b.Width(); ++x) {
                Color32 p = b.Pixel(x, y);
                row += p == kClear ? '.' : p == kRed ? 'R' : p == kBlue ? 'B' : p == kWhite ? 'W' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

} // namespace

TEST_F(CanvasDraw, ImageFillsItsRectInScreenPixels) {
    // y 2..5 from the bottom becomes rows 5..7 from the top.
    Solid("Box", {2, 2, 4, 3}, Color::Red());  // canvas origin bottom-left
    std::vector<std::string> expect = {
        "....................", "....................", "....................", "....................",
        "....................", "..RRRR..............", "..RRRR..............", "..RRRR..............",
        "....................", "....................",
    };
    EXPECT_EQ(Picture(Draw()), expect);
}

TEST_F(CanvasDraw, HierarchyOrderAndSortingOrderPutLaterOnTop) {
    Solid("Under", {0, 0, 10, 10}, Color::Red());
    Solid("Over", {5, 0, 10, 10}, Color::Blue());
    SceneObject* second = SceneObject::Create("Second");
    Canvas* c2 = second->AddComponent<Canvas>();
    Solid("Top", {8, 0, 4, 10}, Color::White(), second);
    // Top covers columns 8..11, all of them under Under or Over, so at -1 no W is left to see.
    c2->sortingOrder = -1;  // drawn first, so the first canvas covers it where they overlap
    Bitmap b = Draw();
    EXPECT_EQ(Picture(b)[5], "RRRRRBBBBBBBBBB.....");
    // The same canvas now draws last, and its four white columns cut into the blue.
    c2->sortingOrder = 1;
    EXPECT_EQ(Picture(Draw())[5], "RRRRRBBBWWWWBBB.....");
}

TEST_F(CanvasDraw, FilledImageDrawsItsFillAmount) {
    Image* img = Solid("Bar", {0, 0, 20, 10}, Color::Red());
    img->type = Image::Type::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->fillOrigin = 0;
    // A quarter of 20 columns is 5.
    img->fillAmount = 0.25f;
    EXPECT_EQ(Picture(Draw())[4], "RRRRR...............");
    img->fillOrigin = 1;  // from the right
    EXPECT_EQ(Picture(Draw())[4], "...............RRRRR");
    img->fillMethod = FillMethod::Vertical;
    img->fillOrigin = 0;
    // 0.3 of 10 rows is 3, so rows 7..9 are filled and row 6 stays clear.
    img->fillAmount = 0.3f;  // the bottom three rows
    std::vector<std::string> p = Picture(Draw());
    EXPECT_EQ(p[6], "....................");
    EXPECT_EQ(p[7], "RRRRRRRRRRRRRRRRRRRR");
    EXPECT_EQ(p[9], "RRRRRRRRRRRRRRRRRRRR");
}

TEST_F(CanvasDraw, MasksShowChildrenOnlyInsideTheMask) {
    Image* window = Solid("Window", {5, 0, 5, 10}, Color(1, 1, 1, 0));  // an invisible graphic still masks
    window->GetObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // Paper is as wide as the screen, but only columns 5..9, under Window, may show.
    Solid("Paper", {0, 0, 20, 10}, Color::Red(), window->GetObject());
    SceneObject* clip = Element("Clip", {12, 2, 4, 6});
    clip->AddComponent<RectMask2D>();
    // Ink starts at column 10, yet only Clip's columns 12..15 show, and only in rows 2..7. That is
    // why row 5 has blue and rows 0 and 8 have none.
    Solid("Ink", {10, 0, 10, 10}, Color::Blue(), clip);
    std::vector<std::string> p = Picture(Draw());
    EXPECT_EQ(p[0], ".....RRRRR..........");
    EXPECT_EQ(p[5], ".....RRRRR..BBBB....");
    EXPECT_EQ(p[8], ".....RRRRR..........");

    window->GetObject()->GetComponent<Mask>()->showMaskGraphic = true;
    window->color = Color::White();
    Solid("Paper", {0, 0, 20, 10}, Color::Red(), window->GetObject());
    (void)Draw();  // the mask graphic draws, then its children over it
    window->GetObject()->GetComponent<Mask>()->SetEnabled(false);
    // Without the mask Paper fills the whole row and covers the white Window, its parent. Row 0
    // lies outside Clip, so no blue mixes in.
    EXPECT_EQ(Picture(Draw())[0], "RRRRRRRRRRRRRRRRRRRR");
}

TEST_F(CanvasDraw, CanvasGroupAlphaAndTintMultiply) {
    Image* img = Solid("Box", {0, 0, 20, 10}, Color::Red());
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Color32 p = Draw(kWhite).Pixel(3, 3);
    EXPECT_EQ(p.r, 255);
    // Half red over white leaves 127.5 in green and blue, so either rounding is accepted. Red is
    // 255 in both colors and stays exact.
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_NEAR(p.b, 128, 1);
    group->alpha = 0;
    EXPECT_EQ(Draw(kWhite).Pixel(3, 3), kWhite);
    group->alpha = 1;
    // The tint multiplies the image's own red, so black gives black. It has to show in the very
    // next Draw, as no Step runs in between.
    img->CrossFadeColor(Color(0, 0, 0, 1), 0);
    EXPECT_EQ(Draw(kWhite).Pixel(3, 3), (Color32{0, 0, 0, 255}));
}

TEST_F(CanvasDraw, SpriteAndRawImageSampleTheirTexture) {
    // a 2 x 2 picture: top row red, blue; bottom row white, clear
    Bitmap pic(2, 2);
    pic.Pixel(0, 0) = kRed;
    pic.Pixel(1, 0) = kBlue;
    pic.Pixel(0, 1) = kWhite;
    pic.Pixel(1, 1) = kClear;
    // Point filtering keeps the four colors unmixed, so each texel becomes a solid 2 x 2 block
    // that Picture can name.
    auto tex = std::make_shared<const Texture>(pic, FilterMode::Point);
    Image* img = Element("Sprite", {0, 0, 4, 4})->AddComponent<Image>();
    img->SetSprite(tex);
    RawImage* raw = Element("Raw", {10, 0, 4, 4})->AddComponent<RawImage>();
    raw->texture = tex;
    // v runs up from the bottom, so 0.5 to 1 is the top half. That single texel row is stretched
    // over all four pixel rows, while the sprite beside it shows both.
    raw->uvRect = Rect(0, 0.5f, 1, 0.5f);  // only the top row
    std::vector<std::string> p = Picture(Draw());
    EXPECT_EQ(p[6], "RRBB......RRBB......");
    EXPECT_EQ(p[7], "RRBB......RRBB......");
    EXPECT_EQ(p[8], "WW........RRBB......");
    EXPECT_EQ(p[9], "WW........RRBB......");
    // The native size is the texture's own 2 x 2 pixels, replacing the 4 x 4 given above.
    img->SetNativeSize();
    EXPECT_EQ(img->GetRectTransform()->GetRect().size(), Vector2(2, 2));
}

TEST_F(CanvasDraw, TextDrawsInsideItsRect) {
    Screen::SetSize(120, 40);
    Step();
    auto* t = Element("Label", {10, 5, 100, 30})->AddComponent<CanvasText>();
    t->text = "Hello";
    t->fontSize = 20;
    t->color = Color::Black();
    // Draw would make a 20 x 10 bitmap, too small for this screen.
    Bitmap screen(120, 40, kWhite);
    Rasterizer r;
    CanvasSystem::Current()->DrawOverlay(screen, r);
    int dark = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            // The rect leaves 5 pixels both above and below, so the same y range holds counted
            // from the top or the bottom.
            bool inRect = x >= 10 && x < 110 && y >= 5 && y < 35;
            if (screen.Pixel(x, y).r < 128) (inRect ? dark : outside)++;
        }
    // Guards against an empty picture, which would pass the outside check by itself.
    EXPECT_GT(dark, 40);
    EXPECT_EQ(outside, 0);
}
