#pragma once
// Base of nearly every behaviour of the game. It turns the engine's creation and
// first-frame notices into a fixed sequence of overridable steps, so framework
// classes can run their own set-up before a class's own:
//   creation:    OnReadyAwake, OnAwake
//   first frame: OnReadyStart, isStarted = true, OnStart
// The enable, disable and destroy notices are the engine's own (OnEnable,
// OnDisable, OnDestroy). Overrides call the base version first. A subclass that
// overrides Awake or Start itself replaces the whole sequence of that kind.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

class BaseObject : public eng::Behaviour {
public:
    // true once the first-frame step has begun (set between OnReadyStart and OnStart)
    bool isStarted = false;

    void Awake() override;
    void Start() override;

    virtual void OnReadyAwake() {}
    virtual void OnAwake() {}
    virtual void OnReadyStart() {}
    virtual void OnStart() {}
    // Editor scene aids; never called on a device.
    virtual void OnGizmosHandle() {}
    virtual void OnGizmosSelectedHandle() {}

protected:
    // The component in slot; while slot is empty (unset or destroyed), the
    // object's first T, kept in slot. Null when the object has none.
    template <class T>
    T* TakeFromObject(eng::Ref<T>& slot) const {
        if (!slot) slot = GetComponent<T>();
        return slot.Get();
    }
};
