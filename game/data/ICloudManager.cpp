/*
 * Decides whether the cloud store may be used, by platform first and then by the installed query,
 * and gives the bridge calls their empty bodies.
 */
#include "game/data/ICloudManager.h"

#include "engine/device/Device.h"

bool ICloudManager::IcloudAllowd() {
    if (eng::Device::Platform() != eng::RuntimePlatform::IPhonePlayer) return false;
    // Calling an empty std::function would throw, so its presence is tested first.
    return !supportICloud || supportICloud();
}

void ICloudManager::InitICloud(const std::string&, const std::string&) {}
void ICloudManager::SaveDataToICloud(const std::string&, const std::string&) {}
bool ICloudManager::HasDataFromICloud(const std::string&) { return false; }
std::string ICloudManager::GetDataFromICloud(const std::string&, const std::string&) { return ""; }
void ICloudManager::DeleteDataFromICloud(const std::string&) {}
