#pragma once
// Scene loading by name (content/scenes/NAME.scene.json), single or additive,
// synchronous or asynchronous. A synchronous load is complete when the call
// returns. An asynchronous load reads and parses the file on a worker thread,
// holds at progress 0.9 while activation is held back, and builds the scene in
// the async-completion phase of a frame; the scene-loaded notices run after the
// new objects' creation and enable notices, and the operation reads done only
// after those notices have returned.

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AsyncOperation : public AsyncOp {
public:
    bool IsDone() const override { return isDone; }
    float Progress() const { return progress; }
    bool AllowSceneActivation() const { return allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation = allow; }
    bool Failed() const { return failed; }
    const std::string& SceneName() const { return sceneName; }
    // Raised once when the operation is done.
    Event<AsyncOperation*> completed;

    // Set by the loader.
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
    bool failed = false;
    std::string sceneName;
};

class SceneManager {
public:
    // False (and an error line) when the scene does not exist or its file is broken.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (and an error line) when the scene does not exist.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at once (its objects are freed at the end of the frame).
    static bool UnloadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* s);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();
    static Scene* GetSceneAt(int i);
    static bool SceneExists(std::string_view name);

    // Raised after a scene was built and its objects created and enabled.
    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();
    static Event<Scene*, Scene*>& ActiveSceneChanged();

    // Builds a scene from a document already in memory (tests, tools).
    static Scene* LoadSceneFromJson(std::string_view name, const std::string& json, LoadSceneMode mode = LoadSceneMode::Single);
};

} // namespace eng
