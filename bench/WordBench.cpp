// Word effect benchmarks: a frame of 2,000 animated words (a position and a
// colour tween each, 500 of them also on a word curve) with a travelling wave
// on a 2,000-glyph rich text, update only (no camera: nothing is laid out or
// drawn again); and splitting a 500-character Latin and CJK paragraph into
// words (objects made, texts set, meshes built, the old set destroyed).

#include "game/text_effects/HappyEffect.h"
#include "game/text_effects/WordBezier.h"
#include "game/text_effects/WordTool.h"
#include "game/tween/TweenColor.h"
#include "game/tween/TweenPosition.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace eng;

namespace {

WordTemplate WordOfOneTextMesh() {
    Result<Json> j = Json::Parse(R"({"name": "Word", "components": [{"type": "WorldTextMesh", "color": "#FFFFFFFF"}]})");
    return std::make_shared<const Template>("Word", *j);
}

// 2,000 words on a curve and in a wave, all mid-animation.
struct WordsWorld {
    std::unique_ptr<World> world;
    std::vector<VeskTweener*> tweens;
    WordBezier* curve = nullptr;
    HappyEffect* happy = nullptr;
    WorldRichText* rich = nullptr;

    WordsWorld() {
        WorldConfig c;
        c.contentRoot = ".";
        world = std::make_unique<World>(c);
        SceneObject* root = SceneObject::Create("Words");
        const WordTemplate word = WordOfOneTextMesh();
        std::string text;
        for (int i = 0; i < 2000; ++i) text += (char)('a' + i % 26);
        WordTool::WordList words = WordTool::SplitWordsSort(text, 0.5f, -1, word, root->GetTransform(), Vector3(0), 0);
        for (size_t i = 0; i < words.size(); ++i) {
            SceneObject* w = words[i].Get();
            auto* p = TweenPosition::Begin(w, 1, Vector3((float)i, 5, 0));
            auto* col = TweenColor::Begin(w, 1, Color(1, 1, 1, 0));
            p->style = col->style = VeskTweener::Style::PingPong;
            tweens.push_back(p);
            tweens.push_back(col);
        }
        curve = root->AddComponent<WordBezier>();
        curve->InitWordBezier(WordTool::WordList(words.begin(), words.begin() + 500));
        curve->factor = 0.5f;
        SceneObject* para = SceneObject::Create("Paragraph");
        rich = para->AddComponent<WorldRichText>();
        rich->horizontalOverflow = HorizontalOverflow::Overflow;
        std::string glyphs;
        for (int i = 0; i < 2000; ++i) glyphs += (i % 50 == 49) ? '\n' : (char)('A' + i % 26);
        rich->SetText(glyphs);
        happy = para->AddComponent<HappyEffect>();
        happy->isEnable = true;
        world->Step(2);  // started and running
    }
};

// The per-frame steps of the effects alone: tweens, the curve, the wave.
void BM_Update2000AnimatedWords(benchmark::State& state) {
    WordsWorld w;
    for (auto _ : state) {
        for (VeskTweener* t : w.tweens) t->Update();
        w.curve->Update();
        w.happy->Update();
    }
    state.counters["glyphs"] = (double)w.rich->VisibleCharacterCount();
}
BENCHMARK(BM_Update2000AnimatedWords)->Unit(benchmark::kMicrosecond);

// The whole headless frame, with every word's mesh handed to its renderer again.
void BM_FrameOf2000AnimatedWords(benchmark::State& state) {
    WordsWorld w;
    for (auto _ : state) w.world->Step();
}
BENCHMARK(BM_FrameOf2000AnimatedWords)->Unit(benchmark::kMicrosecond);

void BM_Split500CharacterParagraph(benchmark::State& state) {
    WorldConfig c;
    c.contentRoot = ".";
    World world(c);
    SceneObject* root = SceneObject::Create("Words");
    const WordTemplate word = WordOfOneTextMesh();
    std::string text;
    const std::string latin = "The lantern swings above the quiet lake. ";
    const std::string cjk = "风吹过安静的湖面，灯笼轻轻摇晃。";
    while (WordTool::Characters(text).size() < 500) text += latin + cjk + "\n";
    WordTool::WordList words;
    for (auto _ : state) {
        // a frame passes between two splits (the old words have started)
        state.PauseTiming();
        world.Step();
        state.ResumeTiming();
        // the last word first, so no sibling list shifts
        for (auto it = words.rbegin(); it != words.rend(); ++it)
            if (SceneObject* o = it->Get()) DestroyImmediate(o);
        words = WordTool::SplitWordsSort(text, 0.5f, -1, word, root->GetTransform(), Vector3(0), 6);
        for (const Ref<SceneObject>& w : words) benchmark::DoNotOptimize(WordTool::GetTextMesh(w.Get())->GetMesh());
    }
    state.counters["words"] = (double)words.size();
}
BENCHMARK(BM_Split500CharacterParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
