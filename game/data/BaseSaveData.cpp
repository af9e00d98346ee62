/*
 * Puts typed access, slot prefixes and debug logging in front of a back end's virtual storage
 * calls. A write builds the prefixed key once, hands it to the SetData overload for the value's
 * type, then logs that same key; a read passes the prefixed key and the default to GetData.
 * Loading is a handshake: LoadData stores two callbacks, and LoadDataSuccess or LoadDataFail later
 * uses them up.
 */
#include "game/data/BaseSaveData.h"

#include "engine/core/Log.h"

#include <charconv>
#include <utility>

namespace Veskgame {

namespace {

// to_chars writes the shortest text that reads back as the same float, so 0.1f logs as 0.1. It
// adds no terminator, hence the end taken from res.ptr.
std::string FloatText(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace

BaseSaveData::BaseSaveData(std::string id) : userId(std::move(id)) {}

BaseSaveData::~BaseSaveData() = default;

void BaseSaveData::LoadData(LoadSuccessHandle success, LoadFailHandle fail) {
    // Stored before the back end starts, because it may report its result inside OnLoadDataHandle.
    // A new load replaces callbacks still waiting from an earlier one.
    successHandle = std::move(success);
    failHandle = std::move(fail);
    OnLoadDataHandle();
}

void BaseSaveData::SaveDataNow() { OnSaveDataNowHandle(); }

// Both callbacks are dropped before the chosen one runs, so that it may start another load.
void BaseSaveData::LoadDataSuccess() {
    LoadSuccessHandle success = std::move(successHandle);
    successHandle = nullptr;
    failHandle = nullptr;
    if (success) success();
}

void BaseSaveData::LoadDataFail(const std::string& reason) {
    // Moved to a local so that clearing the members cannot destroy the function about to run; a
    // second report finds both empty and does nothing.
    LoadFailHandle fail = std::move(failHandle);
    successHandle = nullptr;
    failHandle = nullptr;
    if (fail) fail(reason);
}

// Slot "2" turns "gold" into "2_gold"; with no slot the key stays "gold". Apply it once per key,
// since a second pass would give "2_2_gold".
std::string BaseSaveData::ExchangeKey(const std::string& key) const { return userId.empty() ? key : userId + "_" + key; }

void BaseSaveData::LogInfo(const std::string& info) const {
    if (debugMode) eng::Log::Info("[Debug Slot_" + userId + "]:" + info);
}

void BaseSaveData::LogError(const std::string& info) const {
    if (debugMode) eng::Log::Error("[Debug Slot_" + userId + "]:" + info);
}

void BaseSaveData::SetString(const std::string& key, const std::string& value) {
    const std::string k = ExchangeKey(key);
    SetData(k, value);
    LogInfo("SetString:key=" + k + " value=" + value);
}

void BaseSaveData::SetFloat(const std::string& key, float value) {
    const std::string k = ExchangeKey(key);
    SetData(k, value);
    LogInfo("SetFloat:key=" + k + " value=" + FloatText(value));
}

void BaseSaveData::SetInt(const std::string& key, int value) {
    const std::string k = ExchangeKey(key);
    SetData(k, value);
    LogInfo("SetInt:key=" + k + " value=" + std::to_string(value));
}

// Goes through SetInt, so the debug line reads SetInt with 1 or 0.
void BaseSaveData::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

std::string BaseSaveData::GetString(const std::string& key, const std::string& defaultValue) {
    return GetData(ExchangeKey(key), defaultValue);
}

float BaseSaveData::GetFloat(const std::string& key, float defaultValue) { return GetData(ExchangeKey(key), defaultValue); }

int BaseSaveData::GetInt(const std::string& key, int defaultValue) { return GetData(ExchangeKey(key), defaultValue); }

bool BaseSaveData::GetBool(const std::string& key, bool /*defalueValue*/) { return GetData(ExchangeKey(key), 0) != 0; }

bool BaseSaveData::HasKey(const std::string& key) { return HasData(ExchangeKey(key)); }

void BaseSaveData::DeleteKey(const std::string& key) {
    const std::string k = ExchangeKey(key);
    if (!HasData(k)) return;
    LogInfo("DeleteKey:key=" + k);
    DeleteData(k);
}

void BaseSaveData::DeleteAll() {
    // No key is passed, so the slot prefix does not narrow what the back end deletes.
    DeleteAllData();
    LogInfo("DeleteAll");
}

} // namespace Veskgame
