/*
 * Keeps one replaceable set of music calls and forwards each request through it, testing the slot
 * first because calling an empty std::function throws.
 */
#include "game/audio/AppMusic.h"

#include "engine/core/ResetRegistry.h"

#include <utility>

namespace {

AppMusic::Calls& Installed() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static AppMusic::Calls calls;
    return calls;
}

} // namespace

void AppMusic::Install(Calls calls) { Installed() = std::move(calls); }

AudioId AppMusic::BgmId() { return Installed().bgmId ? Installed().bgmId() : AudioId::None; }

void AppMusic::StopBgm(float duration) {
    if (Installed().stopBgm) Installed().stopBgm(duration);
}

std::string AppMusic::CurBgmClipName() { return Installed().curBgmClipName ? Installed().curBgmClipName() : std::string(); }

void AppMusic::ChangeLevelBgm(const std::string& level) {
    if (Installed().changeLevelBgm) Installed().changeLevelBgm(level);
}

[[maybe_unused]] static const bool resetRegistered = eng::ResetRegistry::Add("AppMusic", &AppMusic::Uninstall);
