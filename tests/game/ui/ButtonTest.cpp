// The framework's buttons on a world box (a 2D collider hit through the camera's
// raycaster): states, the enable switch, effects, fake presses and labels.

#include "tests/game/input/InputFixture.h"

#include "game/ui/ButtonLabel.h"
#include "game/ui/VeskButtonOffset.h"
#include "game/ui/VeskButtonScale.h"
#include "game/ui/VeskUIAdvanceButton.h"
#include "game/ui/VeskUIButton.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasText.h"

using namespace eng;
using State = BaseVeskUIButton::State;

namespace {

// Tests read the button through its faces and through two counters, fed by its click and
// press-down lists.
class Buttons : public inputtest::InputTest {
protected:
    // A four-face button at the origin, its clicks counted.
    VeskUIAdvanceButton* FaceButton() {
        SceneObject* o = Box("Button", {0, 0, 0});
        // The emptiness of this list decides below which face starts active, so leftovers from an
        // earlier button would leave the new one with no face shown.
        faces.clear();
        for (const char* n : {"Normal", "Hover", "Press", "Disable"}) {
            SceneObject* f = SceneObject::Create(n);
            f->GetTransform()->SetParent(o->GetTransform(), false);
            f->SetActive(faces.empty());  // as a designer leaves them: the normal face shown
            faces.push_back(f);
        }
        auto* b = o->AddComponent<VeskUIAdvanceButton>();
        b->normalObject = faces[0];
        b->hoverObject = faces[1];
        b->pressObject = faces[2];
        b->disableObject = faces[3];
        EventDelegate::Add(b->onClick, [this] { ++clicks; });
        EventDelegate::Add(b->onPressDown, [this] { ++downs; });
        // The button was added before its faces were assigned. Switching it off and on runs its
        // enabling again, now with the faces in place.
        b->SetEnabled(false);
        b->SetEnabled(true);
        return b;
    }
    // Joins the names of all active faces with a plus sign. Two faces shown at once read as
    // "Normal+Press" and none as an empty string, so comparing with a single name also proves that
    // the others are hidden.
    std::string Shown() const {
        std::string s;
        for (SceneObject* f : faces)
            if (f->ActiveSelf()) s += (s.empty() ? "" : "+") + f->GetName();
        return s;
    }
    std::vector<SceneObject*> faces;
    int clicks = 0, downs = 0;
};

} // namespace

TEST_F(Buttons, TheShownStateFollowsThePointerWithDisabledOverPressedOverHover) {
    auto* b = FaceButton();
    EXPECT_EQ(Shown(), "Normal");
    Down(Screen({0, 0}));
    EXPECT_EQ(Shown(), "Press");
    // Hover and Pressed are held together; only the face is chosen by rank. Adding Disabled covers
    // both without clearing them.
    EXPECT_TRUE(b->HasState(State::Hover));
    EXPECT_TRUE(b->HasState(State::Pressed));
    b->AddState(State::Disabled, true);
    EXPECT_EQ(Shown(), "Disable");
    b->RemoveState(State::Disabled, true);
    Up(Screen({0, 0}));
    EXPECT_EQ(Shown(), "Normal");  // released and left in the same frame
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    // Normal sits on bit 31 (position 0 wraps), the others on bits 0..2
    b->ChangeState(State::Normal, true);
    EXPECT_EQ((uint32_t)b->buttonState, 1u << 31);
    // ChangeState replaces the whole set instead of adding to it: bit 31 is gone and only bit 2,
    // the value 4, is left.
    b->ChangeState(State::Disabled, true);
    EXPECT_EQ(b->buttonState, 1 << 2);
}

TEST_F(Buttons, TheEnableSwitchIsTheCollider) {
    auto* b = FaceButton();
    auto* coll = b->GetObject()->GetComponent<BoxCollider2D>();
    b->isEnabled(false);
    EXPECT_FALSE(coll->IsEnabled());
    EXPECT_EQ(Shown(), "Disable");
    // A disabled collider already keeps the pointer away, so the handlers are called directly here
    // to show that the button itself refuses them too.
    b->OnPress(true);
    b->OnPointerClick(*std::make_unique<PointerEventData>());
    EXPECT_EQ(Shown(), "Disable");
    EXPECT_EQ(clicks + downs, 0);
    b->isEnabled(true);
    EXPECT_TRUE(coll->IsEnabled());
    EXPECT_EQ(Shown(), "Normal");
    // without a collider a button is never usable
    eng::DestroyImmediate(coll);
    EXPECT_FALSE(b->isEnabled());
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, OnlyThePrimaryButtonCountsAndAClickInsideAnothersListIsIgnored) {
    auto* a = FaceButton();
    PointerEventData middle;
    middle.button = InputButton::Middle;
    a->OnPointerDown(middle);
    middle.button = InputButton::Right;
    a->OnPointerClick(middle);
    EXPECT_EQ(clicks + downs, 0);
    EXPECT_EQ(Shown(), "Normal");

    auto* other = BoxWith<VeskUIButton>("Other", {5, 0, 0});
    int otherClicks = 0;
    EventDelegate::Add(other->onClick, [&] { ++otherClicks; });
    // While the first button's list runs, the click passed on to the other button is dropped, so
    // its counter stays at 0. The current button is cleared once the list is done, and a later tap
    // on the other one counts.
    EventDelegate::Add(a->onClick, [&] {
        PointerEventData e;
        other->OnPointerClick(e);
    });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(BaseVeskUIButton::current.Get(), nullptr);
    Tap(Screen({5, 0}));
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(Buttons, EffectsTweenFromTheirFirstRestValue) {
    auto* b = FaceButton();
    Transform* t = b->GetTransform();
    t->SetLocalScale({2, 2, 2});
    auto* offset = b->GetObject()->AddComponent<VeskButtonOffset>();
    offset->hover = {0, 1, 0};
    auto* scale = b->GetObject()->AddComponent<VeskButtonScale>();
    b->buttonEffects = {offset, scale};
    Step();
    b->OnHover(true);
    Step(20);
    // The rest scale is 2, and a factor applied to it would give 2.2.
    EXPECT_NEAR(t->LocalScale().x, 1.1f, 1e-4f);  // the value itself, whatever the rest scale
    b->OnPress(true);
    Step(20);
    EXPECT_NEAR(t->LocalScale().x, 1.05f, 1e-4f);
    // Only the hover offset was set above, so the pressed move of 2 along x is the component's
    // default.
    EXPECT_NEAR(t->LocalPosition().x, 2, 1e-4f);
    b->OnPress(false);  // released while hovering: to the hover values, not to rest
    Step(20);
    EXPECT_NEAR(t->LocalPosition().y, 1, 1e-4f);
    EXPECT_NEAR(t->LocalScale().x, 1.1f, 1e-4f);
    b->OnHover(false);
    Step(20);
    EXPECT_NEAR(t->LocalPosition().y, 0, 1e-4f);
    // The effects return to the values held before the first hover, not to where a later tween
    // began, so several state changes in a row do not shift the rest scale of 2.
    EXPECT_NEAR(t->LocalScale().x, 2, 1e-4f);
    // a disabled effect puts its target back at rest
    b->OnPress(true);
    Step(3);
    // No Step follows: the scale is put back at once, not by a tween.
    scale->SetEnabled(false);
    EXPECT_NEAR(t->LocalScale().x, 2, 1e-4f);
}

TEST_F(Buttons, TwoFakePressesMakeOneThatEndsAQuarterSecondAfterTheSecond) {
    auto* b = FaceButton();
    b->FakeDown();
    EXPECT_EQ(Shown(), "Press");
    Step(6);
    b->FakeDown();
    // A quarter second is 15 frames. The first press alone would end at frame 15 and the second,
    // made at frame 6, ends at 21. At frame 18 the button must still be pressed, and at 22
    // released. Neither fake press reaches the click or press-down lists.
    Step(12);
    EXPECT_EQ(Shown(), "Press");
    Step(4);
    EXPECT_EQ(Shown(), "Normal");
    EXPECT_EQ(clicks + downs, 0);
}

TEST_F(Buttons, ASpriteButtonSwapsItsRenderersSprite) {
    auto* b = BoxWith<VeskUIButton>("S", {0, 0, 0});
    auto* r = b->GetObject()->AddComponent<SpriteRenderer>();
    b->spRender = r;
    auto normal = std::make_shared<Sprite>(), pressed = std::make_shared<Sprite>();
    b->normalSprite = normal;
    b->pressedSprite = pressed;
    b->ChangeState(State::Hover, true);  // no hover sprite: the normal one
    EXPECT_EQ(r->sprite, normal);
    b->ChangeState(State::Pressed, true);
    EXPECT_EQ(r->sprite, pressed);
    // Unlike hover, a missing disabled sprite does not fall back to the normal one. The pressed
    // sprite was showing just before, so the null proves that it was taken off.
    b->ChangeState(State::Disabled, true);  // none set: cleared
    EXPECT_EQ(r->sprite, nullptr);
}

TEST_F(Buttons, ALabelWithTheDefaultColoursStaysWhite) {
    SceneObject* o = SceneObject::Create("Label");
    auto* text = o->AddComponent<CanvasText>();
    auto* label = o->AddComponent<ButtonLabel>();
    label->text = text;
    // The argument true selects the disabled colour, which is white until it is set. Once it is
    // grey, true shows the grey and false goes back to white.
    label->UpdateLabelState(true);
    EXPECT_EQ(text->color, Color::White());
    label->disableColor = Color(0.5f, 0.5f, 0.5f, 1);
    label->UpdateLabelState(true);
    EXPECT_EQ(text->color, Color(0.5f, 0.5f, 0.5f, 1));
    label->UpdateLabelState(false);
    EXPECT_EQ(text->color, Color::White());
}

TEST_F(Buttons, AnOnClickNamingAnUnregisteredMethodLogsOnceAndDoesNothingElse) {
    auto* b = FaceButton();
    // Drops the fixture's counting entry, so the unknown name is the only thing the click can run.
    b->onClick.clear();
    b->onClick.emplace_back(b, "NoSuchMethod");
    // Cleared after the entry is made, so that only what the tap logs is counted. Errors and
    // warnings are added up, so the test accepts either kind but just one message.
    log.Clear();
    Tap(Screen({0, 0}));
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 1);
    EXPECT_EQ(Shown(), "Normal");
}
