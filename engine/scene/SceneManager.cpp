/*
 * Loads, unloads and activates scenes by name in the current World, and tells listeners through
 * three shared events. Every load path ends in Install, which swaps scenes, builds the objects,
 * wakes them and raises the notices in a fixed order. Synchronous loads read, parse and install in
 * one call. Asynchronous loads parse on a worker thread and wait in the World's pendingLoads
 * queue, which RunPendingLoads drains from the front.
 */
#include "engine/scene/SceneManager.h"

#include "engine/reflect/JsonPosition.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonPosition.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <future>

namespace eng {

// One queued asynchronous load. The worker's result arrives through parsed, is moved once into doc
// when ready turns true, and op is shared with the caller, who watches progress through it.
struct World::PendingLoad {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
    std::future<Result<Json>> parsed;
    bool ready = false;
    Result<Json> doc = Result<Json>::Fail("not read");
};

namespace {

// Returns read and parse errors instead of logging them, because LoadSceneAsync runs this on a
// worker thread; the callers log on their own side.
Result<Json> ReadScene(const std::filesystem::path& path) {
    Result<std::string> text = ReadFile(path);
    if (!text) return Result<Json>::Fail(text.Error());
    return Json::Parse(*text);
}

// Turns a parsed document into a live scene. The current World must exist, since it is used here
// without a check.
Scene* Install(std::string_view name, const Json& doc, LoadSceneMode mode, const std::string& file) {
    World* w = World::Current();
    // Taken before the unloads below, so that the comparison at the end sees the scene that was
    // active when the load began.
    Scene* previousActive = w->ActiveScene();
    if (mode == LoadSceneMode::Single)
        for (Scene* s : w->LoadedScenes()) {
            w->UnloadScene(s);
            SceneManager::SceneUnloaded().Raise(s);
        }
    Scene* scene = w->CreateScene(std::string(name));
    // An additive load takes over as active scene only when there is none. This runs before
    // Activate because SceneObject::Create puts parentless objects in the active scene, so objects
    // made during creation notices of a single load land in the new scene.
    if (mode == LoadSceneMode::Single || !w->ActiveScene()) w->SetActiveScene(scene);
    std::vector<SceneObject*> roots = SceneBuilder::BuildScene(doc, *scene, file);
    SceneBuilder::Activate(roots);
    SceneManager::SceneLoaded().Raise(scene, mode);
    if (w->ActiveScene() != previousActive) SceneManager::ActiveSceneChanged().Raise(previousActive, w->ActiveScene());
    return scene;
}

} // namespace

// A function-local static is created on first use, so other code can subscribe during start-up
// whatever the initialisation order.
Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Event<Scene*, LoadSceneMode> e;
    return e;
}
Event<Scene*>& SceneManager::SceneUnloaded() {
    static Event<Scene*> e;
    return e;
}
Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() {
    static Event<Scene*, Scene*> e;
    return e;
}

bool SceneManager::SceneExists(std::string_view name) { return Resources::SceneExists(name); }

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    World* w = World::Current();
    if (!w) return false;
    auto path = Resources::ScenePath(name);
    if (!path) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it does not exist");
        return false;
    }
    // Parsing finishes before Install is called, so a broken file leaves the loaded scenes
    // untouched even in Single mode.
    Result<Json> doc = ReadScene(*path);
    const std::string file = "scenes/" + std::string(name) + ".scene.json";
    if (!doc) {
        Log::Error(JsonErrorLine(file, "Scene '" + std::string(name) + "' couldn't be loaded: ", doc.Error()));
        return false;
    }
    Install(name, *doc, mode, file);
    return true;
}

Scene* SceneManager::LoadSceneFromJson(std::string_view name, const std::string& json, LoadSceneMode mode) {
    if (!World::Current()) return nullptr;
    Result<Json> doc = Json::Parse(json);
    if (!doc) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: " + doc.Error());
        return nullptr;
    }
    return Install(name, *doc, mode, std::string(name));
}

// A missing scene gives nullptr at once, but a file that fails to parse is reported later, through
// the operation's failed flag.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    World* w = World::Current();
    if (!w) return nullptr;
    auto path = Resources::ScenePath(name);
    if (!path) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it does not exist");
        return nullptr;
    }
    auto p = std::make_shared<World::PendingLoad>();
    p->name = std::string(name);
    p->mode = mode;
    p->op = std::make_shared<AsyncOperation>();
    p->op->sceneName = p->name;
    std::filesystem::path file = *path;
    // The path is captured by value, so the worker doesn't depend on this call's locals.
    p->parsed = std::async(std::launch::async, [file] { return ReadScene(file); });
    w->AddPendingLoad(p);
    return p->op;
}

void World::AddPendingLoad(std::shared_ptr<PendingLoad> p) { pendingLoads.push_back(std::move(p)); }

// Needs at least two calls per good load: one collects the parsed document and sets progress to
// 0.9, a later one installs it and sets 1.0.
void World::RunPendingLoads() {
    // in request order: a later load waits for the ones before it
    while (!pendingLoads.empty()) {
        std::shared_ptr<PendingLoad> p = pendingLoads.front();
        if (!p->ready) {
            if (p->parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                // a virtual clock must not depend on how fast the disk is
                if (config.virtualClock) p->parsed.wait();
                else return;
            }
            // A future gives its result only once, which is why ready guards this block.
            p->doc = p->parsed.get();
            p->ready = true;
            p->op->progress = 0.9f;
            if (!p->doc) {
                Log::Error(JsonErrorLine("scenes/" + p->name + ".scene.json", "Scene '" + p->name + "' couldn't be loaded: ",
                                         p->doc.Error()));
                p->op->failed = true;
                p->op->isDone = true;
                pendingLoads.erase(pendingLoads.begin());
                p->op->completed.Raise(p->op.get());
                continue;
            }
            return;  // parsed this frame; activation comes on a later frame
        }
        // A load held back here also holds back every load queued behind it.
        if (!p->op->allowSceneActivation) return;
        // Removed before Install and the completed event, since their handlers may queue further
        // loads; the local p keeps the entry alive.
        pendingLoads.erase(pendingLoads.begin());
        Install(p->name, *p->doc, p->mode, "scenes/" + p->name + ".scene.json");
        p->op->progress = 1.0f;
        p->op->isDone = true;
        p->op->completed.Raise(p->op.get());
    }
}

bool SceneManager::UnloadScene(std::string_view name) {
    World* w = World::Current();
    if (!w) return false;
    Scene* s = w->FindScene(name);
    if (!s) return false;
    w->UnloadScene(s);
    SceneUnloaded().Raise(s);
    return true;
}

// Unloads immediately, so the returned operation is already done; failed is true when no such
// scene was loaded.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->failed = !UnloadScene(name);
    op->progress = 1;
    op->isDone = true;
    return op;
}

Scene* SceneManager::GetActiveScene() { return World::Current() ? World::Current()->ActiveScene() : nullptr; }

bool SceneManager::SetActiveScene(Scene* s) {
    World* w = World::Current();
    if (!w) return false;
    Scene* prev = w->ActiveScene();
    if (!w->SetActiveScene(s)) return false;
    // Setting the scene that is already active succeeds but raises nothing.
    if (prev != s) ActiveSceneChanged().Raise(prev, s);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) { return World::Current() ? World::Current()->FindScene(name) : nullptr; }

int SceneManager::SceneCount() { return World::Current() ? (int)World::Current()->LoadedScenes().size() : 0; }

Scene* SceneManager::GetSceneAt(int i) {
    if (!World::Current()) return nullptr;
    auto all = World::Current()->LoadedScenes();
    return i >= 0 && i < (int)all.size() ? all[(size_t)i] : nullptr;
}

} // namespace eng
