#pragma once
// A piece of behaviour or data attached to a SceneObject. The object owns its
// components; a component never outlives it. Life-cycle notices are virtual and
// empty here: Awake when created (for an inactive object: at its first
// activation), OnEnable/OnDisable when it starts and stops taking part, OnDestroy
// before it is freed (only when Awake ran).

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {

class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* GetObject() const { return owner; }
    Transform* GetTransform() const;
    std::string GetName() const override;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Behaviours answer their own flag; plain components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }
    bool IsAwake() const { return awoken; }
    // Enabled, on an object active in the hierarchy, and awake.
    bool IsActiveAndEnabled() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    friend class Behaviour;
    SceneObject* owner = nullptr;
    bool awoken = false;
    bool enableNotified = false;  // OnEnable ran and OnDisable has not
    bool destroyNotified = false;
};

} // namespace eng
