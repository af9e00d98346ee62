// Splitting texts into words: rows, columns, lines, language factors, the
// split-words component and the circle arcs.

#include "game/text_effects/PopWordEffect.h"
#include "game/text_effects/SplitWords.h"
#include "game/text_effects/WordCircleSortEffect.h"
#include "game/text_effects/WordSingleSortEffect.h"
#include "tests/game/text_effects/WordFixture.h"

#include <cmath>

using namespace eng;

namespace {

class WordSplitTest : public gktest::WordTest {
protected:
    // The fields are set while the narration object is inactive, so they are in place by the time
    // the effect is activated.
    WordSingleSortEffect* MakeRow(float x = 1, float y = -1) {
        SceneObject* o = MakeNarration();
        auto* e = o->AddComponent<WordSingleSortEffect>();
        e->wordPrefab = word;
        e->xDiffer = x;
        e->yDiffer = y;
        o->SetActive(true);
        return e;
    }
    // Words as "text@column,row" in list order, for steps (1, -1) at the origin.
    static std::string Layout(const WordTool::WordList& words, float xStep) {
        std::string out;
        for (const Ref<SceneObject>& w : words) {
            const Vector3 p = PosOf(w);
            // Dividing by the step and rounding hides float error: in English with xDiffer 1 the
            // step is 0.5, so a letter at x = 1.0 prints as column 2. The y is negated because
            // rows go down by 1, which makes the second row 1 and not -1.
            out += TextOf(w) + "@" + std::to_string((int)std::lround(p.x / xStep)) + "," +
                   std::to_string((int)std::lround(-p.y)) + " ";
        }
        return out;
    }
};

} // namespace

TEST_F(WordSplitTest, RowsAndColumnsCountCharactersNotBytes) {
    // English: the column step is xDiffer * 0.5
    WordSingleSortEffect* e = MakeRow();
    // An empty line still uses up a row, so after "ab\n\n" the c lands in row 2. A space is a word
    // with a column of its own, while a break at the end adds no word. The Chinese letters take
    // several bytes each in UTF-8 but one column.
    struct Case {
        const char* text;
        const char* layout;
    } cases[] = {
        {"ab\ncd", "a@0,0 b@1,0 c@0,1 d@1,1 "},
        {"ab\n\ncd", "a@0,0 b@1,0 c@0,2 d@1,2 "},
        {"a b", "a@0,0  @1,0 b@2,0 "},
        {"你好\n世界", "你@0,0 好@1,0 世@0,1 界@1,1 "},
        {"a\n", "a@0,0 "},
        {"", ""},
    };
    for (const Case& c : cases) {
        SplitText(c.text);
        // The same effect is split again for each case, so this also shows that wordsList holds
        // just the latest words and does not grow.
        EXPECT_EQ(Layout(e->wordsList, 0.5f), c.layout) << c.text;
        EXPECT_EQ(label->CurrentText(), "") << "the label is emptied: only the words show";
    }
}

TEST_F(WordSplitTest, FromTheLeftAtTheStartPoint) {
    WordSingleSortEffect* e = MakeRow(2, -1);  // 2 * 0.5 = 1 per column in English
    SceneObject* start = SceneObject::Create("Start", e->GetObject());
    start->GetTransform()->SetLocalPosition(Vector3(0, 0, 0));
    e->startPoint = start->GetTransform();
    SplitText("ab\ncd");
    ASSERT_EQ(e->wordsList.size(), 4u);
    const Vector3 want[] = {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {1, -1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(PosOf(e->wordsList[i]).x, want[i].x, 1e-5f) << i;
        EXPECT_NEAR(PosOf(e->wordsList[i]).y, want[i].y, 1e-5f) << i;
        EXPECT_EQ(e->wordsList[i]->GetParent(), e->GetObject()) << "words live under the word parent";
    }
}

TEST_F(WordSplitTest, CentredRowsDivideHalfTheCountAsAReal) {
    SceneObject* parent = SceneObject::Create("Parent");
    WordTool::WordList four = WordTool::SplitWordsSortInCenter("abcd", 1, -1, word, parent->GetTransform(), Vector3(0), 0);
    WordTool::WordList three = WordTool::SplitWordsSortInCenter("abc", 1, -1, word, parent->GetTransform(), Vector3(0), 0);
    ASSERT_EQ(four.size(), 4u);
    ASSERT_EQ(three.size(), 3u);
    // The first letter is at minus half the count times the step, so letter k is at k - n / 2.
    // Four letters start at -2; three start at -1.5, where a whole-number division would give -1.
    const float want4[] = {-2, -1, 0, 1};
    const float want3[] = {-1.5f, -0.5f, 0.5f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(PosOf(four[(size_t)i]).x, want4[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(PosOf(three[(size_t)i]).x, want3[i]) << i;
}

TEST_F(WordSplitTest, LinesKeepTheirBreaks) {
    using Lines = std::vector<std::string>;
    // A break stays at the end of the line it closes. Text that ends in a break gets no empty last
    // line, and two breaks alone are two lines.
    EXPECT_EQ(WordTool::SplitTextLineByLine("a\nb"), (Lines{"a\n", "b"}));
    EXPECT_EQ(WordTool::SplitTextLineByLine("a\n"), (Lines{"a\n"}));
    EXPECT_EQ(WordTool::SplitTextLineByLine("\n\n"), (Lines{"\n", "\n"}));
    EXPECT_EQ(WordTool::SplitTextLineByLine(""), Lines{});
    EXPECT_EQ(WordTool::SplitTextLineByLine("你\n好"), (Lines{"你\n", "好"}));
}

TEST_F(WordSplitTest, ColumnFactorsAndPopSizesOfEveryLanguage) {
    struct Case {
        LanguageId id;
        float factor;
        int pop7;
    } cases[] = {
        {LanguageId::Chinese, 1, 7},     {LanguageId::English, 0.5f, 3}, {LanguageId::Russian, 0.7f, 4},
        {LanguageId::German, 0.5f, 3},   {LanguageId::Japanese, 1, 7},   {LanguageId::French, 0.5f, 3},
        {LanguageId::ChineseTraditional, 1, 7}, {LanguageId::Portuguese, 0.5f, 3}, {LanguageId::Spanish, 0.5f, 3},
        {LanguageId::Korean, 1, 7},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(WordTool::ColumnFactor(c.id), c.factor) << EnumValue(c.id);
        // The size is the base size times the language's factor with the fraction cut off: 7 * 0.5
        // = 3.5 becomes 3 and 7 * 0.7 = 4.9 becomes 4, where rounding would give 4 and 5.
        EXPECT_EQ(PopWordEffect::FontSizeFor(7, c.id), c.pop7) << EnumValue(c.id);
    }
}

TEST_F(WordSplitTest, FontSizeZeroKeepsTheTemplatesSize) {
    WordSingleSortEffect* e = MakeRow();
    SplitText("ab");
    const float templateSize = WordTool::GetTextMesh(e->wordsList[0].Get())->fontSize;
    e->fontBaseSize = 12;
    SplitText("ab");
    EXPECT_FLOAT_EQ(WordTool::GetTextMesh(e->wordsList[0].Get())->fontSize, 12);
    e->fontBaseSize = 0;
    SplitText("ab");
    // Getting the first size back after a split at 12 also shows that the earlier split changed
    // its own words and not the template.
    EXPECT_FLOAT_EQ(WordTool::GetTextMesh(e->wordsList[0].Get())->fontSize, templateSize);
}

TEST_F(WordSplitTest, EverySplitFinishesEvenWithoutWords) {
    WordSingleSortEffect* e = MakeRow();
    // Starts at a value no split here can give, so the 0 below must have come from the event.
    size_t words = 99;
    gktest::Listener<const BaseWordEffect::WordList&> finished(e->On_FinishSplitHanldes,
                                                                [&](const BaseWordEffect::WordList& w) { words = w.size(); });
    SplitText("");
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(words, 0u);

    // a template that has no text component: a log line, no words, the event still raised
    e->wordPrefab = Resources::LoadTemplate("Blank");
    SplitText("abc");
    EXPECT_EQ(finished.count, 2);
    EXPECT_EQ(words, 0u);
    EXPECT_TRUE(log.Contains("no text component"));

    // Even with no template at all the event is raised, so a listener that waits for the end of a
    // split is not left waiting.
    e->wordPrefab = nullptr;
    SplitText("abc");
    EXPECT_EQ(finished.count, 3);
    EXPECT_TRUE(log.Contains("wordPrefab is not set"));
}

TEST_F(WordSplitTest, TheSplitWordsComponentDropsSpacesWithoutAColumn) {
    SceneObject* o = SceneObject::Create("Source");
    auto* text = o->AddComponent<WorldTextMesh>();
    text->SetText("a b\ncd");
    auto* split = o->AddComponent<SplitWords>();
    split->wordPrefab = word;
    SceneObject* start = SceneObject::Create("Start");
    split->startPoint = start->GetTransform();
    // The row step is +1 here, so the second line lies above the first. The dropped space leaves
    // no gap: b stands at x = 1, directly beside a.
    split->Split(1, 1, false);
    ASSERT_EQ(split->wordsList.size(), 4u);
    const Vector3 want[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(split->wordsList[i]->GetTransform()->Position(), want[i]) << i;
    EXPECT_EQ(text->GetText(), "");

    // The first split emptied the source text, so it has to be set again before the next one.
    text->SetText("a b");
    split->Split(1, 1, true);
    EXPECT_EQ(split->wordsList.size(), 3u) << "with isReadSpace the space is a letter";
}

TEST_F(WordSplitTest, CircleArcsStepAndWidenPerLine) {
    SceneObject* o = MakeNarration();
    auto* e = o->AddComponent<WordCircleSortEffect>();
    e->wordPrefab = word;
    o->SetActive(true);
    SplitText("abc\ndef");
    // The text has seven characters when the break is counted, and seven places and words come
    // back.
    ASSERT_EQ(e->targetPosList.size(), 7u);
    ASSERT_EQ(e->wordsList.size(), 7u);
    // The first three places go from 0 to 8 degrees in steps of 4 on radius 5. The other four go
    // from 10 to 18 in steps of 8 / 3 on the wider radius 35 / 6, about 5.83.
    const float angles[] = {0, 4, 8, 10, 12.6667f, 15.3333f, 18};
    for (size_t i = 0; i < 7; ++i) {
        const Vector3 p = e->targetPosList[i];
        const float r = std::hypot(p.x, p.y);
        // Negating x measures the angle from the negative x axis. The 3.14 has to match the
        // expected angles: with a closer pi the last one would read about 17.991 and miss 18 by
        // more than the tolerance.
        const float deg = std::atan2(p.y, -p.x) * 180.0f / 3.14f;
        EXPECT_NEAR(deg, angles[i], 1e-3f) << i;
        EXPECT_NEAR(r, i < 3 ? 5.0f : 35.0f / 6.0f, 1e-4f) << i;
        EXPECT_FALSE(e->wordsList[i]->ActiveSelf()) << "letters wait hidden";
    }
    EXPECT_EQ(label->CurrentText(), "");

    e->intervalAngle = 0;
    SplitText("abc");
    // A zero angle leaves the list empty, so the seven words of the split before are gone from it
    // too.
    EXPECT_TRUE(e->wordsList.empty());
    EXPECT_TRUE(log.Contains("intervalAngle"));
}
