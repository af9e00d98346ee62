#pragma once
// Veskgame::SaveDataForPrefkeep: the store the game uses, over the engine's
// preferences store (one atomic file in the data folder, written at the end of
// the frame of a change). Loading ends at once; deleting everything is refused,
// since other slots may share the preferences store.

#include "game/data/BaseSaveData.h"

namespace Veskgame {

class SaveDataForPrefkeep : public BaseSaveData {
public:
    explicit SaveDataForPrefkeep(std::string userId = "") : BaseSaveData(std::move(userId)) {}

protected:
    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override;
    void DeleteData(const std::string& key) override;
    void DeleteAllData() override;
    void OnLoadDataHandle() override;
    // Writes the preferences file now when it has changes.
    void OnSaveDataNowHandle() override;
};

} // namespace Veskgame
