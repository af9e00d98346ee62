#pragma once
// A loaded scene: a name and its root objects, in order. Scenes are owned by the
// world; the special scene "DontDestroyOnLoad" holds the objects that survive loads.

#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene(std::string name, int handle) : name(std::move(name)), handle(handle) {}

    const std::string& Name() const { return name; }
    int Handle() const { return handle; }
    bool IsLoaded() const { return loaded; }
    size_t RootCount() const { return roots.size(); }
    std::vector<SceneObject*> GetRootObjects() const;
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

private:
    friend class World;
    friend class SceneObject;
    friend class SceneBuilder;
    friend struct BuilderAccess;
    std::string name;
    int handle = 0;
    bool loaded = false;
    bool unloading = false;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace eng
