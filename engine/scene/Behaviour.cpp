/*
 * Switches a behaviour on and off with paired OnEnable and OnDisable notices, and hands its
 * routines and delayed calls to the current world. The behaviour keeps no list of its own: it
 * passes itself as the owner, and a null name stands for everything it owns. With no current world
 * these requests do nothing and the queries answer false.
 */
#include "engine/scene/Behaviour.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace eng {

// Routines and calls were handed to the world with this pointer, so they must go before the memory
// does.
Behaviour::~Behaviour() {
    if (World* w = World::Current()) {
        w->StopRoutines(this, nullptr);
        w->CancelInvokes(this, nullptr);
        w->UnregisterBehaviour(this);
    }
}

void Behaviour::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    SceneObject* o = GetObject();
    // The flag is already stored by now; on an inactive or not yet awake object no notice runs
    // from here.
    if (!o || !IsAwake() || !o->ActiveInHierarchy()) return;
    World* w = o->GetWorld();
    if (on) {
        if (!enableNotified) {
            // Set before the call, so an OnEnable that disables the behaviour again gets its
            // matching OnDisable.
            enableNotified = true;
            OnEnable();
            if (!started && w) w->QueueStart(this);
        }
    } else if (enableNotified) {
        enableNotified = false;
        OnDisable();
        whileEnabled.Clear();
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

RoutineHandle Behaviour::StartCoroutine(std::string name, Routine routine) {
    World* w = World::Current();
    if (!w || !routine.Valid()) return {};
    if (!GetObject() || !GetObject()->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + GetName() + "' is inactive!", this);
        return {};
    }
    return w->StartRoutine(this, std::move(name), std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (World* w = World::Current()) w->StopRoutine(handle);
}

void Behaviour::StopCoroutine(const std::string& name) {
    if (World* w = World::Current()) w->StopRoutines(this, &name);
}

void Behaviour::StopAllCoroutines() {
    if (World* w = World::Current()) w->StopRoutines(this, nullptr);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    World* w = World::Current();
    return w && w->IsRoutineRunning(handle);
}

namespace {
// The call behind Invoke(name, delay): the registered method of that name, looked
// up when it runs so that a subclass's override is the one called.
std::function<void()> MethodCall(Behaviour* self, const std::string& method) {
    // A Ref and not the bare pointer, so a call that comes due after the behaviour is gone does
    // nothing.
    Ref<Behaviour> ref(self);
    return [ref, method]() {
        Behaviour* b = ref.Get();
        if (!b) return;
        // A misspelt method name is therefore reported when the call comes due, not by Invoke.
        const MethodInfo* m = b->Type().FindMethod(method, 0);
        if (!m) {
            Log::Error("Trying to Invoke method: " + b->Type().ShortName() + "." + method + " couldn't be called.", b);
            return;
        }
        std::vector<Value> none;
        m->invoke(b, none);
    };
}
} // namespace

void Behaviour::Invoke(const std::string& method, float delay) { Invoke(method, delay, MethodCall(this, method)); }

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The repeat of -1 marks a one-time call: DelayedCalls files a call again only when its repeat
    // is above 0.
    if (World* w = World::Current()) w->AddInvoke(this, name, delay, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    InvokeRepeating(method, delay, rate, MethodCall(this, method));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    if (rate <= 0.0f) {
        Log::Error("InvokeRepeating: the repeat rate must be above 0 (" + name + ")", this);
        return;
    }
    // The first call comes after delay, later ones every rate seconds: delay 2 and rate 0.5 give
    // 2, 2.5 and 3.
    if (World* w = World::Current()) w->AddInvoke(this, name, delay, rate, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (World* w = World::Current()) w->CancelInvokes(this, &name);
}

void Behaviour::CancelInvoke() {
    if (World* w = World::Current()) w->CancelInvokes(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    World* w = World::Current();
    return w && w->HasInvoke(this, &name);
}

bool Behaviour::IsInvoking() const {
    World* w = World::Current();
    return w && w->HasInvoke(this, nullptr);
}

} // namespace eng

// Writes go through SetEnabled, so setting the property by reflection runs the notices too.
ENG_REGISTER(Behaviour) {
    eng::Reg<eng::Behaviour, eng::Component>("Behaviour")
        .Property("enabled", &eng::Behaviour::IsEnabled, &eng::Behaviour::SetEnabled);
}
