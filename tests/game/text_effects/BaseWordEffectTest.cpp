/*
 * Checks how a word effect follows the LocalizationLabel it listens to. A refresh of the label
 * runs the start, split and end hooks in that order, and the finish event hands the word list to
 * its listeners. A recording subclass notes the hooks, so the tests can tell a split that ran from
 * one that did not. Enabling the effect subscribes it and disabling it unsubscribes it, so the
 * order in which objects are activated matters. The last test needs no label and calls the split
 * directly.
 */
#include "game/text_effects/BaseWordEffect.h"

#include "game/text_effects/WordSingleSortEffect.h"
#include "game/ui/LocalizationLabel.h"
#include "tests/game/ui/LocalizationFixture.h"

#include "engine/ui/CanvasText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Records the split hooks, and makes one word per split so the finish list has content.
class RecordingEffect : public BaseWordEffect {
public:
    // The hook names in the order they ran; one complete split adds three entries.
    std::vector<std::string> calls;
    void OnSplitStartHandle() override { calls.push_back("start"); }
    void OnSplitingHandle() override {
        calls.push_back("spliting");
        // Replaces the list instead of adding to it, so every split reports one word however many
        // ran before.
        wordsList = {SceneObject::Create("word", GetObject())};
    }
    void OnSplitEndHandle() override {
        calls.push_back("end");
        BaseWordEffect::OnSplitEndHandle();
    }
};

class BaseWordEffectTest : public gktest::LocalizationTest {
protected:
    // The CanvasText goes on first, so the label finds a text component on its object.
    LocalizationLabel* MakeLabel(SceneObject* o) {
        o->AddComponent<CanvasText>();
        auto* l = o->AddComponent<LocalizationLabel>();
        l->dialogId = DialogID::newGameTitle;
        return l;
    }
};

} // namespace

TEST_F(BaseWordEffectTest, EveryLabelRefreshRunsTheSplitCycleInOrder) {
    SceneObject* o = SceneObject::Create("Narration");
    // Nothing is enabled until the label, the effect and the listener are all in place. On
    // activation the label then comes before the effect, as it was added first.
    o->SetActive(false);
    LocalizationLabel* label = MakeLabel(o);
    auto* effect = o->AddComponent<RecordingEffect>();
    // No split here yields 99 words, so reading 1 later proves that the listener received the
    // list.
    size_t words = 99;
    gktest::Listener<const BaseWordEffect::WordList&> finished(effect->On_FinishSplitHanldes,
                                                                [&](const BaseWordEffect::WordList& w) { words = w.size(); });
    o->SetActive(true);
    EXPECT_TRUE(effect->calls.empty());  // the label was enabled first: the effect did not hear it
    Step();                              // the label's start refresh
    EXPECT_EQ(effect->calls, (std::vector<std::string>{"start", "spliting", "end"}));
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(words, 1u);

    Switch(LanguageId::Chinese);
    EXPECT_EQ(finished.count, 2);

    effect->SetEnabled(false);
    label->ChangeDialog(DialogID::continueGameTitle);
    EXPECT_EQ(finished.count, 2);
    // Enabling alone does not split: the count goes from 2 to 3 with the dialog change that
    // follows.
    effect->SetEnabled(true);
    label->ChangeDialog(DialogID::newGameTitle);
    EXPECT_EQ(finished.count, 3);
}

// The effect sits on a third object and has its label set by hand. No word parent is given, so it
// falls back to its own transform.
TEST_F(BaseWordEffectTest, ListensToTheLabelItSubscribedTo) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    LocalizationLabel* labelA = MakeLabel(a);
    LocalizationLabel* labelB = MakeLabel(b);
    SceneObject* fx = SceneObject::Create("Effect");
    fx->SetActive(false);
    auto* effect = fx->AddComponent<RecordingEffect>();
    effect->localLabel = labelA;
    fx->SetActive(true);
    EXPECT_EQ(effect->mLocalLabel(), labelA);
    EXPECT_EQ(effect->mWordParent(), fx->GetTransform());

    effect->localLabel = labelB;  // changed while listening to A
    // Must unsubscribe from A, which it really listens to, and not from B, which the field names
    // by now. Otherwise A would keep a listener and its count would not be 0.
    effect->SetEnabled(false);
    EXPECT_EQ(labelA->On_LanguageUpdated.Count(), 0u);
    effect->SetEnabled(true);
    labelB->UpdateLanguage();
    // Three entries are one split, the one B caused after the effect was enabled again.
    EXPECT_EQ(effect->calls.size(), 3u);
}

TEST_F(BaseWordEffectTest, ARowSplitDestroysThePreviousWords) {
    SceneObject* o = SceneObject::Create("Row");
    auto* effect = o->AddComponent<WordSingleSortEffect>();
    // The Ref turns false once its object is destroyed. The list is empty at once, but the object
    // is checked a frame later, which leaves room for a delayed destroy.
    Ref<SceneObject> old = SceneObject::Create("old", o);
    effect->wordsList = {old};
    effect->UpdateSplitWords();
    EXPECT_TRUE(effect->wordsList.empty());
    Step();
    EXPECT_FALSE(old);
}
