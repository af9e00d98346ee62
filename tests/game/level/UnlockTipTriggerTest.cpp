// Unlock triggers, the paged tip and the ordered word clicks.

#include "StripFixture.h"

#include "game/data/ConfigManager.h"
#include "game/data/CSV.h"
#include "game/level/ClickOrderWordTrigger.h"
#include "game/level/EnergyTrigger.h"
#include "game/tween/TweenPosition.h"
#include "game/level/TipTrigger.h"
#include "game/level/UnlockTrigger.h"
#include "game/level/scripting/UnlockPassAllGameTrigger.h"
#include "game/tween/TweenScale.h"
#include "game/ui/TipTextUI.h"

#include "engine/ui/WorldRichText.h"

using namespace striptest;

namespace {

// Adds nothing to TriggerObject, so the tests can point a trigger at it and read the result
// through IsTurnOn.
class Lamp : public TriggerObject {};

} // namespace

// Covers both moments at which the trigger can fire: at its start, when the game is unlocked
// already, and later, when the unlock event arrives.
TEST_F(StripTest, UnlockTriggerFiresOnce) {
    UserData::UnlockGame((GameId)1);
    eng::SceneObject* o = eng::SceneObject::Create("unlock");
    auto* lamp = o->AddComponent<Lamp>();
    // Lets the lamp light more than once, so that when it stays dark after the second unlock, this
    // shows the latch of the trigger and not one of the lamp.
    lamp->multiTurnOn = true;
    auto* u = o->AddComponent<UnlockTrigger>();
    u->lockGameID = (GameId)1;
    // The null entry is reported and skipped, while the lamp in the same list still lights.
    u->triggerObjects = {lamp, nullptr};
    Step(1);  // already unlocked: fires at its start
    EXPECT_TRUE(u->haveTurnOn);
    EXPECT_TRUE(lamp->IsTurnOn());
    EXPECT_EQ(log.CountContaining("UnlockTrigger on \"unlock\": an entry of triggerObjects is empty"), 1);
    lamp->TurnOff();
    UserData::UnlockGame((GameId)1);
    EXPECT_FALSE(lamp->IsTurnOn());  // latched

    auto* later = eng::SceneObject::Create("later")->AddComponent<UnlockTrigger>();
    auto* lamp2 = later->GetObject()->AddComponent<Lamp>();
    // The fields are set before the first Step because the start check reads them there. Game 2 is
    // still locked at that point, so the lamp has to stay dark.
    later->lockGameID = (GameId)2;
    later->triggerObjects = {lamp2};
    Step(1);
    EXPECT_FALSE(lamp2->IsTurnOn());
    UserData::UnlockGame((GameId)2);  // the unlock event
    EXPECT_TRUE(lamp2->IsTurnOn());

    // Needs no Step: turning it on sets the pass flag and unlocks the named level within the call.
    auto* pass = o->AddComponent<UnlockPassAllGameTrigger>();
    pass->unlockLevel.defaultLevel = "B2";
    pass->TurnOn();
    EXPECT_TRUE(UserData::IsPassGame());
    EXPECT_TRUE(UserData::LevelIsUnLock("B2"));
}

// Each click lights the next word and darkens the one before. After the last word comes one click
// with everything dark, so three words make a cycle of four clicks.
TEST_F(StripTest, ClickOrderLightsWordsInTurn) {
    eng::SceneObject* o = eng::SceneObject::Create("words");
    std::vector<Lamp*> lamps;
    auto* c = o->AddComponent<ClickOrderWordTrigger>();
    for (int i = 0; i < 3; ++i) {
        lamps.push_back(o->AddComponent<Lamp>());
        c->triggers.push_back(lamps.back());
    }
    int finished = 0;
    // Counts the finish callbacks. The list runs on the first all-dark click only and stays silent
    // when later rounds end.
    EventDelegate::Add(c->onFisrtFinishAllHandles, EventDelegate::Callback([&] { ++finished; }));
    auto lit = [&] {
        std::string s;
        for (Lamp* l : lamps) s += l->IsTurnOn() ? '1' : '0';
        return s;
    };
    // Entry i lights word i % 4, and none when that is 3. Eight clicks cover two rounds, so the
    // wrap back to the first word is checked too.
    const char* expect[] = {"100", "010", "001", "000", "100", "010", "001", "000"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        c->OnClick();
        EXPECT_EQ(lit(), expect[i]);
        // Index 3 is the fourth click, the first dark one. Index 7 ends the second round and must
        // leave the count at 1.
        EXPECT_EQ(finished, i >= 3 ? 1 : 0);
    }
    // This ninth click lights the first word. Without the reset by the language update the next
    // click would give "010" instead of "100".
    c->OnClick();
    c->OnUpdateLanguage({});  // a re-split starts at the first word again
    c->OnClick();
    EXPECT_EQ(lit(), "100");

    // With a single word the cycle is two clicks long: the first lights it, the second darkens it
    // and runs the finish list.
    auto* one = o->AddComponent<ClickOrderWordTrigger>();
    auto* single = o->AddComponent<Lamp>();
    one->triggers = {single};
    int oneDone = 0;
    EventDelegate::Add(one->onFisrtFinishAllHandles, EventDelegate::Callback([&] { ++oneDone; }));
    one->OnClick();
    EXPECT_TRUE(single->IsTurnOn());
    one->OnClick();
    EXPECT_FALSE(single->IsTurnOn());
    EXPECT_EQ(oneDone, 1);

    auto* sounds = o->AddComponent<ClickOrderWordTrigger>();
    sounds->audios = {(AudioId)1, (AudioId)2};
    std::vector<int> heard;
    for (int i = 0; i < 4; ++i) {
        // Read before the click, so the values show where each click starts: the counter wraps
        // after the two sounds and gives 0, 1, 0, 1.
        heard.push_back(sounds->audioCount);
        sounds->OnClick();  // no triggers: logged once, the sound still plays
    }
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(log.CountContaining("ClickOrderWordTrigger on \"words\": no triggers"), 1);
}

// Builds a working tip box by hand, with a small dialog table whose ids are the TipID values the
// tests ask for.
class TipTriggerTest : public StripTest {
protected:
    void SetUp() override {
        StripTest::SetUp();
        // The configuration is static and outlives a test, so it is cleared here and again in
        // TearDown. Otherwise the dialogs below would leak into other tests.
        ConfigManager::ResetForTests();
        ConfigManager::InitDialogCfg(CSV("id,dialog\n2001,One\n2002,Two\n2003,Three\n6101,Other\n"));
        eng::SceneObject* box = eng::SceneObject::Create("TipBox");
        eng::SceneObject* bubble = eng::SceneObject::Create("Bubble", box);
        auto* label = eng::SceneObject::Create("Text", bubble)->AddComponent<eng::WorldRichText>();
        // The box stays inactive while its parts are wired, so that TipTextUI does not wake before
        // target, tipText and playTween are set.
        box->SetActive(false);
        auto* group = box->AddComponent<VeskPlayTween>();
        group->tweenTarget = bubble;
        tip = box->AddComponent<TipTextUI>();
        tip->target = bubble;
        tip->tipText = label;
        tip->playTween = group;
        box->SetActive(true);
        // One frame lets the components run their start before a test shows a tip.
        Step(1);
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        StripTest::TearDown();
    }
    TipTextUI* tip = nullptr;
};

// Each TurnOn shows the next page. The start list runs with page 1, and the two finish lists run
// when the last page shows.
TEST_F(TipTriggerTest, PagesThroughTheTips) {
    auto* t = eng::SceneObject::Create("tips")->AddComponent<TipTrigger>();
    t->multiTurnOn = true;
    // Without auto close there is no countdown, so a turn-on after the last page starts over. The
    // next test covers the other case, where it closes the tip.
    t->autoClose = false;
    t->tips = {(TipID)2001, (TipID)2002, (TipID)2003};
    t->showPoint = eng::SceneObject::Create("point")->GetTransform();
    std::vector<std::string> heard;
    EventDelegate::Add(t->showedStartHandles, EventDelegate::Callback([&] { heard.push_back("start"); }));
    EventDelegate::Add(t->showedAllHandles, EventDelegate::Callback([&] { heard.push_back("all"); }));
    EventDelegate::Add(t->firstShowedAllHandles, EventDelegate::Callback([&] { heard.push_back("first"); }));
    for (int page : {2001, 2002, 2003}) {
        t->TurnOn();
        EXPECT_EQ(tip->GetCurDisplayTipID(), (TipID)page);
    }
    // Three turn-ons give one call of each list, and the first-time list runs before the general
    // one.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "first", "all"}));
    t->TurnOn();  // no countdown runs: starts again at page 1
    EXPECT_EQ(tip->GetCurDisplayTipID(), (TipID)2001);

    // Page 1 was showing, so page 2 would come next. Because the box now holds a tip that is not
    // the trigger's own, the trigger begins again at page 1.
    tip->ShowTipWithoutAutoClose((TipID)6101, nullptr);  // another tip took the box
    t->TurnOn();
    EXPECT_EQ(tip->GetCurDisplayTipID(), (TipID)2001);
    ConfigManager::On_LanguageChanged.Raise();  // the tip turns its page in the new language
    EXPECT_EQ(tip->GetCurDisplayTipID(), (TipID)2002);

    auto* empty = eng::SceneObject::Create("empty")->AddComponent<TipTrigger>();
    empty->TurnOn();
    EXPECT_EQ(log.CountContaining("TipTrigger on \"empty\": no tips"), 1);
}

// Leaves autoClose at its default and uses a single tip, so the first TurnOn already shows the
// last page.
TEST_F(TipTriggerTest, AnAutoClosingBoxClosesAfterTheLastPage) {
    auto* t = eng::SceneObject::Create("tips")->AddComponent<TipTrigger>();
    t->multiTurnOn = true;
    t->tips = {(TipID)2001};
    t->TurnOn();
    EXPECT_TRUE(tip->IsShowTip());
    t->TurnOn();  // the countdown runs: the pages are done, the tip closes
    EXPECT_FALSE(tip->IsShowTip());
}

// A tap opens a short filling window, and outside it the gauge tween runs backwards. Once the
// gauge reaches endPos the trigger latches isArrive, switches the click area off and later turns
// the finish trigger on.
TEST_F(StripTest, EnergyGaugeFillsWhileTappedAndDrainsOtherwise) {
    eng::SceneObject* o = eng::SceneObject::Create("energy");
    eng::SceneObject* gauge = eng::SceneObject::Create("gauge", o);
    auto* tw = gauge->AddComponent<TweenPosition>();
    tw->to = {0, 1, 0};
    tw->duration = 1;
    // The tween must not run by itself at the start. The play group is what moves the gauge.
    tw->SetEnabled(false);
    auto* group = o->AddComponent<VeskPlayTween>();
    group->tweenTarget = gauge;
    auto* area = o->AddComponent<eng::BoxCollider2D>();
    auto* done = o->AddComponent<Lamp>();
    auto* e = o->AddComponent<EnergyTrigger>();
    e->multiTurnOn = true;
    e->endPos = {0, 1, 0};
    e->energyFill = gauge->GetTransform();
    e->energyFillEffect = group;
    e->clickArea = area;
    e->finishTrigger = done;
    Step(1);
    e->TurnOn();  // one tap: 0.3 s of filling, then the gauge drains
    // At 60 frames a second 0.3 s is 18 frames, so 24 frames outlast the window and the tween is
    // already on its way back.
    Step(24);
    EXPECT_FALSE(e->canFill);
    EXPECT_EQ(tw->direction(), VeskTweener::Direction::Reverse);
    // Long enough to drain whatever the single tap filled, so the tapping below starts from an
    // empty gauge.
    Step(60);
    EXPECT_NEAR(gauge->GetTransform()->LocalPosition().y, 0.0f, 1e-4);
    // A tap every 12 frames comes before the 18 frames of the window are over, so the filling is
    // not interrupted. The limit of 12 taps keeps the loop from running forever if the gauge does
    // not arrive.
    for (int i = 0; i < 12 && !e->isArrive; ++i) {
        e->TurnOn();
        Step(12);
    }
    EXPECT_TRUE(e->isArrive);
    EXPECT_FALSE(area->IsEnabled());
    // The lamp is checked 31 frames after the arrival, so any wait before the finish trigger fires
    // has to fit into that time.
    Step(31);
    EXPECT_TRUE(done->IsTurnOn());
    e->TurnOn();  // arrived: taps do nothing
    EXPECT_FALSE(e->canFill);
}
