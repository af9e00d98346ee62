#pragma once
// A node of the scene tree: name, tag, layer, own active flag, children in order
// and an ordered list of components, the first of which is its Transform (or a
// RectTransform on the canvas). A scene owns its root objects; an object owns its
// children and components. Create objects with SceneObject::Create or
// Instantiate; free them with Destroy (end of frame) or DestroyImmediate.

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;
class Transform;
class World;

class SceneObject : public Object {
public:
    ~SceneObject() override;

    // A new active object at the root of the active scene, or under parent
    // (keeping a local identity transform). The world owns it.
    static SceneObject* Create(std::string name = "GameObject", SceneObject* parent = nullptr);

    std::string GetName() const override { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int GetLayer() const { return layer; }
    void SetLayer(int l) { layer = l; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Runs enable/disable notices through the subtree when the effective state
    // changes; nothing when the flag already has that value.
    void SetActive(bool active);

    Transform* GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }
    World* GetWorld() const { return world; }

    // ---- hierarchy ----
    SceneObject* GetParent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    SceneObject* GetChild(size_t i) const;  // nullptr when out of range
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    // Moves under newParent (nullptr: root of the object's scene). With
    // keepWorld the world position, rotation and scale stay; else the local ones.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    bool IsChildOf(const SceneObject* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex((int)SiblingCount() - 1); }
    // Child by name, or by path "a/b/c" below this object; inactive ones included.
    SceneObject* FindChild(std::string_view path) const;
    // "Root/Child/Name", for messages.
    std::string HierarchyPath() const;

    // ---- components ----
    template <class T> T* AddComponent();
    Component* AddComponent(const TypeInfo& type);  // nullptr (with a log line) when not creatable
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    // By registered type, matching the type and every type derived from it.
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    int ComponentIndex(const Component* c) const;

    // ---- messages by name ----
    // Calls the registered method `method` on every behaviour of this object that
    // has one taking args.size() arguments. Returns how many received it.
    int SendMessage(std::string_view method, std::vector<Value> args = {});
    int BroadcastMessage(std::string_view method, std::vector<Value> args = {});  // self and active descendants

    // ---- finding (loaded scenes, in scene order) ----
    static SceneObject* Find(std::string_view nameOrPath);  // active objects only
    static SceneObject* FindWithTag(std::string_view tag);  // first active object
    static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

    explicit SceneObject(std::string name, World* world);

private:
    friend class World;
    friend class Scene;
    friend class SceneBuilder;
    friend struct BuilderAccess;
    size_t SiblingCount() const;
    Component* Attach(std::unique_ptr<Component> c, bool notify);
    void ReplaceTransform(std::unique_ptr<Transform> t);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dormant = false;  // being built by a loader: no notices yet
    World* world = nullptr;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

// ---- templates ----

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    c->SetType(&TypeOf<T>());
    return static_cast<T*>(Attach(std::move(c), true));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    struct Walk {
        static void Run(const SceneObject* o, bool inc, std::vector<T*>& out) {
            if (!inc && !o->activeInHierarchy) return;
            for (const auto& c : o->components)
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            for (const auto& ch : o->children) Run(ch.get(), inc, out);
        }
    };
    Walk::Run(this, includeInactive, out);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent) {
        if (!includeInactive && !o->activeInHierarchy) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->parent) {
        if (!includeInactive && !o->activeInHierarchy) continue;
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T> T* Component::GetComponent() const { return owner ? owner->GetComponent<T>() : nullptr; }
template <class T> std::vector<T*> Component::GetComponents() const { return owner ? owner->GetComponents<T>() : std::vector<T*>{}; }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return owner ? owner->GetComponentInChildren<T>(inc) : nullptr; }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return owner ? owner->GetComponentsInChildren<T>(inc) : std::vector<T*>{}; }
template <class T> T* Component::GetComponentInParent(bool inc) const { return owner ? owner->GetComponentInParent<T>(inc) : nullptr; }

} // namespace eng
