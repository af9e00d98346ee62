#pragma once
// Veskgame::BaseFileSaveData: a store that keeps all values of its slot in
// memory as text and writes them as one JSON object at most once every
// saveInterval seconds while there are changes. The check runs every frame on
// the frame scheduler (unscaled time, so a paused game still saves). A change
// stays pending until a write succeeds; a failed write is tried again after
// saveInterval.
//
// Serialised form (JsonBytes, the save file): the byte length of the text as a
// 7-bit variable-length number (low group first, top bit set when another byte
// follows), then the text: compact JSON, one string member per key, keys sorted.

#include "engine/core/Result.h"
#include "engine/scene/Delegate.h"
#include "game/data/BaseSaveData.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Veskgame {

class BaseFileSaveData : public BaseSaveData {
public:
    using Bytes = std::vector<uint8_t>;

    float saveInterval = 5;  // seconds between two automatic writes

    // Registers the per-frame check with the frame scheduler (made when a world exists).
    explicit BaseFileSaveData(std::string userId = "");
    // Removes the check; changes not yet written are lost unless SaveDataNow ran.
    ~BaseFileSaveData() override;

    bool IsDirty() const { return isDirty; }
    void SetDirty() { isDirty = true; }
    // Unscaled seconds before which no automatic write happens.
    float NextSaveTime() const { return nextSaveTime; }
    const std::map<std::string, std::string>& CacheData() const { return cacheData; }

    // Replaces the values with those of a JSON object of strings; "" keeps them, and
    // null or a non-object clears them. false (values kept, logged) for text that is
    // not JSON or an object holding anything but strings.
    bool SetSaveData(std::string_view json);
    // The same from a length-prefixed text; false for a damaged prefix.
    bool SetSaveData(const Bytes& jsonBytes);
    std::string JsonData() const;
    Bytes JsonBytes() const { return StringToBytes(JsonData()); }

    // The length prefix followed by the UTF-8 bytes of data.
    static Bytes StringToBytes(std::string_view data);
    // The prefixed text at the start of bytes (later bytes ignored), or why it cannot be
    // read: a prefix longer than 5 bytes or a length running past the end.
    static eng::Result<std::string> ReadPrefixedText(const Bytes& bytes);
    // The same, "" for damaged bytes.
    static std::string BytesToString(const Bytes& bytes);
    // The values of a saved JSON text, or why it is not one: null reads as no values.
    static eng::Result<std::map<std::string, std::string>> ParseValues(std::string_view json);

    // The per-frame check: writes when dirty, not busy and the wait is over.
    void UpdateHandle();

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
    void OnLoadDataHandle() override {}
    // Writes now; the values stay dirty unless the write succeeds.
    void OnSaveDataNowHandle() override;

    // Writes JsonBytes to the medium; true when it is there.
    virtual bool OnSaveDataHandle() = 0;
    // Every frame after the autosave check.
    virtual void OnUpdateHandle() {}
    // True while the medium cannot take a write.
    virtual bool IsBusy() const { return false; }

    bool isDirty = false;
    float nextSaveTime = 0;
    std::map<std::string, std::string> cacheData;

private:
    eng::Action updateHandle;
};

} // namespace Veskgame
