#pragma once
// Weak handle to an Object. Every reference kept across a call, a frame or a
// co_await is a Ref and is checked on every use: Get() returns nullptr once the
// target is destroyed. Copying is free; equality compares the target identity
// (two empty refs are equal, and a ref to a destroyed object equals an empty one).

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) { Assign(static_cast<T*>(o.Get())); }

    Ref& operator=(T* p) { Assign(p); return *this; }
    Ref& operator=(std::nullptr_t) { index = 0; generation = 0; return *this; }

    // The target, or nullptr when empty or destroyed.
    T* Get() const {
        if (index == 0) return nullptr;
        Object* o = detail::SlotLookup(index, generation);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when the ref was set and its target is gone since.
    bool IsDangling() const { return index != 0 && Get() == nullptr; }

    // Checked downcast; empty when the target is not a U.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() { index = 0; generation = 0; }

private:
    void Assign(T* p) {
        if (!p) { index = 0; generation = 0; return; }
        const Object* o = static_cast<const Object*>(p);
        index = o->SlotIndex();
        generation = o->SlotGeneration();
    }
    uint32_t index = 0;
    uint32_t generation = 0;
};

// True when p is set and alive, for pointers held only within a call.
template <class T>
bool IsAlive(const Ref<T>& r) { return r.IsAlive(); }

} // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
    size_t operator()(const eng::Ref<T>& r) const { return std::hash<const void*>()(r.Get()); }
};
