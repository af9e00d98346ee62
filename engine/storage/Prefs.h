#pragma once
// The preferences store: strings, 32-bit integers and floats by key, kept in
// <data folder>/prefs.json as one JSON object (integers as JSON integers, floats
// as numbers with a fraction, strings as strings). Changes are written at the
// end of the frame in which they happen, and by Save(), always atomically. A
// corrupt or truncated file is logged, copied aside as prefs.json.corrupt-N and
// the store starts empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class PrefsStore {
public:
    explicit PrefsStore(std::filesystem::path file);

    void SetInt(std::string_view key, int32_t v);
    void SetFloat(std::string_view key, float v);
    void SetString(std::string_view key, std::string v);
    // A key of another kind reads as the fallback.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, const std::string& fallback = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes now when something changed; false (logged) when the write failed,
    // in which case the store stays dirty and tries again later.
    bool Save();
    bool Dirty() const { return dirty; }
    const std::filesystem::path& File() const { return file; }
    size_t Count() const { return values.size(); }

private:
    void Load();
    using V = std::variant<int32_t, float, std::string>;
    std::filesystem::path file;
    std::map<std::string, V, std::less<>> values;
    bool dirty = false;
    bool readOnly = false;  // the file on disk is unreadable and could not be copied aside
};

// The store of the current data folder.
class Prefs {
public:
    static PrefsStore& Store();
    static void SetInt(std::string_view key, int32_t v) { Store().SetInt(key, v); }
    static void SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
    static void SetString(std::string_view key, std::string v) { Store().SetString(key, std::move(v)); }
    static int32_t GetInt(std::string_view key, int32_t fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return Store().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, const std::string& fallback = "") { return Store().GetString(key, fallback); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    // Drops the open store (tests switch data folders).
    static void Reset();
};

} // namespace eng
