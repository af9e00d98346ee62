/*
 * Tracks the current effect and guards its completion with a request number. Play stores the
 * effect and hands it a wrapped callback; that wrapper or Clean makes the manager idle again.
 */
#include "game/effects/VeskEffectManager.h"

#include "game/effects/BaseVeskEffect.h"

#include "engine/core/Log.h"

#include <utility>

bool VeskEffectManager::IsRunning() { return mCurrent.IsAlive(); }

BaseVeskEffect* VeskEffectManager::currentEffect() { return mCurrent.Get(); }

void VeskEffectManager::Play(BaseVeskEffect* effect, Callback finishHandle) {
    Play(effect, false, std::move(finishHandle));
}

void VeskEffectManager::Play(BaseVeskEffect* effect, bool strong, Callback finishHandle) {
    if (IsRunning()) {
        if (!strong) return;
        Clean();
    }
    const uint64_t request = ++mRequest;
    if (!effect) {
        // a flow waiting for the switch (a level load after it) must not hang
        eng::Log::Warning("VeskEffectManager.Play: no effect to play; finishing at once");
        if (finishHandle) finishHandle();
        return;
    }
    // Set before PlayEffect, since an effect may finish inside that call; set afterwards, it would
    // leave a finished effect current.
    mCurrent = effect;
    effect->PlayEffect(Callback([request, finish = std::move(finishHandle)] {
        if (request != mRequest) return;  // cleaned out, or already finished
        ++mRequest;
        mCurrent = nullptr;
        if (finish) finish();
    }));
}

void VeskEffectManager::Clean() {
    BaseVeskEffect* effect = mCurrent.Get();
    // Cleared and bumped before CleanEffect, so a finish raised during the cleanup is already
    // stale.
    mCurrent = nullptr;
    ++mRequest;
    if (effect) effect->CleanEffect();
}
