/*
 * Backs the base class's save-data hooks with the engine's preferences store: each typed set, get,
 * check and delete goes straight through, with no cache or key prefix added here.
 */
#include "game/data/SaveDataForPrefkeep.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace Veskgame {

void SaveDataForPrefkeep::SetData(const std::string& key, const std::string& value) { eng::Prefs::SetString(key, value); }
void SaveDataForPrefkeep::SetData(const std::string& key, float value) { eng::Prefs::SetFloat(key, value); }
void SaveDataForPrefkeep::SetData(const std::string& key, int value) { eng::Prefs::SetInt(key, value); }

std::string SaveDataForPrefkeep::GetData(const std::string& key, const std::string& defaultValue) {
    return eng::Prefs::GetString(key, defaultValue);
}
float SaveDataForPrefkeep::GetData(const std::string& key, float defaultValue) { return eng::Prefs::GetFloat(key, defaultValue); }
int SaveDataForPrefkeep::GetData(const std::string& key, int defaultValue) { return eng::Prefs::GetInt(key, defaultValue); }

bool SaveDataForPrefkeep::HasData(const std::string& key) { return eng::Prefs::HasKey(key); }
void SaveDataForPrefkeep::DeleteData(const std::string& key) { eng::Prefs::DeleteKey(key); }

// Only logs the refusal, so stored values stay. A caller that wants data gone removes it key by
// key through DeleteData.
void SaveDataForPrefkeep::DeleteAllData() {
    eng::Log::Error("该存档系统支持多槽存档，以防出错，不允许Prefkeep删除所有数据");
}

// Success is reported from inside the call, since there is nothing to wait for.
void SaveDataForPrefkeep::OnLoadDataHandle() { LoadDataSuccess(); }

void SaveDataForPrefkeep::OnSaveDataNowHandle() { (void)eng::Prefs::Save(); }

} // namespace Veskgame
