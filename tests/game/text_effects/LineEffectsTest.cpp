// Line effects and the circle move: lines revealed on demand, lines that
// float in, letters that fly out to their arcs.

#include "game/text_effects/AddLineEffect.h"
#include "game/text_effects/WordCircleSortEffect.h"
#include "game/text_effects/WordEntryEffect.h"
#include "tests/game/text_effects/WordFixture.h"

using namespace eng;

namespace {

class LineEffectsTest : public gktest::WordTest {};

} // namespace

// The split already shows the first line. A shown line keeps its line break, which is why the text
// ends in a newline until the last line is out.
TEST_F(LineEffectsTest, AddLineShowsOneMoreLineEachCall) {
    SceneObject* o = MakeNarration();
    auto* e = o->AddComponent<AddLineEffect>();
    o->SetActive(true);
    size_t words = 99;
    gktest::Listener<const BaseWordEffect::WordList&> finished(e->On_FinishSplitHanldes,
                                                                [&](const BaseWordEffect::WordList& w) { words = w.size(); });
    SplitText("one\ntwo\nthree");
    EXPECT_EQ(words, 0u) << "line effects leave wordsList empty";
    EXPECT_EQ(label->CurrentText(), "one\n");
    e->ShowNextLine();
    EXPECT_EQ(label->CurrentText(), "one\ntwo\n");
    // The first of these two calls shows the third line. The second finds none left and changes
    // neither the text nor the count.
    e->ShowNextLine();
    e->ShowNextLine();
    EXPECT_EQ(label->CurrentText(), "one\ntwo\nthree");
    EXPECT_EQ(e->CurLineCount(), 3);

    SplitText("");
    EXPECT_EQ(label->CurrentText(), "") << "an empty text leaves the label as it is";
}

// The lines start transparent at the parent's position and fly out one after another once the
// effect is on.
TEST_F(LineEffectsTest, WordEntryHidesLinesAtTheParentAndShrinksThemOnTurnOff) {
    SceneObject* o = MakeNarration();
    auto* e = o->AddComponent<WordEntryEffect>();
    e->wordPrefab = word;
    SceneObject* parent = SceneObject::Create("Lines");
    e->wordParent = parent->GetTransform();
    o->SetActive(true);
    SplitText("one\ntwo");
    ASSERT_EQ(e->splitWordList.size(), 2u);
    EXPECT_EQ(TextOf(e->splitWordList[1]), "two");
    EXPECT_EQ(WordTool::GetColor(e->splitWordList[0].Get()).a, 0);
    e->TurnOn();
    Step(40);  // line 1 still waits for its 1 s delay
    EXPECT_EQ(PosOf(e->splitWordList[1]), Vector3(0));
    EXPECT_NE(PosOf(e->splitWordList[0]), Vector3(0));
    e->TurnOff();
    Step(7);
    for (const Ref<SceneObject>& l : e->splitWordList) {
        EXPECT_EQ(PosOf(l), Vector3(0));
        EXPECT_EQ(l->GetTransform()->LocalScale(), Vector3(0));
    }
}

// Until the first TurnOn a split leaves its words hidden. Afterwards the effect remembers that it
// has moved.
TEST_F(LineEffectsTest, CircleMoveFliesOutOnTurnOnAndAtOnceAfterwards) {
    SceneObject* o = MakeNarration();
    auto* e = o->AddComponent<CircleMoveWordEffect>();
    e->wordPrefab = word;
    o->SetActive(true);
    SplitText("ab");
    EXPECT_FALSE(e->wordsList[0]->ActiveSelf());
    e->TurnOn();
    Step(40);
    EXPECT_TRUE(e->wordsList[1]->ActiveSelf());
    EXPECT_NEAR(glm::distance(PosOf(e->wordsList[1]), e->targetPosList[1]), 0, 1e-4f);
    // No TurnOn follows this split, yet its words are active right away.
    SplitText("cd");
    EXPECT_TRUE(e->wordsList[0]->ActiveSelf()) << "after the first move a split flies out at once";
}
