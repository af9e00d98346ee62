#include "game/protection/AntiAddictionSystem.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"

bool AntiAddictionSystem::ProtectionApplies() {
    if (!eng::Device::IsMobilePlatform()) return false;
    switch (eng::Device::Language()) {
    case eng::SystemLanguage::Chinese:
    case eng::SystemLanguage::ChineseSimplified:
    case eng::SystemLanguage::ChineseTraditional: return true;
    default: return false;
    }
}

void AntiAddictionSystem::StartSystemIfNecessary() {
    eng::Log::Info("StartSystemIfNecessary");
    if (!ProtectionApplies()) return;
    eng::Log::Info("AntiAddictionSystem: the protection applies here, but its windows and rules are not in this build");
}
