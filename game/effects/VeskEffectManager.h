#pragma once
// VeskEffectManager: runs at most one full-screen transition (BaseVeskEffect) at
// a time. A request while one runs is dropped unless it is strong; a strong
// request cleans the running effect out first, so its requester's callback never
// runs. When an effect finishes the manager is idle before the requester's
// callback runs, so that callback may start the next effect. Main thread only.

#include "game/core/EventDelegate.h"

#include "engine/core/Ref.h"

#include <cstdint>

class BaseVeskEffect;

class VeskEffectManager {
public:
    using Callback = EventDelegate::Callback;

    VeskEffectManager() = delete;

    // True while an effect runs (a destroyed effect counts as none).
    static bool IsRunning();
    // The effect running now, or nullptr.
    static BaseVeskEffect* currentEffect();

    // Play(effect, false, finishHandle).
    static void Play(BaseVeskEffect* effect, Callback finishHandle = {});
    // Dropped (finishHandle never runs) while another effect runs, unless strong.
    // A missing effect logs a warning and counts as finished at once.
    static void Play(BaseVeskEffect* effect, bool strong, Callback finishHandle);
    // Stops the running effect without its callback; the manager is idle after.
    static void Clean();

private:
    static inline eng::Ref<BaseVeskEffect> mCurrent;
    // Bumped by every accepted request, so that the completion of a request that
    // was cleaned out (or of one that finishes twice) cannot end a later one.
    static inline uint64_t mRequest = 0;
};
