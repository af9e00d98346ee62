#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

World* gCurrent = nullptr;

struct SystemFactory {
    int order;
    std::function<std::unique_ptr<WorldSystem>(World&)> make;
};

std::vector<SystemFactory>& Factories() {
    static std::vector<SystemFactory> f;
    return f;
}

void LogRoutineError(const std::exception_ptr& e, Behaviour* owner) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Routine failed: ") + ex.what(), owner);
    } catch (...) {
        Log::Error("Routine failed", owner);
    }
}

// Innermost running child of a routine chain.
Routine::Handle Leaf(Routine::Handle h) {
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

void DestroyChain(Routine::Handle root) {
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

} // namespace

World::World(WorldConfig cfg) : config(std::move(cfg)) {
    if (gCurrent) Log::Warning("A second world was created; it replaces the current one");
    gCurrent = this;
    startWall = std::chrono::steady_clock::now();
    dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    dontDestroy->loaded = true;
    Scene* s = CreateScene("Untitled");
    active = s;
    auto& fs = Factories();
    std::stable_sort(fs.begin(), fs.end(), [](const SystemFactory& a, const SystemFactory& b) { return a.order < b.order; });
    for (auto& f : fs)
        if (auto sys = f.make(*this)) AddSystem(std::move(sys), f.order);
}

World::~World() {
    // Routines first: their frames may hold references into objects.
    for (auto& r : routines)
        if (r->root && !r->running) DestroyChain(r->root);
    routines.clear();
    invokes.clear();
    auto finish = [this](std::vector<std::unique_ptr<SceneObject>>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            SceneObject* o = list[i].get();
            MarkDestroyRequested(o);
            if (o->activeInHierarchy) DeactivateSubtree(o);
            NotifyDestroy(o);
        }
    };
    for (auto& s : scenes) finish(s->roots);
    finish(dontDestroy->roots);
    finish(graveyard);
    scenes.clear();
    dontDestroy.reset();
    graveyard.clear();
    systems.clear();
    systemsByType.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

void World::RegisterSystem(int order, std::function<std::unique_ptr<WorldSystem>(World&)> make) {
    Factories().push_back({order, std::move(make)});
}

void World::AddSystem(std::unique_ptr<WorldSystem> s, int order) {
    WorldSystem* raw = s.get();
    systemsByType[std::type_index(typeid(*raw))] = raw;
    auto it = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int o, const auto& e) { return o < e.first; });
    systems.insert(it, {order, std::move(s)});
}

// ---- clock ------------------------------------------------------------------

void World::AdvanceClock() {
    time.frameCount++;
    double real;
    if (config.virtualClock) {
        real = 1.0 / 60.0;
        time.realtime = (double)time.frameCount / 60.0;
        time.unscaledTime = time.realtime;
    } else {
        real = std::clamp(pendingRealDelta, 0.0, 1.0);
        time.realtime = std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
        time.unscaledTime += real;
    }
    time.unscaledDeltaTime = (float)real;
    double capped = std::min(real, (double)time.maximumDeltaTime);
    time.deltaTime = (float)(capped * time.timeScale);
    time.time += capped * time.timeScale;
}

// ---- frame ------------------------------------------------------------------

void World::Step(int frames) {
    for (int i = 0; i < frames && !quitRequested; ++i) Step();
}

void World::Step() {
    gCurrent = this;
    AdvanceClock();
    for (auto& [o, s] : systems) s->OnInput();

    // Fixed steps; the small slack keeps 50 steps per 60 frames exact despite rounding.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-7) {
        time.inFixedStep = true;
        time.fixedTime += time.fixedDeltaTime;
        time.fixedUnscaledTime += time.fixedDeltaTime;
        time.fixedStepCount++;
        RunStarts();
        size_t n = behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours[i];
            if (b && b->started && b->enabled && !b->destroyRequested && b->GetObject()->activeInHierarchy) b->FixedUpdate();
        }
        RunRoutines(WaitKind::FixedUpdate);
        for (auto& [o, s] : systems) s->OnFixedStep();
        time.inFixedStep = false;
    }

    RunStarts();
    {
        size_t n = behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours[i];
            if (b && b->started && b->enabled && !b->destroyRequested && b->GetObject()->activeInHierarchy) b->Update();
        }
    }
    RunRoutines(WaitKind::None);
    RunInvokes();
    for (auto& [o, s] : systems) s->OnAnimate();
    RunStarts();
    {
        size_t n = behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours[i];
            if (b && b->started && b->enabled && !b->destroyRequested && b->GetObject()->activeInHierarchy) b->LateUpdate();
        }
    }
    for (auto& [o, s] : systems) s->OnRender();
    RunRoutines(WaitKind::EndOfFrame);
    RunDestroys();
    RunPendingLoads();
    for (auto& [o, s] : systems) s->OnAsyncCompletions();
    for (auto& [o, s] : systems) s->OnFrameEnd();
    CompactBehaviours();
}

void World::RunStarts() {
    for (int guard = 0; !startQueue.empty() && guard < 64; ++guard) {
        std::vector<Behaviour*> q;
        q.swap(startQueue);
        for (Behaviour* b : q) {
            if (!b) continue;  // destroyed while queued
            b->startQueued = false;
            if (b->started || !b->enabled || !b->GetObject()->activeInHierarchy) continue;
            b->started = true;
            b->Start();
        }
    }
}

void World::RegisterBehaviour(Behaviour* b) {
    if (b->listIndex >= 0) return;
    b->listIndex = (int32_t)behaviours.size();
    behaviours.push_back(b);
}

void World::UnregisterBehaviour(Behaviour* b) {
    if (b->listIndex >= 0 && (size_t)b->listIndex < behaviours.size() && behaviours[(size_t)b->listIndex] == b) {
        behaviours[(size_t)b->listIndex] = nullptr;
        behaviourHoles++;
    }
    b->listIndex = -1;
    for (auto& q : startQueue)
        if (q == b) q = nullptr;
}

void World::QueueStart(Behaviour* b) {
    if (b->started || b->startQueued) return;
    b->startQueued = true;
    startQueue.push_back(b);
}

void World::CompactBehaviours() {
    if (behaviourHoles < 64 || behaviourHoles * 4 < behaviours.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < behaviours.size(); ++r) {
        Behaviour* b = behaviours[r];
        if (!b) continue;
        b->listIndex = (int32_t)w;
        behaviours[w++] = b;
    }
    behaviours.resize(w);
    behaviourHoles = 0;
}

// ---- activation -------------------------------------------------------------

void World::ActivateSubtree(SceneObject* root) {
    // flags first, for the whole subtree, then the notices in tree order
    std::vector<SceneObject*> order;
    struct Walk {
        static void Run(SceneObject* o, bool parentActive, std::vector<SceneObject*>& out) {
            o->dormant = false;
            o->activeInHierarchy = parentActive && o->activeSelf;
            if (o->activeInHierarchy) out.push_back(o);
            for (const auto& c : o->children) Run(c.get(), o->activeInHierarchy, out);
        }
    };
    bool parentActive = root->parent ? root->parent->activeInHierarchy : root->scene != nullptr;
    Walk::Run(root, parentActive, order);
    std::vector<Ref<SceneObject>> refs(order.begin(), order.end());
    for (auto& r : refs) {
        SceneObject* o = r.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components.size(); ++i) {
            if (!o->activeInHierarchy || o->IsDestroyRequested()) break;
            Component* c = o->components[i].get();
            Ref<Component> cref(c);
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
                if (!cref || !o->activeInHierarchy) continue;
            }
            if (c->IsEnabledSelf() && !c->enableNotified && !c->destroyNotified) {
                c->enableNotified = true;
                c->OnEnable();
                if (cref)
                    if (auto* b = dynamic_cast<Behaviour*>(c)) QueueStart(b);
            }
        }
    }
}

void World::DeactivateSubtree(SceneObject* root) {
    std::vector<SceneObject*> order;
    struct Walk {
        static void Run(SceneObject* o, std::vector<SceneObject*>& out) {
            if (!o->activeInHierarchy) return;
            o->activeInHierarchy = false;
            out.push_back(o);
            for (const auto& c : o->children) Run(c.get(), out);
        }
    };
    // the root's own flag may already be false; its state in the hierarchy is what changes
    root->activeInHierarchy = true;
    Walk::Run(root, order);
    std::vector<Ref<SceneObject>> refs(order.begin(), order.end());
    for (auto& r : refs) {
        SceneObject* o = r.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutines(b, nullptr);
            if (c->enableNotified) {
                c->enableNotified = false;
                c->OnDisable();
            }
        }
    }
}

// ---- destroy ----------------------------------------------------------------

void World::MarkDestroyRequested(SceneObject* o) {
    o->destroyRequested = true;
    for (const auto& c : o->components) c->destroyRequested = true;
    for (const auto& ch : o->children) MarkDestroyRequested(ch.get());
}

void World::QueueDestroy(Object* o, float delay) {
    if (!o) return;
    if (auto* so = dynamic_cast<SceneObject*>(o)) {
        if (so->IsDestroyRequested()) return;
        if (delay <= 0) MarkDestroyRequested(so);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c) && c->GetObject() && c->GetObject()->GetTransform() == c) {
            Log::Error("Can't destroy Transform component of '" + c->GetName() + "'. Destroy the object instead.", c);
            return;
        }
        if (delay <= 0) o->destroyRequested = true;
    } else {
        return;  // assets are owned by whoever holds them
    }
    destroyQueue.push_back({o->SlotIndex(), o->SlotGeneration(), time.time + std::max(0.0f, delay)});
}

void World::RunDestroys() {
    for (int guard = 0; guard < 16 && !destroyQueue.empty(); ++guard) {
        std::vector<DestroyRecord> due, later;
        for (auto& d : destroyQueue) (d.due <= time.time + 1e-9 ? due : later).push_back(d);
        destroyQueue.swap(later);
        if (due.empty()) break;
        for (auto& d : due)
            if (Object* o = detail::SlotLookup(d.slot, d.generation)) DestroyNow(o);
    }
    while (!graveyard.empty()) {
        std::unique_ptr<SceneObject> g = std::move(graveyard.back());
        graveyard.pop_back();
        NotifyDestroy(g.get());
    }
    retiredScenes.clear();
}

void World::NotifyDestroy(SceneObject* o) {
    for (size_t i = 0; i < o->components.size(); ++i) {
        Component* c = o->components[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            StopRoutines(b, nullptr);
            CancelInvokes(b, nullptr);
        }
        if (c->awoken && !c->destroyNotified) {
            c->destroyNotified = true;
            c->OnDestroy();
        }
    }
    for (size_t i = 0; i < o->children.size(); ++i) NotifyDestroy(o->children[i].get());
}

void World::DestroyObjectTree(SceneObject* o) {
    Ref<SceneObject> ref(o);
    MarkDestroyRequested(o);
    if (o->activeInHierarchy && !o->dormant) DeactivateSubtree(o);
    if (!ref) return;
    NotifyDestroy(o);
    if (!ref) return;
    std::vector<std::unique_ptr<SceneObject>>* list =
        o->parent ? &o->parent->children : (o->scene ? &o->scene->roots : nullptr);
    std::unique_ptr<SceneObject> owned;
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& l) {
        for (auto it = l.begin(); it != l.end(); ++it)
            if (it->get() == o) {
                owned = std::move(*it);
                l.erase(it);
                return true;
            }
        return false;
    };
    if (!(list && take(*list))) take(graveyard);
    // owned goes out of scope here: the subtree and its components are freed
}

void World::DestroyComponent(Component* c) {
    SceneObject* o = c->GetObject();
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopRoutines(b, nullptr);
        CancelInvokes(b, nullptr);
    }
    if (c->enableNotified) {
        c->enableNotified = false;
        c->OnDisable();
    }
    if (ref && c->awoken && !c->destroyNotified) {
        c->destroyNotified = true;
        c->OnDestroy();
    }
    if (!ref || !o) return;
    for (auto it = o->components.begin(); it != o->components.end(); ++it)
        if (it->get() == c) {
            std::unique_ptr<Component> owned = std::move(*it);
            o->components.erase(it);
            return;
        }
}

void World::DestroyNow(Object* o) {
    if (auto* so = dynamic_cast<SceneObject*>(o)) DestroyObjectTree(so);
    else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->GetObject() && c->GetObject()->GetTransform() == c) {
            Log::Error("Can't destroy Transform component of '" + c->GetName() + "'. Destroy the object instead.", c);
            return;
        }
        DestroyComponent(c);
    }
}

// ---- routines ---------------------------------------------------------------

RoutineHandle World::StartRoutine(Behaviour* owner, std::string name, Routine r) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutineId++;
    rec->owner = owner;
    rec->name = std::move(name);
    rec->root = r.Release();
    RoutineRecord* raw = rec.get();
    routines.push_back(std::move(rec));
    RoutineHandle h{raw->id};
    StepRoutine(*raw);  // runs at once up to its first wait
    return h;
}

bool World::StepRoutine(RoutineRecord& r) {
    if (r.dead || !r.root) return false;
    r.running = true;
    Routine::Handle leaf = Leaf(r.root);
    leaf.resume();
    while (!r.dead && leaf.done()) {
        if (leaf.promise().error) {
            LogRoutineError(leaf.promise().error, r.owner);
            r.dead = true;
            break;
        }
        Routine::Handle parent = leaf.promise().parent;
        if (!parent) {
            r.dead = true;
            break;
        }
        parent.promise().child = nullptr;
        parent.promise().wait = WaitKind::None;
        leaf.destroy();
        leaf = parent;
        leaf.resume();
    }
    r.running = false;
    if (r.dead) {
        DestroyChain(r.root);
        r.root = nullptr;
    }
    return true;
}

void World::RunRoutines(WaitKind phase) {
    size_t n = routines.size();
    for (size_t i = 0; i < n && i < routines.size(); ++i) {
        RoutineRecord* r = routines[i].get();
        if (r->dead || !r->root || r->running) continue;
        auto& p = Leaf(r->root).promise();
        bool ready = false;
        switch (p.wait) {
        case WaitKind::None: ready = phase == WaitKind::None; break;
        case WaitKind::Frame: ready = phase == WaitKind::None && time.frameCount > p.frame; break;
        case WaitKind::Seconds:
            ready = phase == WaitKind::None && time.frameCount > p.frame && time.time + 1e-6 >= p.until;
            break;
        case WaitKind::Realtime:
            ready = phase == WaitKind::None && time.frameCount > p.frame && time.unscaledTime + 1e-6 >= p.until;
            break;
        case WaitKind::EndOfFrame: ready = phase == WaitKind::EndOfFrame; break;
        case WaitKind::FixedUpdate: ready = phase == WaitKind::FixedUpdate && time.fixedStepCount > p.frame; break;
        case WaitKind::Until:
            ready = phase == WaitKind::None && time.frameCount > p.frame && (!p.condition || p.condition());
            break;
        case WaitKind::While:
            ready = phase == WaitKind::None && time.frameCount > p.frame && !(p.condition && p.condition());
            break;
        case WaitKind::Async:
            ready = phase == WaitKind::None && time.frameCount > p.frame && (!p.op || p.op->IsDone());
            break;
        case WaitKind::Child: ready = false; break;
        }
        if (ready) {
            if (p.wait == WaitKind::EndOfFrame) p.frame = time.frameCount;
            StepRoutine(*r);
        }
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const std::unique_ptr<RoutineRecord>& r) { return r->dead && !r->running; }),
                   routines.end());
}

void World::StopRoutine(RoutineHandle h) {
    for (auto& r : routines)
        if (r->id == h.id && !r->dead) {
            r->dead = true;
            if (!r->running && r->root) {
                DestroyChain(r->root);
                r->root = nullptr;
            }
        }
}

void World::StopRoutines(Behaviour* owner, const std::string* name) {
    for (auto& r : routines) {
        if (r->owner != owner || r->dead) continue;
        if (name && r->name != *name) continue;
        r->dead = true;
        if (!r->running && r->root) {
            DestroyChain(r->root);
            r->root = nullptr;
        }
    }
}

bool World::IsRoutineRunning(RoutineHandle h) const {
    for (auto& r : routines)
        if (r->id == h.id) return !r->dead;
    return false;
}

// ---- delayed calls ----------------------------------------------------------

void World::AddInvoke(Behaviour* owner, std::string name, float delay, float repeat, std::function<void()> fn) {
    InvokeRecord r;
    r.owner = owner;
    r.name = std::move(name);
    r.due = time.time + std::max(0.0f, delay);
    r.repeat = repeat;
    r.seq = nextInvokeSeq++;
    r.fn = std::move(fn);
    invokes.push_back(std::move(r));
}

void World::CancelInvokes(Behaviour* owner, const std::string* name) {
    for (auto& r : invokes)
        if (r.owner == owner && (!name || r.name == *name)) r.dead = true;
}

bool World::HasInvoke(const Behaviour* owner, const std::string* name) const {
    for (auto& r : invokes)
        if (!r.dead && r.owner == owner && (!name || r.name == *name)) return true;
    return false;
}

void World::RunInvokes() {
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes.size(); ++i)
        if (!invokes[i].dead && invokes[i].due <= time.time + 1e-6) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (invokes[a].due != invokes[b].due) return invokes[a].due < invokes[b].due;
        return invokes[a].seq < invokes[b].seq;
    });
    for (size_t idx : due) {
        if (invokes[idx].dead) continue;
        std::function<void()> fn = invokes[idx].fn;  // the list may grow while it runs
        if (invokes[idx].repeat > 0) invokes[idx].due += invokes[idx].repeat;
        else invokes[idx].dead = true;
        if (fn) fn();
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const InvokeRecord& r) { return r.dead; }),
                  invokes.end());
}

// ---- scenes -----------------------------------------------------------------

Scene* World::ActiveScene() const { return active; }

bool World::SetActiveScene(Scene* s) {
    if (!s || !s->loaded || s == dontDestroy.get()) return false;
    active = s;
    return true;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes)
        if (s->loaded) out.push_back(s.get());
    return out;
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : scenes)
        if (s->loaded && s->name == name) return s.get();
    return nullptr;
}

Scene* World::CreateScene(std::string name) {
    auto s = std::make_unique<Scene>(std::move(name), nextSceneHandle++);
    s->loaded = true;
    Scene* raw = s.get();
    scenes.push_back(std::move(s));
    if (!active) active = raw;
    return raw;
}

void World::UnloadScene(Scene* s) {
    if (!s || s == dontDestroy.get()) return;
    s->loaded = false;
    // the objects leave the scene now and are freed at the end of the frame
    std::vector<std::unique_ptr<SceneObject>> roots;
    roots.swap(s->roots);
    for (auto& r : roots) {
        SceneObject* o = r.get();
        o->scene = nullptr;
        graveyard.push_back(std::move(r));
        MarkDestroyRequested(o);
        if (o->activeInHierarchy) DeactivateSubtree(o);
    }
    if (active == s) {
        active = nullptr;
        for (auto& x : scenes)
            if (x->loaded && x.get() != s) {
                active = x.get();
                break;
            }
    }
    // keep the Scene object itself alive: handlers may still hold its pointer this frame
    for (auto it = scenes.begin(); it != scenes.end(); ++it)
        if (it->get() == s) {
            retiredScenes.push_back(std::move(*it));
            scenes.erase(it);
            break;
        }
}

void World::BroadcastFocus(bool focused) {
    size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours[i]; b && b->IsActiveAndEnabled()) b->OnApplicationFocus(focused);
}

void World::BroadcastPause(bool paused) {
    size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours[i]; b && b->IsActiveAndEnabled()) b->OnApplicationPause(paused);
}

// ---- object helpers ---------------------------------------------------------

void Destroy(Object* o, float delay) {
    if (World* w = World::Current()) w->QueueDestroy(o, delay);
}

void DestroyImmediate(Object* o) {
    if (World* w = World::Current(); w && o) w->DestroyNow(o);
}

void DontDestroyOnLoad(SceneObject* o) {
    World* w = World::Current();
    if (w && o) w->MoveToDontDestroy(o);
}

void World::MoveToDontDestroy(SceneObject* o) {
    while (o->GetParent()) o = o->GetParent();
    Scene* from = o->GetScene();
    Scene* to = dontDestroy.get();
    if (from == to || !from) return;
    for (auto it = from->roots.begin(); it != from->roots.end(); ++it)
        if (it->get() == o) {
            std::unique_ptr<SceneObject> own = std::move(*it);
            from->roots.erase(it);
            to->roots.push_back(std::move(own));
            break;
        }
    struct Walk {
        static void Run(SceneObject* x, Scene* s) {
            x->scene = s;
            for (const auto& c : x->children) Run(c.get(), s);
        }
    };
    Walk::Run(o, to);
}

void ForEachObject(const std::function<bool(SceneObject*)>& visit, bool includeInactive) {
    World* w = World::Current();
    if (!w) return;
    struct Walk {
        static bool Run(SceneObject* o, const std::function<bool(SceneObject*)>& v, bool inc) {
            if (!inc && !o->ActiveInHierarchy()) return true;
            if (!v(o)) return false;
            for (size_t i = 0; i < o->ChildCount(); ++i)
                if (!Run(o->GetChild(i), v, inc)) return false;
            return true;
        }
    };
    std::vector<Scene*> all = w->LoadedScenes();
    all.push_back(w->DontDestroyScene());
    for (Scene* s : all)
        for (size_t i = 0; i < s->RootCount(); ++i)
            if (!Walk::Run(s->Roots()[i].get(), visit, includeInactive)) return;
}

} // namespace eng
