#pragma once
// A callback that a component puts into another component's callback list for
// itself (a tween group into its tweens, a motion into its group). It calls the
// method while the owner lives and does nothing after, and it compares equal only
// to callbacks made for the same owner: the key is the owner's instance id, which
// is never reused, so an entry left behind by a destroyed owner is never taken for
// a new owner that happens to live at the same address. One such callback per owner.

#include "game/core/EventDelegate.h"

#include "engine/core/Ref.h"

#include <cstdint>

template <class T>
EventDelegate::Callback OwnedCallback(T* owner, void (T::*method)()) {
    eng::Ref<T> ref(owner);
    const void* key = reinterpret_cast<const void*>(static_cast<uintptr_t>(owner->InstanceId()));
    return EventDelegate::Callback(
        [ref, method] {
            if (T* o = ref.Get()) (o->*method)();
        },
        key);
}
