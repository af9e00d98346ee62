// World: clock, frame, behaviour list and starts, activation, destroy, scenes, object
// helpers. Routines and delayed calls: WorldRoutines.cpp (the store: DelayedCalls.h).
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The world created or stepped last. Step sets it again, so with several worlds the one being
// stepped is current.
World* gCurrent = nullptr;

struct SystemFactory {
    SystemOrder order;
    std::function<std::unique_ptr<WorldSystem>(World&)> make;
};

std::vector<SystemFactory>& Factories() {
    // A static inside the function is built on first use, so systems can be registered during
    // static initialization in any order of source files.
    static std::vector<SystemFactory> f;
    return f;
}

} // namespace

World::World(WorldConfig cfg) : config(std::move(cfg)) {
    if (gCurrent) Log::Warning("A second world was created; it replaces the current one");
    // Set before the scenes and systems are made, so that their constructors can already reach
    // this world through Current().
    gCurrent = this;
    startWall = std::chrono::steady_clock::now();
    // Kept outside the scenes list: LoadedScenes and FindScene don't return it, SetActiveScene
    // refuses it and UnloadScene ignores it.
    dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    dontDestroy->loaded = true;
    Scene* s = CreateScene("Untitled");
    active = s;
    auto& fs = Factories();
    // The stable sort keeps registration order among equal orders, and systems are constructed in
    // that sequence. A factory may return null to leave its system out.
    std::stable_sort(fs.begin(), fs.end(), [](const SystemFactory& a, const SystemFactory& b) { return a.order < b.order; });
    for (auto& f : fs)
        if (auto sys = f.make(*this)) AddSystem(std::move(sys), f.order);
}

World::~World() {
    // Routines first: their frames may hold references into objects.
    ClearRoutines();
    delayedCalls.Clear();
    // Sends OnDisable and OnDestroy but frees nothing, so a handler can still reach objects in
    // other lists whose turn has passed or is yet to come.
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
    // Objects are freed before the systems, so a component's destructor still finds the systems in
    // place.
    scenes.clear();
    dontDestroy.reset();
    graveyard.clear();
    systems.clear();
    systemsByType.clear();
    // A newer world may have taken over; destroying the older one must not clear it.
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

void World::RegisterSystem(SystemOrder order, std::function<std::unique_ptr<WorldSystem>(World&)> make) {
    Factories().push_back({order, std::move(make)});
}

void World::AddSystem(std::unique_ptr<WorldSystem> s, SystemOrder order) {
    WorldSystem* raw = s.get();
    // Keyed by the dynamic type. A second system of the same type takes over the lookup entry,
    // though both stay in the run list.
    systemsByType[std::type_index(typeid(*raw))] = raw;
    // upper_bound inserts after entries of equal order, so equal systems run in the order they
    // were added.
    auto it = std::upper_bound(systems.begin(), systems.end(), order,
                               [](SystemOrder o, const auto& e) { return o < e.first; });
    systems.insert(it, {order, std::move(s)});
}

// ---- clock ------------------------------------------------------------------

void World::AdvanceClock() {
    time.frameCount++;
    double real;
    if (config.virtualClock) {
        real = 1.0 / 60.0;
        // Derived from the frame count rather than summed, so no rounding error builds up: frame
        // 30 is exactly 0.5 s.
        time.realtime = (double)time.frameCount / 60.0;
        time.unscaledTime = time.realtime;
    } else {
        // After a long stall unscaledTime moves on by at most one second, while realtime follows
        // the wall clock.
        real = std::clamp(pendingRealDelta, 0.0, 1.0);
        time.realtime = std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
        time.unscaledTime += real;
    }
    time.unscaledDeltaTime = (float)real;
    // The cap applies before the scale: a 0.5 s frame at scale 2 gives a deltaTime of about 0.667
    // (1/3 * 2), while unscaledDeltaTime stays 0.5.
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
        // While this is set, Time::Seconds and Time::DeltaTime answer with the fixed clock. With
        // 1/60 s frames and a 0.02 step, the first frame runs no step and the second, at 0.033,
        // runs one.
        time.inFixedStep = true;
        time.fixedTime += time.fixedDeltaTime;
        time.fixedUnscaledTime += time.fixedDeltaTime;
        time.fixedStepCount++;
        RunStarts();
        RunBehaviours(&Behaviour::FixedUpdate);
        RunRoutines(WaitKind::FixedUpdate);
        for (auto& [o, s] : systems) s->OnFixedStep();
        time.inFixedStep = false;
    }

    RunStarts();
    RunBehaviours(&Behaviour::Update);
    RunRoutines(WaitKind::None);
    RunInvokes();
    for (auto& [o, s] : systems) s->OnAnimate();
    // Behaviours enabled during Update, routines, delayed calls or animation get their Start here,
    // ahead of their first LateUpdate in the same frame.
    RunStarts();
    RunBehaviours(&Behaviour::LateUpdate);
    for (auto& [o, s] : systems) s->OnRender();
    RunRoutines(WaitKind::EndOfFrame);
    // Destruction waits until rendering and the end-of-frame routines are done, so an object
    // passed to Destroy during Update stays in memory until here. Loads follow, once the old
    // objects are gone.
    RunDestroys();
    RunPendingLoads();
    for (auto& [o, s] : systems) s->OnAsyncCompletions();
    for (auto& [o, s] : systems) s->OnFrameEnd();
    // Compacting moves entries to other indices, so it must stay outside the loops that walk the
    // behaviour list.
    CompactBehaviours();
}

void World::RunBehaviours(void (Behaviour::*step)()) {
    // The count is taken once, so behaviours registered during the pass wait for the next one.
    // Access by index survives growth of the vector, and a removed behaviour reads as null.
    const size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b && b->started && b->enabled && !b->destroyRequested && b->GetObject()->activeInHierarchy) (b->*step)();
    }
}

void World::RunStarts() {
    // A Start may enable further behaviours; these land in the fresh queue and run in the next
    // round of the same call. The limit of 64 rounds stops an endless chain, leaving the rest for
    // the next RunStarts.
    for (int guard = 0; !startQueue.empty() && guard < 64; ++guard) {
        std::vector<Ref<Behaviour>> q;
        q.swap(startQueue);
        for (const Ref<Behaviour>& ref : q) {
            Behaviour* b = ref.Get();
            if (!b) continue;  // destroyed while queued
            b->startQueued = false;
            // A behaviour disabled or inactive by now drops out of the queue with startQueued
            // cleared, so its next enabling can queue it again.
            if (b->started || !b->enabled || !b->GetObject()->activeInHierarchy) continue;
            // Set before the call, so that being disabled and enabled inside Start does not queue
            // a second one.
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
        // The slot is emptied, not erased, because other behaviours store their index and a pass
        // over the list may be running.
        behaviours[(size_t)b->listIndex] = nullptr;
        behaviourHoles++;
    }
    b->listIndex = -1;
    // A queued start needs no removal: its Ref reads as empty once b is freed.
}

void World::QueueStart(Behaviour* b) {
    if (b->started || b->startQueued) return;
    b->startQueued = true;
    startQueue.emplace_back(b);
}

void World::CompactBehaviours() {
    // Needs at least 64 holes that make up a quarter of the list: 64 holes in 256 entries are
    // compacted, 64 in 300 are not.
    if (behaviourHoles < 64 || behaviourHoles * 4 < behaviours.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < behaviours.size(); ++r) {
        Behaviour* b = behaviours[r];
        if (!b) continue;
        // The write index never passes the read index, so the list is packed in place and the
        // behaviours keep their relative order.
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
            // The walk continues below inactive objects, so that their descendants also lose the
            // dormant flag and read as inactive, but only active objects are listed for notices.
            o->dormant = false;
            o->activeInHierarchy = parentActive && o->activeSelf;
            if (o->activeInHierarchy) out.push_back(o);
            for (const auto& c : o->children) Run(c.get(), o->activeInHierarchy, out);
        }
    };
    // A root that belongs to no scene counts as inactive, so nothing below it is awoken.
    bool parentActive = root->parent ? root->parent->activeInHierarchy : root->scene != nullptr;
    Walk::Run(root, parentActive, order);
    // Awake and OnEnable may destroy objects further down the list; a Ref then reads as null where
    // a raw pointer would dangle.
    std::vector<Ref<SceneObject>> refs(order.begin(), order.end());
    for (auto& r : refs) {
        SceneObject* o = r.Get();
        if (!o) continue;
        // The size is read again each round, so a component appended by an Awake or OnEnable is
        // reached in the same pass.
        for (size_t i = 0; i < o->components.size(); ++i) {
            if (!o->activeInHierarchy || o->IsDestroyRequested()) break;
            Component* c = o->components[i].get();
            Ref<Component> cref(c);
            if (!c->awoken) {
                // Set before the call so that a nested activation does not run Awake twice. If
                // Awake deactivates the object, OnEnable is skipped and a later activation goes
                // straight to it.
                c->awoken = true;
                c->Awake();
                if (!cref || !o->activeInHierarchy) continue;
            }
            if (c->IsEnabledSelf() && !c->enableNotified && !c->destroyNotified) {
                // Records that an OnDisable is owed; NotifyDisable clears it, which keeps the two
                // calls paired.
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
            // Below an inactive object everything is inactive already, so the walk can stop there.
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
            // Routines depend on the object being active, so they stop even on a disabled
            // behaviour that is owed no OnDisable.
            if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutines(b, nullptr);
            if (c->enableNotified) NotifyDisable(c);
        }
    }
}

void World::NotifyDisable(Component* c) {
    Ref<Component> ref(c);
    c->enableNotified = false;
    c->OnDisable();
    // Drops the subscriptions that OnDisable left in place. The Ref is read again because
    // OnDisable may have destroyed the component, in which case the cast yields null.
    if (auto* b = dynamic_cast<Behaviour*>(ref.Get())) b->whileEnabled.Clear();
}

// ---- destroy ----------------------------------------------------------------

void World::MarkDestroyRequested(SceneObject* o) {
    // The flags take effect at once: RunBehaviours skips the whole subtree for the rest of the
    // frame, although it is freed later.
    o->destroyRequested = true;
    for (const auto& c : o->components) c->destroyRequested = true;
    for (const auto& ch : o->children) MarkDestroyRequested(ch.get());
}

void World::QueueDestroy(Object* o, float delay) {
    if (!o) return;
    if (auto* so = dynamic_cast<SceneObject*>(o)) {
        if (so->IsDestroyRequested()) return;
        // With a delay the object stays unmarked and keeps running until it is due, so it can
        // still be destroyed sooner by another call.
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
    // Keeps slot and generation instead of a pointer, so RunDestroys can look the object up and
    // pass over one already freed. The due time is on the scaled clock: a delay of 2 at time 10
    // falls due at 12, and a time scale of 0 holds it back.
    destroyQueue.push_back({o->SlotIndex(), o->SlotGeneration(), time.time + std::max(0.0f, delay)});
}

void World::RunDestroys() {
    for (int guard = 0; guard < 16 && !destroyQueue.empty(); ++guard) {
        std::vector<DestroyRecord> due, later;
        for (auto& d : destroyQueue) (d.due <= time.time + 1e-9 ? due : later).push_back(d);
        // Swapped before handlers run, so whatever an OnDestroy queues goes into the live queue
        // and is taken up in the next round. After 16 rounds the remainder waits for the next
        // frame.
        destroyQueue.swap(later);
        if (due.empty()) break;
        for (auto& d : due)
            if (Object* o = detail::SlotLookup(d.slot, d.generation)) DestroyNow(o);
    }
    while (!graveyard.empty()) {
        // Taken off the list before its handlers run, since those may unload another scene and
        // grow the graveyard. The tree is freed at the end of each pass.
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
        // A component that never had Awake gets no OnDestroy, and the flag keeps a second route to
        // destruction from repeating the call. Parents are notified before their children.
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
    // OnDisable or OnDestroy may destroy this same object immediately, so the Ref is checked after
    // each batch of handlers before o is used again.
    if (!ref) return;
    NotifyDestroy(o);
    if (!ref) return;
    // The owner is the parent, else the scene. A root from an unloaded scene has neither and is
    // looked for in the graveyard below.
    std::vector<std::unique_ptr<SceneObject>>* list =
        o->parent ? &o->parent->children : (o->scene ? &o->scene->roots : nullptr);
    std::unique_ptr<SceneObject> owned;
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& l) {
        for (auto it = l.begin(); it != l.end(); ++it)
            if (it->get() == o) {
                // Moved out before the erase, so that destructors run once the list is consistent
                // again.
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
    // OnDisable comes before OnDestroy, and either may free the component, hence the Ref checks
    // before it is touched again.
    if (c->enableNotified) NotifyDisable(c);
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
        // Repeats the test from QueueDestroy because DestroyImmediate comes here directly.
        if (c->GetObject() && c->GetObject()->GetTransform() == c) {
            Log::Error("Can't destroy Transform component of '" + c->GetName() + "'. Destroy the object instead.", c);
            return;
        }
        DestroyComponent(c);
    }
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
    // Also applies after the last scene was unloaded: the next one created becomes the active
    // scene.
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
        // With no scene, the tree can't be activated again before it is freed. OnDisable is sent
        // below right away, while OnDestroy waits for RunDestroys to empty the graveyard.
        o->scene = nullptr;
        graveyard.push_back(std::move(r));
        MarkDestroyRequested(o);
        if (o->activeInHierarchy) DeactivateSubtree(o);
    }
    if (active == s) {
        // Falls back to the first scene still loaded, or to null when there is none.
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
            // Held until the end of RunDestroys, after the OnDestroy handlers of the scene's
            // objects have run.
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
            // Ownership moves from one root list to the other without activation notices, so the
            // behaviours run on undisturbed.
            std::unique_ptr<SceneObject> own = std::move(*it);
            from->roots.erase(it);
            to->roots.push_back(std::move(own));
            break;
        }
    struct Walk {
        static void Run(SceneObject* x, Scene* s) {
            // Every object stores its own scene pointer, so the whole tree has to be updated.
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
            // Skips the inactive object with everything below it and goes on to its siblings. A
            // false from the visitor, in contrast, ends the walk across all scenes.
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
