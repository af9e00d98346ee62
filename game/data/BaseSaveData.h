#pragma once
// Veskgame::BaseSaveData: the key-value store every saved value of the game
// goes through. It adds the slot prefix (userId + "_" before every key when a
// slot is named), typed reads and writes, debug logging and the load and save
// hooks; the back ends (preferences, cloud, file) implement the virtual part,
// whose keys already carry the prefix. A boolean is the integer 1 or 0 and reads
// true for any non-zero integer; an absent one reads false.

#include <functional>
#include <string>

namespace Veskgame {

using LoadSuccessHandle = std::function<void()>;
using LoadFailHandle = std::function<void(const std::string& reason)>;

class BaseSaveData {
public:
    // Logs every write and deletion as "[Debug Slot_{userId}]:..." when set.
    bool debugMode = false;

    explicit BaseSaveData(std::string userId = "");
    virtual ~BaseSaveData();
    BaseSaveData(const BaseSaveData&) = delete;
    BaseSaveData& operator=(const BaseSaveData&) = delete;

    // Keeps both callbacks and starts the back end's load, which ends by calling
    // one of them (at once or later) and dropping both.
    void LoadData(LoadSuccessHandle successHandle, LoadFailHandle failHandle);
    // Writes to the medium now.
    void SaveDataNow();

    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value);
    void SetInt(const std::string& key, int value);
    void SetBool(const std::string& key, bool value);
    // The stored value, or the caller's default when the key is absent.
    std::string GetString(const std::string& key, const std::string& defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    int GetInt(const std::string& key, int defaultValue);
    // True for any non-zero stored integer; an absent key reads false whatever the default.
    bool GetBool(const std::string& key, bool defalueValue = false);
    bool HasKey(const std::string& key);
    // Deletes the key when present (logged in debug mode); nothing otherwise.
    void DeleteKey(const std::string& key);
    // Everything of the store, where the back end allows it.
    void DeleteAll();

    const std::string& UserId() const { return userId; }

protected:
    // ---- for back ends ----
    void LoadDataSuccess();
    void LoadDataFail(const std::string& reason);
    std::string ExchangeKey(const std::string& key) const;
    void LogInfo(const std::string& info) const;
    void LogError(const std::string& info) const;

    virtual void SetData(const std::string& key, const std::string& value) = 0;
    virtual void SetData(const std::string& key, float value) = 0;
    virtual void SetData(const std::string& key, int value) = 0;
    virtual std::string GetData(const std::string& key, const std::string& defaultValue) = 0;
    virtual float GetData(const std::string& key, float defaultValue) = 0;
    virtual int GetData(const std::string& key, int defaultValue) = 0;
    virtual bool HasData(const std::string& key) = 0;
    virtual void DeleteData(const std::string& key) = 0;
    virtual void DeleteAllData() = 0;
    // The back end's load; ends with LoadDataSuccess or LoadDataFail.
    virtual void OnLoadDataHandle() = 0;
    virtual void OnSaveDataNowHandle() = 0;

    std::string userId;

private:
    LoadSuccessHandle successHandle;
    LoadFailHandle failHandle;
};

} // namespace Veskgame
