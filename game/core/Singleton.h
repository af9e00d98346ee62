#pragma once
// Singleton holders. ZEF::BaseSingleton and Singleton hold one plain object
// created on first use (Singleton under a lock, safe from any thread);
// MoloSingletonManager finds the first active component of its type in the
// loaded scenes and searches again once that one is destroyed.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/World.h"

#include <memory>
#include <mutex>

namespace ZEF {

template <class T>
class BaseSingleton {
public:
    // Main thread only: two threads may both create, and the later store wins.
    static T& GetInstance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

private:
    static inline std::unique_ptr<T> instance;
};

} // namespace ZEF

template <class T>
class Singleton {
public:
    static T& singleton() {
        T* s = s_singleton.load(std::memory_order_acquire);
        if (s) return *s;
        std::lock_guard lock(s_objectLock);
        s = s_singleton.load(std::memory_order_relaxed);
        if (!s) {
            // a constructor that throws leaves nothing stored; the lock is released by the guard
            s = new T();
            s_singleton.store(s, std::memory_order_release);
        }
        return *s;
    }

private:
    static inline std::atomic<T*> s_singleton{nullptr};
    static inline std::mutex s_objectLock;
};

template <class T>
class MoloSingletonManager : public eng::Behaviour {
public:
    // The registered component, or nullptr when none is loaded.
    static T* GetInstance() {
        if (!instance) instance = eng::FindObjectOfType<T>();
        return instance.Get();
    }
    void OnDestroy() override { instance = nullptr; }

private:
    static inline eng::Ref<T> instance;
};
