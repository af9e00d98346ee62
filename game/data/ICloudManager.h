#pragma once
// ICloudManager: the bridge to the phone platform's cloud key-value store.
// This build has no such store: the bridge calls are empty, every read answers
// absent or "", and nothing is kept.

#include <functional>
#include <string>

class ICloudManager {
public:
    static inline bool icloudInited = false;  // no operation sets it

    // The application manager installs a query of its supportICloud setting;
    // while none is installed (no manager yet) the store counts as supported.
    static inline std::function<bool()> supportICloud;

    // True only on an iPhone whose application manager (if any) supports the cloud store.
    static bool IcloudAllowd();
    // Names the object and method that would receive change notices; registers nothing.
    static void InitICloud(const std::string& goName, const std::string& changeHandle);
    static void SaveDataToICloud(const std::string& key, const std::string& value);
    static bool HasDataFromICloud(const std::string& key);
    static std::string GetDataFromICloud(const std::string& key, const std::string& defaultValue);
    static void DeleteDataFromICloud(const std::string& key);
};
