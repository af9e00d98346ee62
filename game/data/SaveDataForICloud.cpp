/*
 * Passes keyed values straight through to ICloudManager and holds no copy of its own. Numbers
 * travel as text: the setters format them and the getters parse them back.
 */
#include "game/data/SaveDataForICloud.h"

#include "engine/core/Log.h"
#include "game/data/DataText.h"
#include "game/data/ICloudManager.h"

namespace Veskgame {

void SaveDataForICloud::SetData(const std::string& key, const std::string& value) { ICloudManager::SaveDataToICloud(key, value); }
void SaveDataForICloud::SetData(const std::string& key, float value) { SetData(key, DataText::FromFloat(value)); }
void SaveDataForICloud::SetData(const std::string& key, int value) { SetData(key, std::to_string(value)); }

std::string SaveDataForICloud::GetData(const std::string& key, const std::string& defaultValue) {
    return ICloudManager::GetDataFromICloud(key, defaultValue);
}

// Presence is checked first so that an absent key gives the caller's default and the empty
// fallback text is not parsed as a number.
float SaveDataForICloud::GetData(const std::string& key, float defaultValue) {
    if (!HasData(key)) return defaultValue;
    return DataText::ToFloat(ICloudManager::GetDataFromICloud(key, ""));
}

int SaveDataForICloud::GetData(const std::string& key, int defaultValue) {
    if (!HasData(key)) return defaultValue;
    return DataText::ToInt(ICloudManager::GetDataFromICloud(key, ""));
}

bool SaveDataForICloud::HasData(const std::string& key) { return ICloudManager::HasDataFromICloud(key); }
void SaveDataForICloud::DeleteData(const std::string& key) { ICloudManager::DeleteDataFromICloud(key); }
// Deletes nothing and only logs an error; keys have to be removed one by one through DeleteData.
void SaveDataForICloud::DeleteAllData() { eng::Log::Error("iCloud暂不支持删除所有数据!"); }
// There is nothing to fetch up front, so loading reports success at once.
void SaveDataForICloud::OnLoadDataHandle() { LoadDataSuccess(); }

} // namespace Veskgame
