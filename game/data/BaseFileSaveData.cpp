/*
 * Holds a slot's values as text in cacheData and converts them to length-prefixed JSON and back.
 * Setters and deletions touch only the map and isDirty; the scheduler's call to UpdateHandle later
 * leads to OnSaveDataNowHandle, which has the subclass do the writing through OnSaveDataHandle.
 * Loading runs the other way, from ReadPrefixedText through ParseValues into cacheData, and leaves
 * isDirty as it was.
 */
#include "game/data/BaseFileSaveData.h"

#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/VeskFrameManager.h"
#include "game/data/DataText.h"

namespace Veskgame {

namespace {

float ClockNow() { return (float)eng::Time::UnscaledSeconds(); }

} // namespace

BaseFileSaveData::BaseFileSaveData(std::string id) : BaseSaveData(std::move(id)) {
    // Kept in a member because the destructor needs the same action to take it off the list. The
    // lambda holds this, so the store must not change its address while registered.
    updateHandle = eng::Action([this] { UpdateHandle(); }, this);
    if (eng::World::Current()) VeskFrameManager::Instance();
    VeskFrameManager::AddFrameUpdate(updateHandle);
}

// Straight off the list, also when no scheduler exists at the moment (between
// worlds): a handler left behind would call into this freed store from the next one.
BaseFileSaveData::~BaseFileSaveData() { VeskFrameManager::updateHandle.Remove(updateHandle); }

// ---- values ----------------------------------------------------------------------

void BaseFileSaveData::SetData(const std::string& key, const std::string& value) {
    // a new key is stored even when its value is "", so that HasKey sees it
    auto it = cacheData.find(key);
    // Setting an equal value leaves isDirty alone, so repeating it every frame causes no write.
    if (it != cacheData.end() && it->second == value) return;
    cacheData[key] = value;
    isDirty = true;
}

// Numbers go through the text overload and so share its check for unchanged values; the typed
// GetData overloads parse them back.
void BaseFileSaveData::SetData(const std::string& key, float value) { SetData(key, DataText::FromFloat(value)); }
void BaseFileSaveData::SetData(const std::string& key, int value) { SetData(key, std::to_string(value)); }

std::string BaseFileSaveData::GetData(const std::string& key, const std::string& defaultValue) {
    auto it = cacheData.find(key);
    // The default stands in for a missing key only; a stored "" is returned as it is.
    return it == cacheData.end() ? defaultValue : it->second;
}

float BaseFileSaveData::GetData(const std::string& key, float defaultValue) {
    auto it = cacheData.find(key);
    return it == cacheData.end() ? defaultValue : DataText::ToFloat(it->second);
}

int BaseFileSaveData::GetData(const std::string& key, int defaultValue) {
    auto it = cacheData.find(key);
    return it == cacheData.end() ? defaultValue : DataText::ToInt(it->second);
}

bool BaseFileSaveData::HasData(const std::string& key) { return cacheData.count(key) != 0; }

void BaseFileSaveData::DeleteData(const std::string& key) {
    // Deleting a key that is not there causes no write.
    if (cacheData.erase(key) != 0) isDirty = true;
}

void BaseFileSaveData::DeleteAllData() {
    cacheData.clear();
    isDirty = true;
}

// ---- writing ---------------------------------------------------------------------

void BaseFileSaveData::OnSaveDataNowHandle() {
    // Set before the write, so success and failure alike wait a full interval: a save at 12 s with
    // the interval of 5 allows the next automatic one at 17 s. A direct call moves the time as
    // well.
    nextSaveTime = ClockNow() + saveInterval;
    // clean only once the values are on the medium: a failed write is tried again
    if (OnSaveDataHandle()) isDirty = false;
}

void BaseFileSaveData::UpdateHandle() {
    // nextSaveTime starts at 0, so the first change does not wait for an interval. While the
    // medium is busy the change stays pending and is looked at again next frame.
    if (isDirty && !IsBusy() && ClockNow() >= nextSaveTime) OnSaveDataNowHandle();
    OnUpdateHandle();
}

// ---- serialised form -------------------------------------------------------------

std::string BaseFileSaveData::JsonData() const {
    // appended directly: the keys are unique already, and Set would search for each one
    eng::Json o = eng::Json::MakeObject();
    eng::Json::Members& members = o.GetMembers();
    members.reserve(cacheData.size());
    for (const auto& [k, v] : cacheData) members.emplace_back(k, eng::Json(v));
    return o.Dump();
}

BaseFileSaveData::Bytes BaseFileSaveData::StringToBytes(std::string_view data) {
    Bytes out;
    out.reserve(data.size() + 5);
    uint64_t n = data.size();
    // The loop runs at least once, so an empty text still gets its prefix, a single 0 byte. A
    // length of 300 becomes 0xAC 0x02: the low seven bits, 44, with the top bit set, then 2.
    do {
        uint8_t b = (uint8_t)(n & 0x7F);
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(b);
    } while (n);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

eng::Result<std::string> BaseFileSaveData::ReadPrefixedText(const Bytes& bytes) {
    uint64_t length = 0;
    size_t pos = 0;
    for (int shift = 0;; shift += 7) {
        // Tested before each read, so an empty buffer or a prefix ending in a continuation byte
        // fails here. Shift 28 belongs to the fifth byte, the last one accepted.
        if (pos >= bytes.size()) return eng::Result<std::string>::Fail("the length prefix is cut off");
        if (shift > 28) return eng::Result<std::string>::Fail("the length prefix is longer than 5 bytes");
        const uint8_t b = bytes[pos++];
        // Widened before the shift, since seven bits moved up by 28 do not fit in 32. The bytes
        // 0xAC 0x02 give 44 + 256 = 300.
        length |= (uint64_t)(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // Compared with the bytes that remain, so a huge announced length cannot overflow a sum with
    // pos.
    if (length > bytes.size() - pos)
        return eng::Result<std::string>::Fail("the text is cut off: " + std::to_string(length) + " bytes announced, " +
                                              std::to_string(bytes.size() - pos) + " present");
    return eng::Result<std::string>::Ok(std::string(bytes.begin() + (std::ptrdiff_t)pos, bytes.begin() + (std::ptrdiff_t)(pos + length)));
}

std::string BaseFileSaveData::BytesToString(const Bytes& bytes) {
    eng::Result<std::string> r = ReadPrefixedText(bytes);
    // An empty result may also be a valid empty text; ReadPrefixedText tells the two apart.
    return r ? std::move(*r) : std::string();
}

eng::Result<std::map<std::string, std::string>> BaseFileSaveData::ParseValues(std::string_view json) {
    using R = eng::Result<std::map<std::string, std::string>>;
    eng::Result<eng::Json> doc = eng::Json::Parse(json);
    if (!doc) return R::Fail("the JSON text is damaged (" + doc.Error() + ")");
    std::map<std::string, std::string> values;
    if (doc->IsNull()) return R::Ok(std::move(values));
    if (!doc->IsObject()) return R::Fail("the JSON text is not an object");
    for (const auto& [k, v] : doc->GetMembers()) {
        // One value that is not a string rejects the whole text, so no partial set of values gets
        // out.
        if (!v.IsString()) return R::Fail("the value of \"" + k + "\" is not a text");
        values[k] = v.AsString();
    }
    return R::Ok(std::move(values));
}

bool BaseFileSaveData::SetSaveData(std::string_view json) {
    if (json.empty()) return true;
    eng::Result<eng::Json> doc = eng::Json::Parse(json);
    if (!doc) {
        eng::Log::Error("Save data: the JSON text is damaged (" + doc.Error() + "); the values stay as they were");
        return false;
    }
    // Handled before ParseValues, which would refuse an array or a number: here such a text, like
    // null, empties the store and counts as success.
    if (!doc->IsObject()) {
        cacheData.clear();
        return true;
    }
    eng::Result<std::map<std::string, std::string>> values = ParseValues(json);
    if (!values) {
        eng::Log::Error("Save data: " + values.Error() + "; the values stay as they were");
        return false;
    }
    // Reached only after every member has been accepted, so a failed load never leaves a mix of
    // old and new values.
    cacheData = std::move(*values);
    return true;
}

bool BaseFileSaveData::SetSaveData(const Bytes& jsonBytes) {
    // A prefix announcing 0 bytes yields "", which keeps the current values and returns true; a
    // buffer with no bytes at all is an error.
    eng::Result<std::string> text = ReadPrefixedText(jsonBytes);
    if (!text) {
        eng::Log::Error("Save data: " + text.Error() + "; the values stay as they were");
        return false;
    }
    return SetSaveData(*text);
}

} // namespace Veskgame
