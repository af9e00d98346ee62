/*
 * Simulates a finger on canvas elements and checks which handlers the event system calls, in what
 * order and with what data. Down, Move, Up and Tap take screen pixels; handlers append
 * "Name:Event" strings to the shared list calls, which the tests clear between gestures. A
 * Recorder also keeps the event data of its own calls, and that list is not cleared along with
 * calls. Most expectations compare the whole sequence, so a change in dispatch order breaks them
 * even when the same events arrive.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include "UiTestSupport.h"

#include <gmock/gmock.h>

using namespace eng;
using ::testing::ElementsAre;
using uitest::Recorder;

namespace {

class Events : public uitest::UiTest {};

} // namespace

TEST_F(Events, TapClicksTheTopmostTarget) {
    Target("Back", {0, 0, 100, 100});
    Recorder* front = Target("Front", {20, 20, 40, 40});  // later sibling: drawn on top
    Tap({30, 30});
    EXPECT_THAT(calls, ElementsAre("Front:Enter", "Front:Down", "Front:InitDrag", "Front:Up", "Front:Click", "Front:Exit"));
    // A Recorder stores one entry per event it receives, so index 0 is the Enter and index 1 the
    // Down.
    const PointerEventData& down = front->data[1];
    ASSERT_EQ(down.raycastResults.size(), 2u);  // everything under the finger, topmost first
    EXPECT_EQ(down.raycastResults[0].GetObject()->GetName(), "Front");
    EXPECT_EQ(down.raycastResults[1].GetObject()->GetName(), "Back");
    EXPECT_EQ(down.pressPosition, Vector2(30, 30));
    EXPECT_EQ(down.pointerId, 0);
    EXPECT_EQ(down.clickCount, 1);
    calls.clear();
    Tap({80, 80});
    EXPECT_THAT(calls, ElementsAre("Back:Enter", "Back:Down", "Back:InitDrag", "Back:Up", "Back:Click", "Back:Exit"));
    calls.clear();
    Tap({150, 50});  // over nothing
    EXPECT_TRUE(calls.empty());
}

TEST_F(Events, NonTargetsAndDisabledGraphicsLetThePointerThrough) {
    Target("Back", {0, 0, 100, 100});
    Recorder* front = Target("Front", {0, 0, 100, 100});
    front->GetComponent<Image>()->raycastTarget = false;
    Tap({50, 50});
    // The first entry is the Enter, which names the element that was hit. The rest of the tap adds
    // nothing here.
    EXPECT_EQ(calls.front(), "Back:Enter");
    calls.clear();
    front->GetComponent<Image>()->raycastTarget = true;
    front->GetComponent<Image>()->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(calls.front(), "Back:Enter");
}

TEST_F(Events, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    Target("Back", {0, 0, 100, 100});
    SceneObject* panel = Element("Panel", {0, 0, 100, 100});
    Target("Button", {0, 0, 100, 100}, panel);
    auto* group = panel->AddComponent<CanvasGroup>();
    Tap({50, 50});
    EXPECT_EQ(calls.front(), "Button:Enter");
    calls.clear();
    group->blocksRaycasts = false;
    Tap({50, 50});
    EXPECT_EQ(calls.front(), "Back:Enter");
    calls.clear();
    group->blocksRaycasts = true;
    group->SetEnabled(false);  // a disabled group has no say
    Tap({50, 50});
    EXPECT_EQ(calls.front(), "Button:Enter");
}

TEST_F(Events, MasksLimitHitsToTheirRect) {
    Target("Back", {0, 0, 200, 100});
    SceneObject* clip = Element("Clip", {0, 0, 50, 50});
    clip->AddComponent<RectMask2D>();
    Target("Wide", {0, 0, 150, 50}, clip);
    // Wide spans x from 0 to 150, but the clip ends at 50, so x = 100 falls through to Back.
    Tap({100, 25});  // on Wide, outside its clip
    EXPECT_EQ(calls.front(), "Back:Enter");
    calls.clear();
    Tap({25, 25});
    EXPECT_EQ(calls.front(), "Wide:Enter");
    calls.clear();

    SceneObject* masked = Element("Masked", {100, 50, 50, 50});
    // The mask's own image takes no hits, so it can't stand in for Spill in the second tap. It
    // still bounds its children although it is no target itself.
    masked->AddComponent<Image>()->raycastTarget = false;
    masked->AddComponent<Mask>();
    Target("Spill", {100, 0, 100, 100}, masked);
    // Spill covers (180, 20), but the mask covers only x 100 to 150 and y 50 to 100. The later tap
    // at (120, 70) lies inside both.
    Tap({180, 20});
    EXPECT_EQ(calls.front(), "Back:Enter");
    calls.clear();
    Tap({120, 70});
    EXPECT_EQ(calls.front(), "Spill:Enter");
}

TEST_F(Events, SortingOrderPutsAnotherOverlayCanvasInFront) {
    Target("Low", {0, 0, 100, 100});
    SceneObject* second = SceneObject::Create("Second");
    Canvas* c2 = second->AddComponent<Canvas>();
    // The second canvas brings its own raycaster. Hits from both canvases end up in one order, and
    // sortingOrder decides between them.
    second->AddComponent<GraphicRaycaster>();
    Target("High", {0, 0, 100, 100}, second);
    c2->sortingOrder = 5;
    Tap({50, 50});
    EXPECT_EQ(calls.front(), "High:Enter");
    calls.clear();
    // The order is changed between taps without rebuilding anything, so the next tap must use the
    // new value.
    c2->sortingOrder = -5;
    Tap({50, 50});
    EXPECT_EQ(calls.front(), "Low:Enter");
}

TEST_F(Events, EventsBubbleToTheNearestHandlerOfEachKind) {
    SceneObject* row = Element("Row", {0, 0, 100, 100});
    // This component handles clicks only, so the Down and Up of the tap leave no entry.
    auto* clicker = row->AddComponent<uitest::ClickOnly>();
    clicker->log = &calls;
    SceneObject* icon = Element("Icon", {10, 10, 20, 20}, row);
    icon->AddComponent<Image>();  // a target without handlers
    Tap({15, 15});
    EXPECT_THAT(calls, ElementsAre("Row:Click"));

    // enter and exit reach every object from the target up, once each
    calls.clear();
    Recorder* rowRec = row->AddComponent<Recorder>();
    rowRec->log = &calls;
    // Child rects are given in canvas coordinates, not relative to the parent: Badge spans 12 to
    // 17, so x = 15 hits it and x = 19 misses.
    Target("Badge", {12, 12, 5, 5}, icon);
    Down({15, 15});
    // Enter goes to both recorders on the path, while Down and InitDrag stop at Badge, the nearest
    // handler. Icon has no handler and is passed over.
    EXPECT_THAT(calls, ElementsAre("Badge:Enter", "Row:Enter", "Badge:Down", "Badge:InitDrag"));
    calls.clear();
    // The move is 4 px, below the 10 px threshold, so no drag starts and the press stays with
    // Badge.
    Move({19, 15});  // off the badge, still over the icon and the row
    EXPECT_THAT(calls, ElementsAre("Badge:Exit"));
    calls.clear();
    Up({19, 15});  // released elsewhere: no click on the badge; the row's click handler is not the pressed one
    EXPECT_THAT(calls, ElementsAre("Badge:Up", "Row:Exit"));
}

TEST_F(Events, DragReportsBeginDragsAndEndWithDeltasAfterTheThreshold) {
    Recorder* knob = Target("Knob", {0, 0, 200, 100});
    Down({50, 50});
    Move({55, 50});  // 5 px: below the 10 px threshold
    EXPECT_THAT(calls, ElementsAre("Knob:Enter", "Knob:Down", "Knob:InitDrag"));
    calls.clear();
    Move({62, 50});  // 12 px from the press
    Move({70, 55});
    Up({70, 55});
    // the drag stayed on the pressed object, so the release over it still clicks
    EXPECT_THAT(calls, ElementsAre("Knob:BeginDrag", "Knob:Drag", "Knob:Drag", "Knob:Up", "Knob:Click",
                                   "Knob:EndDrag", "Knob:Exit"));
    // begin and the first drag share the frame that crossed the threshold
    const PointerEventData& begin = knob->data[3];
    // The delta counts from the previous pointer position, not from the press: 62 - 55 = 7,
    // although the pointer is 12 px from where it went down.
    EXPECT_EQ(begin.delta, Vector2(7, 0));
    EXPECT_EQ(begin.pressPosition, Vector2(50, 50));
    EXPECT_EQ(knob->data[4].delta, Vector2(7, 0));
    // From (62, 50) to (70, 55).
    EXPECT_EQ(knob->data[5].delta, Vector2(8, 5));
    EXPECT_EQ(knob->data[5].position, Vector2(70, 55));
    EXPECT_TRUE(knob->data[5].dragging);
}

TEST_F(Events, ThresholdCanBeSwitchedOffAndChanged) {
    Recorder* knob = Target("Knob", {0, 0, 200, 100});
    knob->clearThreshold = true;
    // With the flag set on the handler, a move of a single pixel already drags.
    Down({50, 50});
    Move({51, 50});
    EXPECT_EQ(calls.back(), "Knob:Drag");
    // The first press must end before the threshold is changed, so that the second Down starts a
    // new gesture.
    Up({51, 50});

    calls.clear();
    knob->clearThreshold = false;
    eventSystem->pixelDragThreshold = 30;
    Down({50, 50});
    // 25 px is short of the new threshold of 30. The next move brings the distance to exactly 30,
    // which counts as crossing it.
    Move({75, 50});
    EXPECT_EQ(calls.back(), "Knob:InitDrag");
    Move({80, 50});
    EXPECT_EQ(calls.back(), "Knob:Drag");
    Up({80, 50});
}

TEST_F(Events, DragStartedOnAChildGoesToTheDragHandlerAboveAndReleasesThePress) {
    SceneObject* list = Element("List", {0, 0, 200, 100});
    // The list has no graphic of its own, so the pointer reaches it only by way of Item.
    Recorder* listRec = list->AddComponent<Recorder>();
    listRec->log = &calls;
    SceneObject* item = Element("Item", {0, 0, 100, 50}, list);
    item->AddComponent<Image>();
    // Item handles the press but not the drag. That makes the pressed object and the drag target
    // two different objects, the condition for taking the press away.
    item->AddComponent<uitest::PressOnly>()->log = &calls;
    Down({20, 20});
    Move({20, 40});
    Up({20, 40});
    // the item lost its press when the list took the drag, so it never clicks
    EXPECT_THAT(calls, ElementsAre("List:Enter", "Item:Down", "List:InitDrag", "List:BeginDrag", "Item:Up",
                                   "List:Drag", "List:Drop", "List:EndDrag", "List:Exit"));
}

TEST_F(Events, DropGoesToTheObjectUnderTheReleasedDrag) {
    Recorder* bin = Target("Bin", {100, 0, 100, 100});
    (void)bin;
    Target("Card", {0, 0, 50, 50});
    Down({20, 20});
    // At x = 60 the pointer has left Card, which ends at 50, and has not reached Bin at 100. Card
    // therefore gets its Exit before the drag begins, and Bin its Enter only with the next move.
    Move({60, 20});
    Move({150, 50});
    Up({150, 50});
    // Card gets Up but no Click, since the release is over another object. Drop arrives before
    // EndDrag, so the drop handler runs while the drag is still open.
    EXPECT_THAT(calls, ElementsAre("Card:Enter", "Card:Down", "Card:InitDrag", "Card:Exit", "Card:BeginDrag",
                                   "Card:Drag", "Bin:Enter", "Card:Drag", "Card:Up", "Bin:Drop", "Card:EndDrag",
                                   "Bin:Exit"));
}

TEST_F(Events, QuickTapsOnTheSameObjectCountClicks) {
    Recorder* b = Target("B", {0, 0, 100, 100});
    Tap({10, 10});
    Tap({10, 10});
    std::vector<int> counts;
    for (const PointerEventData& e : b->data) counts.push_back(e.clickCount);
    // The last entry is the Exit of the second tap, which still carries that tap's count.
    EXPECT_EQ(counts.back(), 2);
    Step(30);  // half a second later
    Tap({10, 10});
    EXPECT_EQ(b->data.back().clickCount, 1);
}

TEST_F(Events, DestroyingTheTargetInsideAHandlerIsSafe) {
    Recorder* b = Target("B", {0, 0, 100, 100});
    struct Killer : Behaviour, IPointerDownHandler {
        // The object goes away at once, while its own press is still being dispatched, so the
        // event system is left with a pressed target that no longer exists.
        void OnPointerDown(PointerEventData&) override { DestroyImmediate(GetObject()); }
    };
    b->GetObject()->AddComponent<Killer>();
    Down({10, 10});
    // A 40 px move would start a drag on the pressed object, and the Up would then release it.
    // Both have to cope with the target being gone.
    Move({50, 10});
    Up({50, 10});
    EXPECT_EQ(SceneObject::Find("Canvas/B"), nullptr);
}

TEST_F(Events, ExecuteHierarchyForwardsToTheNearestHandler) {
    SceneObject* scroll = Element("Scroll", {0, 0, 100, 100});
    Recorder* rec = scroll->AddComponent<Recorder>();
    rec->log = &calls;
    SceneObject* item = Element("Item", {0, 0, 10, 10}, scroll);
    // The event is built by hand, with no pointer behind it, as code that forwards a drag would
    // do.
    PointerEventData e(eventSystem);
    e.delta = {3, 4};
    // Item has no handler, so the search goes up to Scroll. The return value is the object that
    // handled the event, not the one the search began at.
    SceneObject* got = ExecuteEvents::ExecuteHierarchy(item, e, ExecuteEvents::Drag);
    EXPECT_EQ(got, scroll);
    EXPECT_THAT(calls, ElementsAre("Scroll:Drag"));
    EXPECT_EQ(rec->data.back().delta, Vector2(3, 4));
    // This runs the same search for another handler type without sending an event.
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IDropHandler>(item), scroll);
    // A disabled handler counts as none, and the search then ends with null.
    rec->SetEnabled(false);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(item, e, ExecuteEvents::Drag), nullptr);
}

TEST_F(Events, PressOutsideTheSelectionDeselects) {
    struct Selectee : Behaviour, ISelectHandler, IDeselectHandler, IPointerDownHandler {
        std::vector<std::string>* log = nullptr;
        void OnSelect(BaseEventData&) override { log->push_back("Select"); }
        void OnDeselect(BaseEventData&) override { log->push_back("Deselect"); }
        // Selection is the handler's own doing here: pressing Field selects it because this method
        // asks for it.
        void OnPointerDown(PointerEventData& e) override { e.GetEventSystem()->SetSelectedGameObject(GetObject(), e); }
    };
    SceneObject* field = Element("Field", {0, 0, 50, 50});
    field->AddComponent<Image>();
    field->AddComponent<Selectee>()->log = &calls;
    Target("Other", {100, 0, 50, 50});
    Tap({10, 10});
    EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), field);
    // Nothing on Other asks to be selected, so the press leaves the selection empty instead of
    // moving it.
    Tap({110, 10});
    EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(calls.front(), "Select");
    // Other's Recorder writes to the same list, so Deselect is searched for rather than expected
    // at a fixed place.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Deselect"), calls.end());
}

TEST_F(Events, DisablingTheEventSystemInsideAHandlerEndsThePressSafely) {
    Target("B", {0, 0, 100, 100});
    struct Stopper : Behaviour, IPointerDownHandler {
        EventSystem* es = nullptr;
        // Switches the event system off from within the press it is dispatching.
        void OnPointerDown(PointerEventData&) override { es->SetEnabled(false); }
    };
    SceneObject* b = SceneObject::Find("Canvas/B");
    b->AddComponent<Stopper>()->es = eventSystem;
    Down({10, 10});
    // InitDrag still arrives, then the open press is closed with Up and Exit. There is no Click,
    // because the finger was never lifted.
    EXPECT_THAT(calls, ElementsAre("B:Enter", "B:Down", "B:InitDrag", "B:Up", "B:Exit"));
    calls.clear();
    Move({50, 10});
    Up({50, 10});
    EXPECT_TRUE(calls.empty());
    // No state may remain for pointer 0, or a later press could pick up the old one.
    EXPECT_EQ(eventSystem->GetPointerData(0), nullptr);
}
