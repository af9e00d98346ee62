// Tween benchmarks: one frame of 2,000 running tweens (the whole world step, and
// the tweens' own steps alone), and a tween group starting 200 tweens.

#include "game/tween/TweenPosition.h"
#include "game/tween/TweenRotation.h"
#include "game/tween/TweenScale.h"
#include "game/tween/VeskPlayTween.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace eng;

namespace {

// 2,000 looping tweens, a mix of the three transform kinds with eased, curved and linear factors.
struct TweenWorld {
    std::unique_ptr<World> world;
    std::vector<VeskTweener*> tweens;

    explicit TweenWorld(int n) {
        WorldConfig c;
        c.contentRoot = ".";
        world = std::make_unique<World>(c);
        tweens.reserve((size_t)n);
        for (int i = 0; i < n; ++i) {
            SceneObject* o = SceneObject::Create("Word");
            VeskTweener* t = nullptr;
            switch (i % 3) {
            case 0: {
                auto* p = o->AddComponent<TweenPosition>();
                p->to = {(float)i, 100, 0};
                t = p;
                break;
            }
            case 1: {
                auto* s = o->AddComponent<TweenScale>();
                s->to = {2, 2, 1};
                s->method = VeskTweener::Method::EaseInOut;
                t = s;
                break;
            }
            default: {
                auto* r = o->AddComponent<TweenRotation>();
                r->to = {0, 0, 90};
                r->animationCurve = nullptr;
                r->method = VeskTweener::Method::BounceOut;
                t = r;
                break;
            }
            }
            t->style = VeskTweener::Style::PingPong;
            t->duration = 0.5f + (float)(i % 5) * 0.25f;
            tweens.push_back(t);
        }
        world->Step(2);  // started and running
    }
};

void BM_FrameOf2000Tweens(benchmark::State& state) {
    TweenWorld w(2000);
    for (auto _ : state) w.world->Step();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameOf2000Tweens)->Unit(benchmark::kMicrosecond);

// The tweens' own per-frame steps, without the rest of the frame.
void BM_Step2000Tweens(benchmark::State& state) {
    TweenWorld w(2000);
    for (auto _ : state)
        for (VeskTweener* t : w.tweens) t->Update();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Step2000Tweens)->Unit(benchmark::kMicrosecond);

// A group restarting 200 tweens on one target (a window opening).
void BM_PlayGroupOf200Tweens(benchmark::State& state) {
    WorldConfig c;
    c.contentRoot = ".";
    World world(c);
    SceneObject* target = SceneObject::Create("Window");
    for (int i = 0; i < 200; ++i) {
        SceneObject* o = SceneObject::Create("Item", target);
        auto* t = o->AddComponent<TweenScale>();
        t->tweenGroup = 1;
        t->SetEnabled(false);
    }
    auto* group = SceneObject::Create("Group")->AddComponent<VeskPlayTween>();
    group->tweenTarget = target;
    group->tweenGroup = 1;
    group->includeChildren = true;
    group->onActivation = VeskPlayTween::ResetOnPlay::RestartTween;
    world.Step();
    bool forward = true;
    for (auto _ : state) {
        group->Play(forward);
        forward = !forward;
    }
}
BENCHMARK(BM_PlayGroupOf200Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
