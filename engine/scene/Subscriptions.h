#pragma once
// Subscriptions: the event handlers a behaviour holds while it is enabled. Add
// subscribes and remembers; Clear (in OnDisable) unsubscribes every one, newest
// first; the destructor clears what is left, so a destroyed behaviour leaves no
// handler behind. An event that belongs to another object is named with it: when
// that object is gone by then, there is nothing to remove.
//
//   void OnEnable() override { whileEnabled.Add(Config::On_Changed, ENG_BIND(Refresh)); }
//   void OnDisable() override { whileEnabled.Clear(); }
//
// Main thread; the events themselves may be raised from any thread.

#include "engine/core/Ref.h"
#include "engine/scene/Event.h"

#include <functional>
#include <utility>
#include <vector>

namespace eng {

class Subscriptions {
public:
    Subscriptions() = default;
    // A copy (a cloned component, a copied record) holds no subscription of its own.
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
    ~Subscriptions() { Clear(); }

    // An event that outlives the holder (a static event, a manager's).
    template <class... A>
    void Add(Event<A...>& event, typename Event<A...>::Handler handler) {
        event.Add(handler);
        drops.push_back([&event, handler] { event.Remove(handler); });
    }
    // An event of another object, which may be destroyed first.
    template <class... A>
    void Add(const Object* eventOwner, Event<A...>& event, typename Event<A...>::Handler handler) {
        event.Add(handler);
        drops.push_back([owner = Ref<const Object>(eventOwner), &event, handler] {
            if (owner) event.Remove(handler);
        });
    }
    void Clear() {
        std::vector<std::function<void()>> taken;
        taken.swap(drops);
        for (auto it = taken.rbegin(); it != taken.rend(); ++it) (*it)();
    }
    bool Empty() const { return drops.empty(); }

private:
    std::vector<std::function<void()>> drops;
};

} // namespace eng
