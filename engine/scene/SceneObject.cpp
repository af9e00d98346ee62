/*
 * Implements the scene tree node: ownership of children and components, moves within the tree,
 * active state, component creation, messages by name and searches. Each object sits in one owning
 * list, its parent's children or its scene's roots, and SetParent and SetSiblingIndex move that
 * unique_ptr between or within lists. The effective state activeInHierarchy combines the object's
 * own flag with its parent's; changes to it go to the World, which runs the notices. Dormant
 * objects, still being built, get no notices. The Transform stays at components[0], and the
 * transform pointer refers to that same entry.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace eng {

// Fills components[0] with a plain Transform, so later code can use transform without a null
// check. The type is set by hand because the object doesn't come from TypeInfo::Create.
SceneObject::SceneObject(std::string n, World* w) : name(std::move(n)), world(w) {
    auto t = std::make_unique<Transform>();
    t->SetType(&TypeOf<Transform>());
    t->owner = this;
    transform = t.get();
    components.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Children first, then components in reverse order, so that a component's
    // destructor still finds its object's other parts.
    children.clear();
    while (!components.empty()) components.pop_back();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    World* w = World::Current();
    if (!w) {
        Log::Error("SceneObject::Create without a world");
        return nullptr;
    }
    auto o = std::make_unique<SceneObject>(std::move(name), w);
    // Kept because o gives up ownership when it is moved into the parent's or scene's list.
    SceneObject* raw = o.get();
    if (parent) {
        raw->parent = parent;
        raw->scene = parent->scene;
        // Under an inactive parent the new object has activeSelf true but activeInHierarchy false.
        raw->activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(std::move(o));
    } else {
        Scene* s = w->ActiveScene();
        raw->scene = s;
        raw->activeInHierarchy = true;
        s->roots.push_back(std::move(o));
    }
    return raw;
}

SceneObject* SceneObject::GetChild(size_t i) const { return i < children.size() ? children[i].get() : nullptr; }

// The own flag is stored even under an inactive parent, where the effective state can't change and
// no notices run.
void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    bool parentActive = parent ? parent->activeInHierarchy : (scene != nullptr);
    if (!parentActive || dormant) {
        // While dormant, only the effective flag is updated; the notices are left for when the
        // loader activates the tree.
        if (dormant) activeInHierarchy = active && parentActive;
        return;
    }
    if (!world) return;
    if (active) world->ActivateSubtree(this);
    else world->DeactivateSubtree(this);
}

// The setter is passed in because this free function can't reach the private scene field, while a
// lambda written inside a member function can.
static void SetSceneRecursive(SceneObject* o, Scene* s, void (*setter)(SceneObject*, Scene*)) {
    setter(o, s);
    for (const auto& c : o->Children()) SetSceneRecursive(c.get(), s, setter);
}

// An object in no scene counts as its own single sibling, so SetAsLastSibling asks for index 0.
size_t SceneObject::SiblingCount() const {
    if (parent) return parent->children.size();
    return scene ? scene->roots.size() : 1;
}

// Walks up the parent chain, starting at this object. SetParent relies on it to refuse moves that
// would close a loop in the tree.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (o == ancestor) return true;
    return false;
}

// Moves the owning pointer first, then corrects the transform, then runs notices, so handlers see
// the finished hierarchy. Without keepWorld the local values are left as they are and the object
// may jump in the world.
void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot make an object a child of itself or of its own descendant", this);
        return;
    }
    // World values must be read before the parent changes, because afterwards they would be
    // computed from the new parent.
    Vector3 worldPos = transform->Position();
    Quaternion worldRot = transform->Rotation();
    Vector3 worldScale = transform->LossyScale();

    // take ourselves out of the old container
    std::vector<std::unique_ptr<SceneObject>>* from = parent ? &parent->children : (scene ? &scene->roots : nullptr);
    std::unique_ptr<SceneObject> self;
    if (from) {
        for (auto it = from->begin(); it != from->end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                from->erase(it);
                break;
            }
    }
    // Nothing has been changed at this point, so the early return leaves the object as it was.
    if (!self) {
        Log::Error("SetParent: object is not in the scene tree", this);
        return;
    }
    bool wasActive = activeInHierarchy;
    parent = newParent;
    // With no new parent the object becomes a root of the scene it is already in.
    Scene* newScene = newParent ? newParent->scene : scene;
    if (newParent) newParent->children.push_back(std::move(self));
    else if (newScene) newScene->roots.push_back(std::move(self));
    if (newScene != scene)
        SetSceneRecursive(this, newScene, [](SceneObject* o, Scene* s) { o->scene = s; });

    if (keepWorld) {
        Transform* pt = newParent ? newParent->transform : nullptr;
        Vector3 ps = pt ? pt->LossyScale() : Vector3(1);
        Vector3 local = worldScale;
        // Divides out the new parent's scale per axis: world scale 2 under a parent scale of 4
        // gives local 0.5. A parent axis of 0 can't be divided out, so the local scale becomes 0.
        for (int i = 0; i < 3; ++i) local[i] = ps[i] != 0.0f ? worldScale[i] / ps[i] : 0.0f;
        transform->localScale = local;
        // World rotation is parent times local, so the parent's inverse goes on the left;
        // normalizing removes rounding drift.
        transform->localRotation = pt ? glm::normalize(glm::inverse(pt->Rotation()) * worldRot) : worldRot;
        transform->localPosition = pt ? pt->InverseTransformPoint(worldPos) : worldPos;
    }
    transform->MarkDirty();
    transform->OnParentChanged();

    bool nowActive = activeSelf && (parent ? parent->activeInHierarchy : scene != nullptr);
    // Notices run only when the effective state flips, such as when an active object moves under
    // an inactive parent.
    if (!dormant && world && nowActive != wasActive) {
        if (nowActive) world->ActivateSubtree(this);
        else world->DeactivateSubtree(this);
    }
    for (const auto& c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled()) b->OnTransformParentChanged();
}

int SceneObject::GetSiblingIndex() const {
    const auto* list = parent ? &parent->children : (scene ? &scene->roots : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return (int)i;
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* list = parent ? &parent->children : (scene ? &scene->roots : nullptr);
    if (!list || list->empty()) return;
    int cur = GetSiblingIndex();
    // Clamping makes any index valid: with 3 siblings, -1 becomes 0 and 9 becomes 2.
    index = std::clamp(index, 0, (int)list->size() - 1);
    if (index == cur) return;
    auto self = std::move((*list)[(size_t)cur]);
    list->erase(list->begin() + cur);
    // The index counts positions after the removal, so it is the final place. Moving A in [A, B,
    // C] to 2 leaves [B, C], then gives [B, C, A].
    list->insert(list->begin() + index, std::move(self));
}

// Takes one path part per round and descends into the first child of that name. It doesn't go
// back: if the first "a" has no "b", "a/b" gives nullptr even when a second "a" has one.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : cur->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves the starting object and counts as not found.
    return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

std::string SceneObject::HierarchyPath() const {
    std::string p = name;
    for (const SceneObject* o = parent; o; o = o->parent) p = o->name + "/" + p;
    return p;
}

// The component is owned and listed before Awake, so its own code can already find its object and
// siblings. With notify false, or on a dormant or inactive object, no notices run here.
Component* SceneObject::Attach(std::unique_ptr<Component> c, bool notify) {
    Component* raw = c.get();
    raw->owner = this;
    components.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && world) world->RegisterBehaviour(b);
    if (notify && !dormant && activeInHierarchy && world) {
        raw->awoken = true;
        raw->Awake();
        // Awake is free to disable or destroy the component or deactivate the object, so
        // everything is checked again before OnEnable. The enableNotified test prevents a second
        // OnEnable if one already ran during Awake.
        if (raw->owner == this && activeInHierarchy && raw->IsEnabledSelf() && !raw->enableNotified &&
            !raw->destroyNotified) {
            raw->enableNotified = true;
            raw->OnEnable();
            // Start isn't called here; the World is asked to queue it.
            if (auto* b = dynamic_cast<Behaviour*>(raw)) world->QueueStart(b);
        }
    }
    return raw;
}

// Swaps the Transform in place, for example for a RectTransform, keeping slot 0. The local values
// are copied first because assigning components[0] destroys the old Transform.
void SceneObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->owner = this;
    t->localPosition = transform->localPosition;
    t->localRotation = transform->localRotation;
    t->localScale = transform->localScale;
    transform = t.get();
    components[0] = std::move(t);
    transform->MarkDirty();
}

// Creates by registered type. A Transform type replaces the existing one instead of being
// appended, and so doesn't pass through Attach or its Awake and OnEnable calls.
Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>()) || !type.CanCreate()) {
        Log::Error("Cannot add a component of type " + type.Name(), this);
        return nullptr;
    }
    std::unique_ptr<Object> o = type.Create();
    // The cast is sound because IsA has already confirmed that the type derives from Component.
    std::unique_ptr<Component> c(static_cast<Component*>(o.release()));
    if (type.IsA(TypeOf<Transform>())) {
        ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(c.release())));
        return transform;
    }
    return Attach(std::move(c), true);
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components)
        if (c->Type().IsA(type)) return c.get();
    return nullptr;
}

int SceneObject::ComponentIndex(const Component* c) const {
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == c) return (int)i;
    return -1;
}

int SceneObject::SendMessage(std::string_view method, std::vector<Value> args) {
    int received = 0;
    // Targets are held as Ref handles because a receiver may destroy another behaviour; those that
    // are gone by their turn are skipped.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (const auto& r : targets) {
        Behaviour* b = r.Get();
        if (!b) continue;
        const MethodInfo* m = b->Type().FindMethod(method, (int)args.size());
        if (!m) continue;
        // Each receiver gets its own copy, so changes one makes to its arguments don't reach the
        // next.
        std::vector<Value> a = args;
        InvokeResult res = m->invoke(b, a);
        if (!res.ok) Log::Error("SendMessage " + std::string(method) + " failed: " + res.error, b);
        else received++;
    }
    return received;
}

// Depth first, with this object before its children. An inactive object stops the walk for its
// whole subtree.
int SceneObject::BroadcastMessage(std::string_view method, std::vector<Value> args) {
    if (!activeInHierarchy) return 0;
    int n = SendMessage(method, args);
    // Collected after this object's own handlers ran, so children they added are included; the
    // handles cover children destroyed while their siblings are handled.
    std::vector<Ref<SceneObject>> kids;
    for (const auto& c : children) kids.emplace_back(c.get());
    for (const auto& k : kids)
        if (SceneObject* o = k.Get()) n += o->BroadcastMessage(method, args);
    return n;
}

// A plain name matches any visited object; a path looks for its first part, then follows the rest
// with FindChild.
SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    SceneObject* found = nullptr;
    // Measured before the leading slash is removed, so a name starting with "/" goes to the path
    // branch.
    size_t slash = nameOrPath.find('/');
    bool rooted = !nameOrPath.empty() && nameOrPath[0] == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    if (slash == std::string_view::npos) {
        ForEachObject(
            [&](SceneObject* o) {
                if (o->name == nameOrPath) {
                    found = o;
                    return false;
                }
                return true;
            },
            false);
        return found;
    }
    // a path: the first part names an active object (a root when the path starts with "/")
    std::string_view head = nameOrPath.substr(0, nameOrPath.find('/'));
    // Skips the slash after the head: "Root/Child/Name" splits into "Root" and "Child/Name".
    std::string_view rest = nameOrPath.substr(head.size() + 1);
    ForEachObject(
        [&](SceneObject* o) {
            if (o->name != head || (rooted && o->parent)) return true;
            SceneObject* c = o->FindChild(rest);
            // FindChild also returns inactive objects, so the result is checked here. On a miss
            // the search goes on to other objects named like the head.
            if (c && c->activeInHierarchy) {
                found = c;
                return false;
            }
            return true;
        },
        false);
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    ForEachObject(
        [&](SceneObject* o) {
            if (o->tag == tag) {
                found = o;
                return false;
            }
            return true;
        },
        false);
    return found;
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    ForEachObject(
        [&](SceneObject* o) {
            if (o->tag == tag) out.push_back(o);
            return true;
        },
        false);
    return out;
}

// Returns a copy of non-owning pointers, so the caller can loop over it while roots are added or
// removed.
std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots.size());
    for (const auto& r : roots) out.push_back(r.get());
    return out;
}

} // namespace eng

ENG_REGISTER(SceneObject) { eng::Reg<eng::SceneObject>("SceneObject"); }

namespace eng::detail {
Object* ReferenceFallback(Object* o, bool (*accept)(Object*)) {
    SceneObject* so = dynamic_cast<SceneObject*>(o);
    if (!so)
        if (auto* c = dynamic_cast<Component*>(o)) {
            so = c->GetObject();
            if (so && accept(so)) return so;
        }
    if (!so) return nullptr;
    for (const auto& c : so->Components())
        if (accept(c.get())) return c.get();
    return nullptr;
}
} // namespace eng::detail
