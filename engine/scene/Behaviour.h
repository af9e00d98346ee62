#pragma once
// A component with an enabled flag and the per-frame steps. Steps run in a fixed
// order each frame (fixed steps, per-frame, late), in creation order across the
// world, and only after Start, which runs once before the first of them.
// Routines and delayed calls by name belong to a behaviour and die with it.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Subscriptions.h"

#include <functional>
#include <string>

namespace eng {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool IsEnabled() const { return enabled; }
    // Runs OnEnable / OnDisable when the object is active and the state changes.
    void SetEnabled(bool on);
    bool IsEnabledSelf() const override { return enabled; }
    bool IsStarted() const { return started; }

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}

    // ---- routines ----
    // Runs the routine at once up to its first wait. Refused (error, empty handle)
    // while the object is inactive. Routines end when the object is deactivated or
    // the behaviour destroyed; they go on while the behaviour is disabled.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(const std::string& name);  // every routine started under that name
    void StopAllCoroutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // ---- delayed calls by name (scaled time) ----
    // Calls the registered 0-argument method `method` after delay seconds. A delay
    // of 0 runs at the next processing of delayed calls, never synchronously.
    void Invoke(const std::string& method, float delay);
    // The same with an explicit function, filed under `name` for cancel and query.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);  // only calls filed under that name
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

protected:
    Behaviour() = default;

    // Event handlers held while enabled: add them in OnEnable; the engine drops
    // them all right after OnDisable, and on destroy.
    Subscriptions whileEnabled;

private:
    friend class World;
    friend class SceneObject;
    friend struct BuilderAccess;
    bool enabled = true;
    bool started = false;
    bool startQueued = false;
    int32_t listIndex = -1;  // position in the world's behaviour list
};

} // namespace eng
