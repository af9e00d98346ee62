/*
 * Feeds finger, key and text input to buttons, toggles, a slider, scroll views and an input field
 * on a 200 x 100 canvas, then checks the values, colours and positions that result. Each finger
 * helper of the fixture feeds an event and steps the engine, so the event system has passed it on
 * before the next check. Coordinates are canvas pixels from the bottom left, so expected numbers
 * follow from the rectangles given to Element. Selection, click counts and scroll positions carry
 * over from one block of a test to the next, so the order of the blocks matters.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include "UiTestSupport.h"

#include <gmock/gmock.h>

using namespace eng;
using ::testing::ElementsAre;

namespace {

class Widgets : public uitest::UiTest {
protected:
    // The image gives presses something to hit. The listener keeps a copy of the pointer, so the
    // counter must outlive the last click fed to the button.
    Button* MakeButton(const std::string& name, Rect r, int* clicks) {
        SceneObject* o = Element(name, r);
        o->AddComponent<Image>();
        Button* b = o->AddComponent<Button>();
        b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }
    // Switches the toggle off before it joins the group, so that it starts off whatever a new
    // Toggle's default is. A null group makes a toggle that stands alone.
    Toggle* MakeToggle(const std::string& name, Rect r, ToggleGroup* group) {
        SceneObject* o = Element(name, r);
        o->AddComponent<Image>();
        Toggle* t = o->AddComponent<Toggle>();
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        return t;
    }
};

// Passes its drags on to the nearest drag handler above (a list item in a scroll view).
class ForwardDrags : public Behaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerClickHandler {
public:
    int clicks = 0;
    // Forwarding starts at the parent: starting at this object would find its own handler again
    // and recurse without end.
    SceneObject* Up() const { return GetObject()->GetParent(); }
    // Because this object has drag handlers itself, it becomes the drag target, and a scroll view
    // above gets nothing unless all four stages are passed on.
    void OnInitializePotentialDrag(PointerEventData& e) override {
        ExecuteEvents::ExecuteHierarchy(Up(), e, ExecuteEvents::InitializePotentialDrag);
    }
    void OnBeginDrag(PointerEventData& e) override { ExecuteEvents::ExecuteHierarchy(Up(), e, ExecuteEvents::BeginDrag); }
    void OnDrag(PointerEventData& e) override { ExecuteEvents::ExecuteHierarchy(Up(), e, ExecuteEvents::Drag); }
    void OnEndDrag(PointerEventData& e) override { ExecuteEvents::ExecuteHierarchy(Up(), e, ExecuteEvents::EndDrag); }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

} // namespace

TEST_F(Widgets, ButtonClicksOnlyWhileUsable) {
    int clicks = 0;
    Button* b = MakeButton("OK", {10, 10, 50, 30}, &clicks);
    Tap({20, 20});
    EXPECT_EQ(clicks, 1);
    Tap({100, 80});  // beside it
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    Tap({20, 20});
    EXPECT_EQ(clicks, 1);
    b->interactable = true;
    // The group sits on the canvas object, above the button, and blocks it although the button's
    // own flag is true again.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({20, 20});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;

    // pressed, slid off, released outside: no click
    Down({20, 20});
    // The button covers x 10..60 and y 10..40, so the finger has left it before the release.
    Move({100, 80});
    Up({100, 80});
    EXPECT_EQ(clicks, 1);

    // Return while selected presses it too
    Tap({20, 20});
    EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), b->GetObject());
    Input::FeedKey(KeyCode::Return, true);
    Step();
    // One click from the first tap, one from the tap that selected the button and one from Return.
    EXPECT_EQ(clicks, 3);
}

TEST_F(Widgets, ButtonTintsItsGraphicByState) {
    int clicks = 0;
    Button* b = MakeButton("OK", {10, 10, 50, 30}, &clicks);
    // Without a fade the tint reaches its final colour within a step, so it can be compared
    // exactly.
    b->colors.fadeDuration = 0;
    Image* img = b->GetComponent<Image>();
    Step();
    EXPECT_EQ(img->TintColor(), b->colors.normalColor);
    Down({20, 20});
    EXPECT_EQ(img->TintColor(), b->colors.pressedColor);
    Up({20, 20});
    // The press also selected the button, so the release leads to the selected colour and not back
    // to the normal one.
    EXPECT_EQ(img->TintColor(), b->colors.selectedColor);
    b->interactable = false;
    Step();
    EXPECT_EQ(img->TintColor(), b->colors.disabledColor);
    EXPECT_EQ(img->color, Color::White());  // the graphic's own colour is left alone
}

TEST_F(Widgets, ToggleGroupKeepsExactlyOneOn) {
    SceneObject* g = Element("Group", {0, 0, 200, 100});
    // This element covers the whole canvas but has no image, so it does not take the presses meant
    // for the toggles.
    auto* group = g->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {0, 0, 40, 40}, group);
    Toggle* b = MakeToggle("B", {50, 0, 40, 40}, group);
    Toggle* c = MakeToggle("C", {100, 0, 40, 40}, group);
    std::vector<std::string> changes;
    for (Toggle* t : {a, b, c}) {
        // Captured by value below, since the name lives for one pass of the loop while the
        // listener is called later.
        std::string n = t->GetObject()->GetName();
        t->onValueChanged.Add([&changes, n](bool on) { changes.push_back(n + (on ? "+" : "-")); });
    }
    Step();  // the group switches the first one on
    EXPECT_TRUE(a->IsOn());
    // Drops whatever the group's own first choice reported, so the next list holds just the
    // changes of the tap.
    changes.clear();
    Tap({60, 10});
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    // The order counts: the old toggle reports off before the new one reports on.
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
    Tap({60, 10});  // the only one on cannot be switched off
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    Tap({60, 10});
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    c->SetIsOn(true);
    // Stops here on a wrong size, because the next check reads element 0.
    ASSERT_EQ(group->ActiveToggles().size(), 1u);
    EXPECT_EQ(group->ActiveToggles()[0], c);
}

TEST_F(Widgets, ToggleShowsItsGraphicOnlyWhileOn) {
    Toggle* t = MakeToggle("T", {0, 0, 40, 40}, nullptr);
    SceneObject* check = Element("Check", {5, 5, 30, 30}, t->GetObject());
    Image* mark = check->AddComponent<Image>();
    // The tap at (10, 10) falls inside the mark, which must let it through to the toggle's own
    // image.
    mark->raycastTarget = false;
    t->graphic = mark;
    t->SetIsOn(true);
    // The mark is shown and hidden by the alpha of its tint, here right after SetIsOn without a
    // step.
    EXPECT_FLOAT_EQ(mark->TintColor().a, 1);
    Tap({10, 10});
    EXPECT_FALSE(t->IsOn());
    EXPECT_FLOAT_EQ(mark->TintColor().a, 0);
}

TEST_F(Widgets, SliderValueFollowsTheFinger) {
    // track 100 wide at x 50..150, a fill and a 10-wide handle
    SceneObject* s = Element("Slider", {50, 40, 100, 20});
    s->AddComponent<Image>();
    Slider* slider = s->AddComponent<Slider>();
    SceneObject* fill = RectTransform::CreateObject("Fill", s);
    auto* fillRt = static_cast<RectTransform*>(fill->GetTransform());
    // With no extra size the fill is exactly as large as the span of its anchors, so its right
    // edge shows where the slider put them.
    fillRt->SetSizeDelta({0, 0});
    SceneObject* handle = RectTransform::CreateObject("Handle", s);
    auto* handleRt = static_cast<RectTransform*>(handle->GetTransform());
    handleRt->SetSizeDelta({10, 20});
    handle->AddComponent<Image>();
    slider->fillRect = fillRt;
    slider->handleRect = handleRt;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    slider->SetValue(5);
    EXPECT_NEAR(handleRt->GetWorldCorners()[0].x, 95, 1e-3f);  // centred at 100
    EXPECT_NEAR(fillRt->GetWorldCorners()[2].x, 100, 1e-3f);

    Down({75, 50});  // on the track: jumps there
    // (75 - 50) / 100 of the range 0..10 gives 2.5.
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-4f);
    Move({130, 50});  // dragging starts at once, no threshold
    EXPECT_NEAR(slider->Value(), 8, 1e-4f);
    Move({200, 50});  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    Up({200, 50});
    // Four reports and no more: the release at the clamped end adds none.
    EXPECT_THAT(values, ElementsAre(5, 2.5f, 8, 10));

    // grabbing the handle off-centre keeps the offset
    slider->SetValue(5);  // handle spans 95..105
    Down({103, 50});
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    // The press was 3 px right of the handle's centre, so the centre goes to 113 - 3 = 110, which
    // is (110 - 50) / 100 * 10 = 6.
    Move({113, 50});
    EXPECT_NEAR(slider->Value(), 6, 1e-4f);
    Up({113, 50});

    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    slider->direction = Slider::Direction::RightToLeft;
    slider->UpdateVisuals();
    // From the right end, value 3 lies 30 px in, at x 120. Adding half the handle's width turns
    // its left edge into its centre.
    EXPECT_NEAR(handleRt->GetWorldCorners()[0].x + 5, 150 - 30, 1e-3f);
}

TEST_F(Widgets, ScrollViewMovesByAForwardedDragAndClamps) {
    // a 100 x 100 viewport with a 100 x 300 content anchored at its top
    SceneObject* view = Element("View", {0, 0, 100, 100});
    view->AddComponent<Image>();
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = RectTransform::CreateObject("Content", view);
    auto* crt = static_cast<RectTransform*>(content->GetTransform());
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 300});
    scroll->content = crt;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    // The content reaches from y -200 to 100, so Element places the item 260 above the content's
    // bottom, and on the canvas it covers y 60..100.
    SceneObject* item = Element("Item", {0, 60, 100, 40}, content);
    item->AddComponent<Image>();
    auto* forward = item->AddComponent<ForwardDrags>();
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);  // at the top
    std::vector<Vector2> changes;
    scroll->onValueChanged.Add([&](Vector2 p) { changes.push_back(p); });

    Down({50, 80});
    Move({50, 95});   // 15 px: the drag begins (forwarded to the scroll view) here
    Move({50, 130});  // the content follows the finger from where the drag began
    Up({50, 130});
    // 130 - 95 = 35: the 15 px moved before the drag began are not scrolled.
    EXPECT_NEAR(crt->AnchoredPosition().y, 35, 1e-3f);
    // The content can travel 300 - 100 = 200 px, and 1 is the top, so 35 px down gives 0.825.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 35.0f / 200, 1e-4f);
    // The item moved up with the content to y 95..135, so the release at 130 is still on it.
    EXPECT_EQ(forward->clicks, 1);  // the item was released over itself: still its click
    EXPECT_FALSE(changes.empty());

    // The item now starts at y 95, so this press lands on the view's own image and the drag needs
    // no forwarding.
    Down({50, 80});
    Move({50, 95});
    Move({50, 400});  // far past the end: clamped at the bottom of the content
    Up({50, 400});
    // 35 + (400 - 95) would be 340, cut to the 200 px of travel.
    EXPECT_NEAR(crt->AnchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(crt->AnchoredPosition().y, 100, 1e-3f);
}

TEST_F(Widgets, ElasticScrollSpringsBackAndInertiaCoasts) {
    SceneObject* view = Element("View", {0, 0, 100, 100});
    view->AddComponent<Image>();
    // Movement type and inertia stay at their defaults, so this test also depends on those being
    // elastic and on.
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = RectTransform::CreateObject("Content", view);
    auto* crt = static_cast<RectTransform*>(content->GetTransform());
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 300});
    scroll->content = crt;
    scroll->horizontal = false;
    Step();

    // pulled down past the top: resistance, then back to the top
    Down({50, 50});
    Move({50, 30});
    Move({50, 10});
    float pulled = crt->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -40);  // less than the 40 px the finger moved
    Up({50, 10});
    Step(60);
    EXPECT_NEAR(crt->AnchoredPosition().y, 0, 0.5f);

    // a flick up coasts on after the release and slows down
    Down({50, 20});
    // Two moves a step apart give the drag a speed for the release to carry on.
    Move({50, 40});
    Move({50, 60});
    Up({50, 60});
    float released = crt->AnchoredPosition().y;
    Step(5);
    float later = crt->AnchoredPosition().y;
    EXPECT_GT(later, released);
    EXPECT_GT(scroll->Velocity().y, 0);
    Step(600);
    // The speed must end at exactly zero, not merely become small.
    EXPECT_EQ(scroll->Velocity(), Vector2(0));
    // The travel is 200 px, with half a pixel left for the spring.
    EXPECT_LE(crt->AnchoredPosition().y, 200.5f);
}

TEST_F(Widgets, InputFieldTakesTypedTextWithinItsLimit) {
    SceneObject* o = Element("Name", {0, 0, 150, 30});
    o->AddComponent<Image>();
    InputField* field = o->AddComponent<InputField>();
    SceneObject* label = Element("Text", {0, 0, 150, 30}, o);
    auto* text = label->AddComponent<CanvasText>();
    // The label and the hint cover the whole field, so neither may catch the presses meant for it.
    text->raycastTarget = false;
    SceneObject* hint = Element("Hint", {0, 0, 150, 30}, o);
    auto* placeholder = hint->AddComponent<CanvasText>();
    placeholder->text = "Your name";
    placeholder->raycastTarget = false;
    field->textComponent = text;
    field->placeholder = placeholder;
    field->characterLimit = 5;
    std::vector<std::string> changed, ended;
    field->onValueChanged.Add([&](std::string s) { changed.push_back(s); });
    field->onEndEdit.Add([&](std::string s) { ended.push_back(s); });
    Step();
    EXPECT_TRUE(placeholder->IsEnabled());

    Tap({10, 10});
    EXPECT_TRUE(field->IsFocused());
    Input::FeedText("Héllo world");
    Step();
    // The limit counts characters, not bytes: "Héllo" is 5 characters but 6 bytes in UTF-8.
    EXPECT_EQ(field->GetText(), "Héllo");
    EXPECT_EQ(text->text, "Héllo");
    EXPECT_FALSE(placeholder->IsEnabled());
    Input::FeedKey(KeyCode::Backspace, true);
    Step();
    // Fed without a step of its own, so it is taken in together with the Return press below.
    Input::FeedKey(KeyCode::Backspace, false);
    EXPECT_EQ(field->GetText(), "Héll");
    Input::FeedKey(KeyCode::Return, true);
    Step();
    Input::FeedKey(KeyCode::Return, false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ended, ElementsAre("Héll"));
    // Text fed in one go counts as one change, reported after the cut to the limit.
    EXPECT_THAT(changed, ElementsAre("Héllo", "Héll"));

    field->SetText("abcdefgh");  // set directly: cut to the limit too
    EXPECT_EQ(field->GetText(), "abcde");
    Tap({10, 10});
    Tap({180, 80});  // pressing elsewhere ends the edit
    // The second edit typed nothing, yet its end is still reported, with the text set from code.
    EXPECT_THAT(ended, ElementsAre("Héll", "abcde"));
}
