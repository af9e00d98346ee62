// 2D physics benchmarks: 200 boxes falling on a floor for 600 frames at 1/60 s
// (the budget: 40 ms), the same as towers and as a toppling pile, each with its
// Box2D-alone baseline; kinematic triggers sweeping through scenery; ray casts
// among many colliders.

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/IPhysics2DHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

using namespace eng;

namespace {

class CountingHandler : public Behaviour, public IPhysics2DHandler {
public:
    int notices = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++notices; }
    void OnCollisionStay2D(const Collision2D&) override { ++notices; }
    void OnTriggerStay2D(Collider2D*) override { ++notices; }
};

std::unique_ptr<World> MakeWorld() {
    Log::SetConsole(false);
    WorldConfig c;
    c.contentRoot = ".";
    return std::make_unique<World>(c);
}

SceneObject* Box(Vector2 pos, Vector2 size, bool body, bool trigger = false) {
    SceneObject* o = SceneObject::Create("Box");
    o->GetTransform()->SetPosition({pos.x, pos.y, 0});
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    if (body) o->AddComponent<Rigidbody2D>();
    return o;
}

// How 200 boxes start above a floor:
//   Floor:   5 staggered rows of 40, 2.5 apart: each box lands on the floor itself.
//   Towers:  10 rows of 20, aligned: they land as 20 towers of 10 that come to rest.
//   Toppling: the towers with every other row shifted by 0.4: they topple and the
//            pile keeps moving for the whole run.
enum class Pile { Floor, Towers, Toppling };

Vector2 BoxStart(Pile pile, int i) {
    if (pile == Pile::Floor) {
        int row = i / 40, col = i % 40;
        return {-50.0f + col * 2.5f + (row % 2) * 1.25f, 1.0f + row * 1.5f};
    }
    int row = i / 20, col = i % 20;
    float shift = pile == Pile::Toppling ? (row % 2) * 0.4f : 0.0f;
    return {-20.0f + col * 2.1f + shift, 1.0f + row * 1.5f};
}

// Whole world frames (every system of the frame; no camera, so nothing is
// drawn), or with `adapterOnly` the physics system's 500 steps alone (sync,
// solver, write-back, contacts, notices): the adapter against Box2D alone.
void FallingBoxes(benchmark::State& state, Pile pile, bool handlers, bool adapterOnly = false) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MakeWorld();
        Box({0, -0.5f}, {120, 1}, false);
        for (int i = 0; i < 200; ++i) {
            SceneObject* o = Box(BoxStart(pile, i), {1, 1}, true);
            if (handlers) o->AddComponent<CountingHandler>();
        }
        Physics2DSystem* physics = Physics2DSystem::Current();
        state.ResumeTiming();
        if (adapterOnly) {
            for (int step = 0; step < 500; ++step) physics->Simulate(0.02f);
        } else {
            world->Step(600);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetLabel(adapterOnly ? "500 physics steps, no frames" : "600 frames (500 fixed steps), no rendering");
}

// The same scene in Box2D alone, 500 steps: what the engine adds is the difference.
void Box2DAlone(benchmark::State& state, Pile pile) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        b2BodyDef gd;
        b2PolygonShape floor;
        floor.SetAsBox(60, 0.5f, b2Vec2(0, -0.5f), 0);
        w->CreateBody(&gd)->CreateFixture(&floor, 0);
        for (int i = 0; i < 200; ++i) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            Vector2 p = BoxStart(pile, i);
            d.position.Set(p.x, p.y);
            b2PolygonShape s;
            s.SetAsBox(0.5f, 0.5f);
            b2FixtureDef fd;
            fd.shape = &s;
            fd.density = 1;
            fd.friction = 0.4f;
            w->CreateBody(&d)->CreateFixture(&fd);
        }
        state.ResumeTiming();
        for (int step = 0; step < 500; ++step) w->Step(0.02f, 8, 3);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void BM_FallingBoxes(benchmark::State& s) { FallingBoxes(s, Pile::Floor, false); }
void BM_FallingBoxesWithHandlers(benchmark::State& s) { FallingBoxes(s, Pile::Floor, true); }
void BM_FallingBoxesBox2DAlone(benchmark::State& s) { Box2DAlone(s, Pile::Floor); }
void BM_FallingBoxesAdapterOnly(benchmark::State& s) { FallingBoxes(s, Pile::Floor, false, true); }
void BM_BoxTowers(benchmark::State& s) { FallingBoxes(s, Pile::Towers, false); }
void BM_BoxTowersWithHandlers(benchmark::State& s) { FallingBoxes(s, Pile::Towers, true); }
void BM_BoxTowersBox2DAlone(benchmark::State& s) { Box2DAlone(s, Pile::Towers); }
void BM_TopplingPile(benchmark::State& s) { FallingBoxes(s, Pile::Toppling, false); }
void BM_TopplingPileBox2DAlone(benchmark::State& s) { Box2DAlone(s, Pile::Toppling); }
BENCHMARK(BM_FallingBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FallingBoxesWithHandlers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FallingBoxesBox2DAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FallingBoxesAdapterOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxTowers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxTowersWithHandlers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxTowersBox2DAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopplingPile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopplingPileBox2DAlone)->Unit(benchmark::kMillisecond);

// 20 kinematic triggers sweep across 400 collider-only props: the overlap pass.
void BM_KinematicTriggersThroughScenery(benchmark::State& state) {
    auto world = MakeWorld();
    for (int i = 0; i < 400; ++i) Box({(float)(i % 40), (float)(i / 40)}, {0.8f, 0.8f}, false);
    std::vector<Rigidbody2D*> movers;
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = Box({-2.0f, i * 0.5f}, {1, 1}, true, true);
        auto* rb = o->GetComponent<Rigidbody2D>();
        rb->bodyType = RigidbodyType2D::Kinematic;
        o->AddComponent<CountingHandler>();
        movers.push_back(rb);
    }
    float x = -2;
    for (auto _ : state) {
        x = x > 42 ? -2 : x + 0.05f;
        for (Rigidbody2D* rb : movers) rb->MovePosition({x, rb->Position().y});
        world->Step(6);  // 5 fixed steps
    }
    state.SetLabel("per 6 frames");
}
BENCHMARK(BM_KinematicTriggersThroughScenery)->Unit(benchmark::kMicrosecond);

// The per-frame pick: a zero-length cast under the screen centre among 1000 colliders.
void BM_RaycastAmongColliders(benchmark::State& state) {
    auto world = MakeWorld();
    for (int i = 0; i < 1000; ++i) Box({(float)(i % 50) * 2, (float)(i / 50) * 2}, {1.5f, 1.5f}, false, i % 3 == 0);
    world->Step();
    int hits = 0;
    float x = 0;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 0.37f;
        hits += (bool)Physics2D::Raycast({x, 20}, {0, 0});
        hits += (int)Physics2D::RaycastAll({x, -1}, {0, 1}).size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel("one point cast and one long cast");
}
BENCHMARK(BM_RaycastAmongColliders)->Unit(benchmark::kMicrosecond);

} // namespace
