// The sound, music and tween triggers.

#include "StripFixture.h"

#include "game/audio/AppMusic.h"
#include "game/level/scripting/AudioLoopTrigger.h"
#include "game/level/scripting/AudioTrigger.h"
#include "game/level/scripting/ChangeBGMTrigger.h"
#include "game/audio/StripViews.h"
#include "game/level/scripting/PlaySoundTrigger.h"
#include "game/level/scripting/PlayTweenTrigger.h"
#include "game/level/scripting/TweenReversTrigger.h"
#include "game/level/scripting/TweenTrigger.h"
#include "game/tween/TweenPosition.h"

#include <string>
#include <vector>

using namespace striptest;

namespace {
// Runs the sound, music and tween triggers on scene objects while the calls that would fade or
// change the music are caught and written into one list of strings. The fixture installs those
// calls before a test and takes them out after it. Their lambdas capture nothing, so the list and
// the playing id live at file level, and SetUp resets both. The tests turn triggers on and off,
// let frames pass at 60 to the second, then compare the list, the tween's state or the trigger's
// own fields.
std::vector<std::string> music;

// Answers the current panel index with whatever the test last put in cur; the -1 it starts with is
// near no panel.
class FakeStrip : public BaseObject, public StripControllerView {
public:
    int cur = -1;
    int GetCurItemIndex() override { return cur; }
    eng::Transform* GetCurItemCanSee() override { return nullptr; }
};

class FakePanel : public BaseObject, public StripPanelView {
public:
    int id = 0;
    int PanelId() const override { return id; }
};

AudioId playing = AudioId::None;
} // namespace

class SoundTweenTest : public StripTest {
protected:
    void SetUp() override {
        StripTest::SetUp();
        music.clear();
        playing = AudioId::None;
        AppMusic::Calls m;
        m.bgmId = [] { return playing; };
        // Logged in whole tenths of a second, so a fade of 1 second reads "stop 10".
        m.stopBgm = [](float d) { music.push_back("stop " + std::to_string((int)(d * 10))); };
        AppMusic::Install(m);
        // Starts from the calls StripTest has already installed, so its jump state answer stays in
        // place. TearDown needs no undo here, because StripTest puts back the set it saved before
        // either change.
        AppView::Calls calls = AppView::Installed();
        calls.changeBgm = [](int id) { music.push_back("change " + std::to_string(id)); };
        AppView::Install(calls);
    }
    void TearDown() override {
        AppMusic::Uninstall();
        StripTest::TearDown();
    }
};

TEST_F(SoundTweenTest, ChangeBgmFadesThenChanges) {
    auto* t = eng::SceneObject::Create("bgm")->AddComponent<ChangeBGMTrigger>();
    t->audioId = (AudioId)3;
    t->stopTime = 1;
    t->delayTime = 0.5f;
    t->TurnOn();
    EXPECT_EQ(music, (std::vector<std::string>{"stop 10"}));
    // The change is due after stopTime plus delayTime, 1 + 0.5 = 1.5 seconds or 90 frames: not
    // there at 88, there by 92.
    Step(88);
    EXPECT_EQ(music.size(), 1u);
    Step(4);
    EXPECT_EQ(music, (std::vector<std::string>{"stop 10", "change 3"}));

    music.clear();
    playing = (AudioId)3;  // already playing: no fade, the change is still scheduled
    t->TurnOff();
    music.clear();
    t->TurnOn();
    EXPECT_TRUE(music.empty());
    t->TurnOff();  // before the change: cancelled, and the music fades out
    // 120 frames are 2 seconds, past the 1.5 at which the change would have come, so its absence
    // shows the cancel.
    Step(120);
    EXPECT_EQ(music, (std::vector<std::string>{"stop 10"}));

    auto* muted = eng::SceneObject::Create("muted")->AddComponent<ChangeBGMTrigger>();
    muted->canPlay = false;
    music.clear();
    muted->TurnOn();
    Step(90);
    EXPECT_TRUE(music.empty());
}

TEST_F(SoundTweenTest, SoundsWithoutASoundSystemKeepNoSource) {
    eng::SceneObject* o = eng::SceneObject::Create("sound");
    auto* a = o->AddComponent<AudioTrigger>();
    a->audioId = (AudioId)1;
    a->TurnOn();
    EXPECT_FALSE(a->mAudioSource);
    a->TurnOff();
    auto* loop = o->AddComponent<AudioLoopTrigger>();
    loop->audioId = (AudioId)1;
    loop->playInterval = 0.5f;
    loop->TurnOn();
    // 70 frames are about 1.17 seconds, long enough for two intervals of 0.5.
    Step(70);  // a missing source counts as silent: replays are asked for, nothing breaks
    EXPECT_TRUE(loop->openLoop);
    loop->TurnOff();
    EXPECT_FALSE(loop->openLoop);
}

TEST_F(SoundTweenTest, TweenKindsPlayByTheirFlags) {
    // 'F' forward, 'B' backward, 'S' stopped (disabled)
    struct Case {
        const char* kind;
        bool offReverse, reverse;
        // The state expected right after TurnOn and right after TurnOff. With both flags set, for
        // example, the tween kind plays backward and then forward, while the group kind plays
        // backward both times.
        char on, off;
    };
    const Case cases[] = {
        {"tween", false, false, 'F', 'S'}, {"tween", true, false, 'F', 'B'},
        {"tween", false, true, 'S', 'S'},  {"tween", true, true, 'B', 'F'},
        {"revers", false, false, 'F', 'B'}, {"revers", false, true, 'B', 'F'},
        {"group", false, false, 'F', 'S'}, {"group", true, false, 'F', 'B'},
        {"group", false, true, 'S', 'F'},  {"group", true, true, 'B', 'B'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.offReverse ? " offReverse" : "") + (c.reverse ? " reverse" : ""));
        eng::SceneObject* o = eng::SceneObject::Create("tweened");
        auto* tw = o->AddComponent<TweenPosition>();
        tw->to = {10, 0, 0};
        tw->duration = 1;
        // Begins disabled, so that a tween found running after TurnOn was started by the trigger.
        tw->SetEnabled(false);
        TriggerObject* t = nullptr;
        if (std::string(c.kind) == "tween") {
            auto* k = o->AddComponent<TweenTrigger>();
            k->tweeners = {tw};
            k->isturnOffReverse = c.offReverse;
            k->isReverse = c.reverse;
            t = k;
        } else if (std::string(c.kind) == "revers") {
            auto* k = o->AddComponent<TweenReversTrigger>();
            k->tweeners = {tw};
            k->isReverse = c.reverse;
            t = k;
        } else {
            // The group is given no target; the tween it plays is the one on its own object.
            auto* g = o->AddComponent<VeskPlayTween>();
            auto* k = o->AddComponent<PlayTweenTrigger>();
            k->playTweens = {g};
            k->isturnOffReverse = c.offReverse;
            k->isReverse = c.reverse;
            t = k;
        }
        Step(1);
        auto state = [&] {
            // Enabled is asked first: by direction alone a stopped tween would be reported as
            // forward or backward.
            if (!tw->IsEnabled()) return 'S';
            return tw->direction() == VeskTweener::Direction::Forward ? 'F' : 'B';
        };
        t->TurnOn();
        EXPECT_EQ(state(), c.on);
        // 0.2 seconds into a tween of 1 second, so a stop seen after TurnOff comes from the
        // trigger and not from the tween reaching its end.
        Step(12);
        t->TurnOff();
        EXPECT_EQ(state(), c.off);
        eng::Destroy(o);
        Step(1);
    }
}

TEST_F(SoundTweenTest, PlaySoundOnlyNearItsPanel) {
    auto* panel = eng::SceneObject::Create("[Streamer]Item (7)")->AddComponent<FakePanel>();
    panel->id = 7;
    auto* t = eng::SceneObject::Create("sound")->AddComponent<PlaySoundTrigger>();
    t->audioID = (AudioId)1;
    EXPECT_TRUE(t->IsInCurItem());  // no panel: anywhere
    t->mustPlayInStreamer = panel;
    t->TurnOn();  // no streamed controller (a classic level): not played, logged once, still on
    // Asked again so that the count of 1 below shows the message is not repeated.
    t->IsInCurItem();
    EXPECT_TRUE(t->IsTurnOn());
    EXPECT_EQ(log.CountContaining("PlaySoundTrigger on \"sound\": mustPlayInStreamer needs the streamed controller"), 1);
    // The controller appears only now, under its tag, and the same trigger has to find it: the
    // earlier failed search must not be kept as final.
    eng::SceneObject* dm = eng::SceneObject::Create("DragManager");
    dm->SetTag("DragManager");
    auto* strip = dm->AddComponent<FakeStrip>();
    // Near means at most one panel away: for panel 7 the indexes 6, 7 and 8 pass, 5 and 9 are two
    // away and fail, and so does -1.
    for (const auto& [cur, near] : std::vector<std::pair<int, bool>>{{6, true}, {8, true}, {7, true}, {5, false}, {9, false}, {-1, false}}) {
        SCOPED_TRACE(cur);
        strip->cur = cur;
        EXPECT_EQ(t->IsInCurItem(), near);
    }
    t->TurnOff();  // nothing was played: stops every source of the sound (none here)
    t->ForceCancelTurnOn();
    strip->cur = 7;
    t->TurnOn();
    EXPECT_FALSE(t->curAudio);
}
