#pragma once
// DataManager: the front through which the saved state and the settings read
// and write. Everything goes to Default, the preferences store with no slot
// prefix, so the stored keys are exactly the game's key names.

#include "game/data/BaseSaveData.h"

#include <memory>
#include <string>

class DataManager {
public:
    // The default store; a preferences store on first use, kept for the whole run.
    static Veskgame::BaseSaveData& Default();
    // Replaces the default store (references to the old one become invalid);
    // nullptr goes back to the preferences store.
    static void SetDefault(std::unique_ptr<Veskgame::BaseSaveData> store);
    // Default where the cloud store is not allowed; else the cloud store (made on first use).
    static Veskgame::BaseSaveData& iCloud();

    static void SetData(const std::string& key, int value) { Default().SetInt(key, value); }
    static void SetData(const std::string& key, float value) { Default().SetFloat(key, value); }
    static void SetData(const std::string& key, bool value) { Default().SetBool(key, value); }
    static void SetData(const std::string& key, const std::string& value) { Default().SetString(key, value); }
    static void SetData(const std::string& key, const char* value) { Default().SetString(key, value); }

    static int GetData(const std::string& key, int defaultValue) { return Default().GetInt(key, defaultValue); }
    static float GetData(const std::string& key, float defaultValue) { return Default().GetFloat(key, defaultValue); }
    // Absent reads false whatever the default.
    static bool GetData(const std::string& key, bool defaultValue) { return Default().GetBool(key, defaultValue); }
    static std::string GetData(const std::string& key, const std::string& defaultValue) { return Default().GetString(key, defaultValue); }
    static std::string GetData(const std::string& key, const char* defaultValue) { return Default().GetString(key, defaultValue); }

    static bool HasData(const std::string& key) { return Default().HasKey(key); }
    static void DeleteData(const std::string& key) { Default().DeleteKey(key); }
    // The preferences store refuses this (logged); delete key by key.
    static void DeleteAllData() { Default().DeleteAll(); }
};
