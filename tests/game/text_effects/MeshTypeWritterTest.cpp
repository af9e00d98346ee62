// The typewriter on the virtual clock: when each character shows, the finish,
// the panel pass and the language change.

#include "game/text_effects/MeshTypeWritter.h"
#include "tests/game/text_effects/LevelFake.h"
#include "tests/game/text_effects/WordFixture.h"

#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"

#include <vector>

using namespace eng;

namespace {

class MeshTypeWritterTest : public gktest::WordTest {
protected:
    // A writer over a 3D text mesh holding text, captured after one frame.
    MeshTypeWritter* MakeWriter(const std::string& text, bool canPass = true) {
        SceneObject* panel = SceneObject::Create("Panel");
        // The id starts at 0, which equals the fake level's pass count, so this panel is the one
        // due. A second MakeWriter call moves parent and mesh to the newer writer, and Shown then
        // reads that one.
        parent = panel->AddComponent<gktest::FakePanelRoot>();
        SceneObject* o = SceneObject::Create("Caption", panel);
        mesh = o->AddComponent<WorldTextMesh>();
        mesh->SetText(text);
        auto* w = o->AddComponent<MeshTypeWritter>();
        w->canPassItem = canPass;
        w->streamerParent = parent;
        w->onVisibleCharacter.emplace_back(EventDelegate::Callback(std::function<void()>([this] { ++visibleCalls; })));
        // All fields must be set before this frame, in which the writer stores the text and
        // empties the mesh.
        Step();
        return w;
    }
    // Counts characters and not bytes, so a Chinese or Cyrillic letter is one step like a Latin
    // one.
    int Shown() const { return Utf8::Length(mesh->GetText()); }
    // Frames (from the turn-on) at which the shown count grew, until done or maxFrames.
    std::vector<int> TypeAndRecord(MeshTypeWritter* w, int maxFrames) {
        std::vector<int> frames;
        w->TurnOn();
        // Read after TurnOn, so clearing an old text there does not count as a change.
        int last = Shown();
        for (int f = 1; f <= maxFrames; ++f) {
            Step();
            if (Shown() != last) frames.push_back(f);
            last = Shown();
        }
        return frames;
    }
    WorldTextMesh* mesh = nullptr;
    gktest::FakePanelRoot* parent = nullptr;
    // Its constructor zeroes the counters and installs the calls, and its destructor removes them.
    // The fixture is made anew for every test, so no pass count carries over.
    gktest::FakeLevel panels;
    int visibleCalls = 0;
};

} // namespace

// At 60 frames a second 0.04 s is 2.4 frames, rounded up to 3. Ten characters therefore take 3 + 8
// * 4 = 35 frames from first to last, and the pass follows 2 * 4 + 1 = 9 frames after that.
TEST_F(MeshTypeWritterTest, EnglishTypesAtFourHundredthsAndFinishesTwoStepsLater) {
    MeshTypeWritter* w = MakeWriter("abcdefghij");
    EXPECT_FLOAT_EQ(w->delayBetweenSymbols, 0.04f);
    EXPECT_EQ(mesh->GetText(), "") << "captured and hidden";
    EXPECT_EQ(w->initText, "abcdefghij");

    int passedAt = -1;
    w->TurnOn();
    std::vector<int> shownAt;
    int last = 0;
    for (int f = 1; f <= 120; ++f) {
        Step();
        if (Shown() != last) shownAt.push_back(f);
        last = Shown();
        // Keeps the first frame in which the pass is seen. The loop runs on well past the end of
        // the typing.
        if (gktest::FakeLevel::passes == 1 && passedAt < 0) passedAt = f;
    }
    ASSERT_EQ(shownAt.size(), 10u);
    // 0.04 s resolves to 3 frames of 1/60 s; on a text mesh every later step waits one frame more
    const int wait = shownAt[1] - shownAt[0];
    EXPECT_EQ(wait, 3);
    for (size_t i = 2; i < shownAt.size(); ++i) EXPECT_EQ(shownAt[i] - shownAt[i - 1], wait + 1) << i;
    EXPECT_EQ(shownAt[9] - shownAt[0], wait + 8 * (wait + 1)) << "the last character 9 steps after the first";
    // two more steps, and the frame the finishing step waits before it looks
    EXPECT_EQ(passedAt - shownAt[9], 2 * (wait + 1) + 1) << "the finish 2 steps after the last character";
    // One call more than there are characters.
    EXPECT_EQ(visibleCalls, 11);
    EXPECT_EQ(gktest::FakeLevel::passCount, 1);
    EXPECT_EQ(mesh->GetText(), "abcdefghij");
}

// Chinese and Korean keep the delay that was set, while Russian gets 0.04 s. A delay of 0 is kept
// in every case.
TEST_F(MeshTypeWritterTest, DelaysByLanguageAndZeroStaysZero) {
    EXPECT_FLOAT_EQ(MeshTypeWritter::DelayFor(0.1f, LanguageId::Chinese), 0.1f);
    EXPECT_FLOAT_EQ(MeshTypeWritter::DelayFor(0.1f, LanguageId::Korean), 0.1f);
    EXPECT_FLOAT_EQ(MeshTypeWritter::DelayFor(0.1f, LanguageId::Russian), 0.04f);
    EXPECT_FLOAT_EQ(MeshTypeWritter::DelayFor(0, LanguageId::Chinese), 0);

    // The language is switched before the writer exists, so its delay is worked out for Chinese
    // from the start.
    Switch(LanguageId::Chinese);
    MeshTypeWritter* w = MakeWriter("你好世界");
    EXPECT_FLOAT_EQ(w->delayBetweenSymbols, 0.1f);
    const std::vector<int> chinese = TypeAndRecord(w, 100);
    ASSERT_EQ(chinese.size(), 4u);
    EXPECT_GE(chinese[1] - chinese[0], 6) << "0.1 s is six frames or more";

    MeshTypeWritter* zero = MakeWriter("abc");
    zero->delayBetweenSymbols = 0;
    // Chinese is still active here, and working the delay out again must not replace the 0.
    zero->SetDelayBetweenSymbols();
    EXPECT_EQ(zero->delayBetweenSymbols, 0);
    const std::vector<int> fast = TypeAndRecord(zero, 20);
    ASSERT_EQ(fast.size(), 3u);
    // Three characters have two gaps, and each may take the next frame plus the extra one of a
    // text mesh, 4 in all.
    EXPECT_LE(fast[2] - fast[0], 4) << "a zero wait still resumes next frame";
}

// The fake level only passes an id equal to its pass count. With 3 against 0 nothing passes and
// havePassItem stays false, so a later finish can still try.
TEST_F(MeshTypeWritterTest, AFinishPassesOnlyThePanelDueAndOnlyOnce) {
    MeshTypeWritter* w = MakeWriter("ab");
    parent->id = 3;  // not the one due
    TypeAndRecord(w, 60);
    EXPECT_EQ(gktest::FakeLevel::passCount, 0);
    EXPECT_FALSE(w->havePassItem);

    // Now the ids match and the finish passes, which raises the count to 1.
    parent->id = 0;
    w->TurnOff();
    TypeAndRecord(w, 60);
    EXPECT_EQ(gktest::FakeLevel::passCount, 1);
    w->TurnOff();
    // Panel 1 would be due now, so it is havePassItem that holds the second pass back.
    parent->id = 1;
    TypeAndRecord(w, 60);
    EXPECT_EQ(gktest::FakeLevel::passCount, 1) << "passed once until a language change";
}

// Turning off stops the typing where it is: the text is neither completed nor cleared, and no pass
// follows.
TEST_F(MeshTypeWritterTest, OffMidTypingKeepsThePartialTextAndRunsTheStopList) {
    MeshTypeWritter* w = MakeWriter("abcdefghij");
    int stops = 0;
    w->onStopTypeHandles.emplace_back(EventDelegate::Callback(std::function<void()>([&] { ++stops; })));
    w->TurnOn();
    // With gaps of 3 and 4 frames only a few of the ten letters are out by now. The two ASSERTs
    // make sure the typing is really under way.
    Step(12);
    const std::string partial = mesh->GetText();
    ASSERT_GT(Shown(), 0);
    ASSERT_LT(Shown(), 10);
    w->TurnOff();
    EXPECT_EQ(stops, 1);
    // 60 frames would be enough to type all ten letters, so an unchanged text shows that nothing
    // is still running.
    Step(60);
    EXPECT_EQ(mesh->GetText(), partial);
    EXPECT_EQ(gktest::FakeLevel::passCount, 0);

    w->TurnOn();
    // The second character comes 3 frames after the first, so after two frames just one can be
    // visible.
    Step(2);
    EXPECT_EQ(Shown(), 1) << "turning on again retypes from the start";
}

// The writer was never turned on, and still the language change makes it type the new text.
TEST_F(MeshTypeWritterTest, ALanguageChangeRetypesNextFrameEvenWhenOffAndKeepsCanPass) {
    MeshTypeWritter* w = MakeWriter("abc", false);
    EXPECT_FALSE(w->IsTurnOn());
    Switch(LanguageId::Russian);
    // Set after the switch and before the next frame. The writer waits that frame, so it takes up
    // this text and not the old one.
    mesh->SetText("где");  // what the label puts back after the change
    Step(60);
    EXPECT_EQ(mesh->GetText(), "где");
    EXPECT_FALSE(w->canPassItem) << "the designer's value stays";
    EXPECT_EQ(gktest::FakeLevel::passCount, 0) << "a writer not meant to pass never does";

    // without a panel root: a log line, no pass
    MeshTypeWritter* lost = MakeWriter("ab");
    lost->streamerParent = nullptr;
    TypeAndRecord(lost, 60);
    EXPECT_EQ(gktest::FakeLevel::passCount, 0);
    EXPECT_TRUE(log.Contains("streamerParent is not set"));
}

// An empty text is not captured, so isInit stays false and turning on has nothing to type.
TEST_F(MeshTypeWritterTest, OnlyACapturedTextIsTyped) {
    MeshTypeWritter* w = MakeWriter("");
    EXPECT_FALSE(w->isInit);
    w->TurnOn();
    Step(10);
    EXPECT_EQ(mesh->GetText(), "");
    // a language change while nothing is captured: nothing typed from the old list
    Switch(LanguageId::Russian);
    Step(5);
    EXPECT_EQ(mesh->GetText(), "");
    // The writer is still waiting after the language change, and 30 frames are enough to capture
    // and type two letters.
    mesh->SetText("да");
    Step(30);
    EXPECT_EQ(mesh->GetText(), "да") << "the text that arrived is captured and retyped";
}

// The text and the pass are both checked before another frame runs, so the call has to do both
// itself.
TEST_F(MeshTypeWritterTest, WriteFinishImmediatelyShowsAllAndPasses) {
    MeshTypeWritter* w = MakeWriter("abcdef");
    w->TurnOn();
    Step(3);
    w->WriteFinshImmediately();
    EXPECT_EQ(mesh->GetText(), "abcdef");
    EXPECT_EQ(gktest::FakeLevel::passCount, 1);
    // The typing that was under way must not go on and write a shorter text over the full one.
    Step(30);
    EXPECT_EQ(mesh->GetText(), "abcdef");
}
