// Wrap lists (layout, wrapping, culling, an endless drag), the grid and the circle.

#include "tests/game/input/InputFixture.h"

#include "game/core/DrawLine.h"
#include "game/tween/SpringPosition.h"
#include "game/ui/VeskCircle.h"
#include "game/ui/VeskGrid.h"
#include "game/ui/VeskWrapContent.h"
#include "game/ui/VeskWrapDragArea.h"
#include "game/ui/VeskWrapView.h"

#include "engine/render/LineRenderer.h"

#include <map>

using namespace eng;

namespace {

class Layouts : public inputtest::InputTest {
protected:
    // A column of `n` items `size` apart under a view whose window is `window` high.
    VeskWrapContent* Column(int n, float size, float window) {
        SceneObject* v = SceneObject::Create("View");
        view = v->AddComponent<VeskWrapView>();
        view->clipSize = {size, window};
        SceneObject* c = SceneObject::Create("Content", v);
        content = c->GetTransform();
        for (int i = 0; i < n; ++i) {
            SceneObject* item = SceneObject::Create("Item" + std::to_string(i), c);
            item->GetTransform()->SetLocalPosition({0, -size * (float)i, 0});
        }
        auto* list = c->AddComponent<VeskWrapContent>();
        list->itemSize = size;
        list->onInitializeItem = [this](SceneObject* o, int, int real) { reports.push_back({o->GetName(), real}); };
        Step();
        return list;
    }
    float Y(const std::string& name) const { return content->Find(name)->LocalPosition().y; }
    bool Active(const std::string& name) const { return content->Find(name)->GetObject()->ActiveSelf(); }

    VeskWrapView* view = nullptr;
    Transform* content = nullptr;
    std::vector<std::pair<std::string, int>> reports;
};

} // namespace

TEST_F(Layouts, TenItemsOfAHundredWrapByTheirSpan) {
    Column(10, 100, 400);
    // the first layout already wrapped the far half above the window: 400, 300 ... -500
    EXPECT_EQ(Y("Item6"), 400);
    EXPECT_EQ(Y("Item5"), -500);
    reports.clear();
    view->LocalPosition({0, 501, 0});  // the content rises: the window now looks at -501 in it
    EXPECT_EQ(Y("Item6"), -600);       // 1000 toward the other end ...
    // ... and is told it is 10 rows further on (it was row 4)
    EXPECT_NE(std::find(reports.begin(), reports.end(), std::pair<std::string, int>{"Item6", -6}), reports.end());
    EXPECT_EQ(view->ClipOffset(), Vector2(0, -501));
    // a change of 0.0005 raises nothing
    int moves = 0;
    view->onClipMove.Add([&](VeskWrapView*) { ++moves; });
    view->ClipOffset(view->ClipOffset() + Vector2(0.0005f, 0.0005f));
    EXPECT_EQ(moves, 0);
    view->ClipOffset(view->ClipOffset() + Vector2(0, 0.002f));
    EXPECT_EQ(moves, 1);
}

TEST_F(Layouts, CullingKeepsAnItemUpToOneItemSizePastTheWindow) {
    Column(10, 100, 400);
    // window -200..200 in the content: active strictly inside -300..300
    EXPECT_TRUE(Active("Item2"));   // 200
    EXPECT_FALSE(Active("Item7"));  // 300: exactly one item past the edge
    EXPECT_FALSE(Active("Item3"));  // -300
    view->LocalPosition({0, -1, 0});  // the window looks at -199..201
    EXPECT_TRUE(Active("Item7"));     // 99 past the top edge
    EXPECT_FALSE(Active("Item3"));    // 101 past the bottom edge
}

TEST_F(Layouts, AnEndlessDragThroughAThousandRowsMeetsEachRowOnceInOrder) {
    VeskWrapContent* list = Column(10, 1, 4);
    auto* area = BoxWith<VeskWrapDragArea>("Area", {0, 0, -1}, {4, 4});
    area->movement = VeskWrapDragArea::Movement::Vertical;
    area->wrapView = view;
    reports.clear();
    Vector2 p = Screen({0, 0});
    Down(p);
    for (int i = 0; i < 2000; ++i) {  // 5 px a frame: 1000 rows of 10 px
        p.y += 5;
        Move(p);
    }
    Up(p);
    ASSERT_GE(reports.size(), 990u);
    int expect = reports.front().second;
    EXPECT_EQ(expect, -6);  // the first to come round from the top, as in the layout above
    for (const auto& [name, real] : reports) {
        ASSERT_EQ(real, expect) << name;
        --expect;
    }
    EXPECT_LE(expect, -995);
    EXPECT_EQ(list->GetTransform()->ChildCount(), 10u);
}

TEST_F(Layouts, AZeroItemSizeIsLoggedOnceAndNothingMoves) {
    VeskWrapContent* list = Column(3, 1, 4);
    list->itemSize = 0;
    view->LocalPosition({0, 5, 0});
    view->LocalPosition({0, 9, 0});
    EXPECT_EQ(log.CountContaining("itemSize"), 1);
    EXPECT_EQ(Y("Item1"), -1);
}

TEST_F(Layouts, AGridFillsRowsAndCentresItsBlockOnItsPivot) {
    SceneObject* g = SceneObject::Create("Grid");
    for (int i = 0; i < 7; ++i) SceneObject::Create("C" + std::to_string(i), g);
    auto* grid = g->AddComponent<VeskGrid>();
    grid->maxPerLine = 3;
    Step();
    EXPECT_FALSE(grid->IsEnabled());  // idle after its first reposition
    const Vector3 cells[7] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, -1, 0}, {1, -1, 0}, {2, -1, 0}, {0, -2, 0}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(grid->GetChild(i)->LocalPosition(), cells[i]) << i;
    EXPECT_EQ(grid->GetChild(7), nullptr);
    EXPECT_EQ(grid->GetChild(-1), nullptr);
    grid->pivot = VeskPivot::Center;
    grid->repositionNow(true);
    Step();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(grid->GetChild(i)->LocalPosition(), cells[i] + Vector3(-1, 1, 0)) << i;
    // an inactive child left out by hideInactive is not in the list
    grid->hideInactive = true;
    grid->GetChild(6)->GetObject()->SetActive(false);
    Transform* hidden = g->GetTransform()->GetChild(6);
    EXPECT_FALSE(grid->RemoveChild(hidden));
    EXPECT_EQ(grid->GetIndex(hidden), -1);
}

TEST_F(Layouts, GridSpringsRunOnUnscaledTime) {
    SceneObject* g = SceneObject::Create("Grid");
    for (int i = 0; i < 3; ++i) SceneObject::Create("C" + std::to_string(i), g);
    auto* grid = g->AddComponent<VeskGrid>();
    grid->animateSmoothly = true;
    Step();  // the first layout jumps
    EXPECT_EQ(g->GetTransform()->GetChild(2)->LocalPosition(), Vector3(2, 0, 0));
    grid->cellWidth = 2;
    Time::SetTimeScale(0);
    grid->repositionNow(true);
    Step(120);
    Time::SetTimeScale(1);
    SpringPosition* sp = g->GetTransform()->GetChild(2)->GetObject()->GetComponent<SpringPosition>();
    ASSERT_NE(sp, nullptr);
    EXPECT_TRUE(sp->ignoreTimeScale);
    EXPECT_NEAR(g->GetTransform()->GetChild(2)->LocalPosition().x, 4, 1e-3f);
}

TEST_F(Layouts, ACircleDrawsItsStepsAndClosesFromTheFirstPointToTheLast) {
    SceneObject* proto = SceneObject::Create("LineTemplate");
    proto->AddComponent<LineRenderer>();
    proto->SetActive(false);
    SceneObject* host = SceneObject::Create("Circle");
    host->SetActive(false);
    auto* lines = host->AddComponent<DrawLine>();
    lines->lineInstance = proto;
    auto* circle = host->AddComponent<VeskCircle>();
    circle->drawLine = lines;
    circle->theta = 3;  // points at 0, 3 and 6 rad
    host->SetActive(true);
    Step();
    auto activeLines = [&] {
        int n = 0;
        for (const auto& l : lines->CachedLines()) n += l && l->GetObject()->ActiveSelf();
        return n;
    };
    EXPECT_EQ(activeLines(), 3);
    circle->theta = 0;  // steps of 0.01 rad
    circle->ReDraw();
    EXPECT_EQ(activeLines(), 629);
    circle->drawLine = nullptr;
    circle->ReDraw();
    circle->ReDraw();
    EXPECT_EQ(log.CountContaining("has no line drawer"), 1);
}
