#pragma once
// The running game world: scenes, the behaviour list, routines, delayed calls,
// deferred destroys, the clock and the engine systems (physics, animation,
// rendering, audio, input), stepped one frame at a time. Exactly one world is
// current; tests make one per test.
//
// One frame, in order: input; fixed steps (0..n at the fixed step, physics after
// each); first-frame steps; per-frame steps; routines; delayed calls; animation;
// late steps; rendering; end-of-frame waits; deferred destroys; async completions.

#include "engine/core/Ref.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SystemOrder.h"
#include "engine/scene/Time.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Behaviour;
class Component;
class Object;
class SceneObject;
class Template;
class Transform;

struct WorldConfig {
    std::string contentRoot = "content";  // scenes, templates, tables, pictures...
    std::string dataDir;                  // persistent data folder; empty: no storage
    bool virtualClock = true;             // every frame exactly 1/60 s
    bool headless = true;
};

// An engine service stepped by the world. Each hook runs at its place in the frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnInput() {}
    virtual void OnFixedStep() {}        // after the behaviours' fixed steps
    virtual void OnAnimate() {}          // after delayed calls, before late steps
    virtual void OnRender() {}           // after late steps
    virtual void OnAsyncCompletions() {} // end of the frame
    virtual void OnFrameEnd() {}         // after everything else
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    const WorldConfig& Config() const { return config; }

    // ---- frame loop ----
    void Step();           // one frame
    void Step(int frames); // n frames
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    TimeState& TimeNow() { return time; }
    // Real clock only: the frame time the next Step() will use, measured by the caller.
    void SetRealFrameTime(double seconds) { pendingRealDelta = seconds; }

    // ---- systems ----
    // Factories registered at start-up make one system per new world, by order;
    // systems of the same order run in the order they were added.
    static void RegisterSystem(SystemOrder order, std::function<std::unique_ptr<WorldSystem>(World&)> make);
    template <class T> T* GetSystem() const;
    void AddSystem(std::unique_ptr<WorldSystem> s, SystemOrder order);

    // ---- scenes ----
    Scene* ActiveScene() const;
    bool SetActiveScene(Scene* s);
    Scene* DontDestroyScene() const { return dontDestroy.get(); }
    std::vector<Scene*> LoadedScenes() const;  // in load order, without DontDestroyOnLoad
    Scene* FindScene(std::string_view name) const;
    Scene* CreateScene(std::string name);      // an empty loaded scene
    void UnloadScene(Scene* s);                // its objects are destroyed (deferred)

    // ---- used by components and the scene code ----
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void QueueStart(Behaviour* b);
    void QueueDestroy(Object* o, float delay);
    void DestroyNow(Object* o);
    void ActivateSubtree(SceneObject* o);     // awake/enable notices for a newly active subtree
    void DeactivateSubtree(SceneObject* o);   // disable notices, routines stopped
    void MoveToDontDestroy(SceneObject* root);
    // OnApplicationFocus / OnApplicationPause to every active, enabled behaviour.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

    // Routines and delayed calls (Behaviour's methods forward here).
    RoutineHandle StartRoutine(Behaviour* owner, std::string name, Routine r);
    void StopRoutine(RoutineHandle h);
    void StopRoutines(Behaviour* owner, const std::string* name);
    bool IsRoutineRunning(RoutineHandle h) const;
    void AddInvoke(Behaviour* owner, std::string name, float delay, float repeat, std::function<void()> fn);
    void CancelInvokes(Behaviour* owner, const std::string* name);
    bool HasInvoke(const Behaviour* owner, const std::string* name) const;

    // Scene loading plumbing (SceneManager uses it).
    struct PendingLoad;
    void AddPendingLoad(std::shared_ptr<PendingLoad> p);

private:
    void AdvanceClock();
    void RunStarts();
    // Calls step on every behaviour that runs now: started, enabled, not being
    // destroyed, on an active object; behaviours added meanwhile wait for the next pass.
    void RunBehaviours(void (Behaviour::*step)());
    void RunRoutines(WaitKind phase);
    void ClearRoutines();
    void RunInvokes();
    void RunDestroys();
    void RunPendingLoads();
    void CompactBehaviours();
    void DestroyObjectTree(SceneObject* o);
    void NotifyDestroy(SceneObject* o);
    void DestroyComponent(Component* c);
    // OnDisable, then the behaviour's handlers held while enabled are dropped.
    void NotifyDisable(Component* c);
    struct RoutineRecord;
    bool StepRoutine(RoutineRecord& r);

    WorldConfig config;
    TimeState time;
    bool quitRequested = false;
    double pendingRealDelta = 1.0 / 60.0;
    std::chrono::steady_clock::time_point startWall;

    std::vector<std::pair<SystemOrder, std::unique_ptr<WorldSystem>>> systems;
    std::unordered_map<std::type_index, WorldSystem*> systemsByType;

    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> dontDestroy;
    Scene* active = nullptr;
    int nextSceneHandle = 1;

    std::vector<Behaviour*> behaviours;
    size_t behaviourHoles = 0;
    std::vector<Ref<Behaviour>> startQueue;  // a destroyed behaviour reads as empty

    // Routines and delayed calls: WorldRoutines.cpp.
    struct RoutineRecord {
        uint64_t id = 0;
        Behaviour* owner = nullptr;
        std::string name;
        Routine::Handle root;
        bool running = false;
        bool dead = false;
    };
    std::vector<std::unique_ptr<RoutineRecord>> routines;
    std::unordered_map<const Behaviour*, uint32_t> liveRoutines;  // owner -> routines not yet dead
    uint64_t nextRoutineId = 1;
    void MarkDead(RoutineRecord& r);
    DelayedCalls delayedCalls;

    struct DestroyRecord {
        uint32_t slot, generation;
        double due;
    };
    std::vector<DestroyRecord> destroyQueue;
    // Objects taken out of their scene by an unload, freed at the end of the frame.
    std::vector<std::unique_ptr<SceneObject>> graveyard;

    std::vector<std::unique_ptr<Scene>> retiredScenes;
    std::vector<std::shared_ptr<PendingLoad>> pendingLoads;
    static void MarkDestroyRequested(SceneObject* o);
    friend class SceneObject;
    friend class SceneBuilder;
    friend class Behaviour;
};

template <class T>
T* World::GetSystem() const {
    auto it = systemsByType.find(std::type_index(typeid(T)));
    return it == systemsByType.end() ? nullptr : static_cast<T*>(it->second);
}

// ---- object helpers of the current world ----

// Destroys a scene object (with its subtree) or a component at the end of the
// frame, or after delay seconds of scaled time.
void Destroy(Object* o, float delay = 0.0f);
// Destroys it now; never call it on an object whose step is running.
void DestroyImmediate(Object* o);
// Moves a root object (or the root of o) into the scene that survives loads.
void DontDestroyOnLoad(SceneObject* o);
// A copy of a live object with its subtree. References inside the copied subtree
// point into the copy; references outside stay as they are.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr, bool keepWorld = false);
// A new object tree from a template asset, under parent or at the root of the active scene.
SceneObject* Instantiate(const Template& t, SceneObject* parent = nullptr);

// Every object of the loaded scenes (and DontDestroyOnLoad), depth first, in scene order.
void ForEachObject(const std::function<bool(SceneObject*)>& visit, bool includeInactive);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace eng

#include "engine/scene/SceneObject.h"

namespace eng {

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachObject(
        [&](SceneObject* o) {
            for (const auto& c : o->Components())
                if (T* t = dynamic_cast<T*>(c.get())) {
                    if (!includeInactive && !c->IsEnabledSelf()) continue;
                    found = t;
                    return false;
                }
            return true;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachObject(
        [&](SceneObject* o) {
            for (const auto& c : o->Components())
                if (T* t = dynamic_cast<T*>(c.get())) {
                    if (!includeInactive && !c->IsEnabledSelf()) continue;
                    out.push_back(t);
                }
            return true;
        },
        includeInactive);
    return out;
}

} // namespace eng
