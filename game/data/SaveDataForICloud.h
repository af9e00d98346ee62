#pragma once
// Veskgame::SaveDataForICloud: a store over ICloudManager. Numbers travel as
// decimal text. With the empty bridge of this build it keeps nothing; deleting
// everything is refused.

#include "game/data/BaseSaveData.h"

namespace Veskgame {

class SaveDataForICloud : public BaseSaveData {
public:
    explicit SaveDataForICloud(std::string userId = "") : BaseSaveData(std::move(userId)) {}

protected:
    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    // The default when absent; else the stored text as a number, 0 when it is not one.
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override;
    void DeleteData(const std::string& key) override;
    void DeleteAllData() override;
    void OnLoadDataHandle() override;
    void OnSaveDataNowHandle() override {}
};

} // namespace Veskgame
