#pragma once
// Per-frame and fixed-step calls for plain (non-component) objects: one
// component on its own object forwards its two engine steps to two static
// callback lists. A handler added while a list runs is called from the next
// frame on.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/core/Ref.h"

class VeskFrameManager : public eng::Behaviour {
public:
    using Handle = eng::Delegate<void()>;

    // The scheduler; made on first use (or after it was destroyed) on an object "_VeskFrameManager_".
    static VeskFrameManager* Instance();
    static void AddFrameUpdate(Handle h);
    static void RemoveFrameUpdate(const Handle& h);
    static void AddFixedUpdate(Handle h);
    static void RemoveFixedUpdate(const Handle& h);

    static eng::Event<> updateHandle;
    static eng::Event<> fixedUpdateHandle;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    static inline eng::Ref<VeskFrameManager> m_instance;
};
