/*
 * Holds typed preferences in memory and mirrors them to a JSON file. Load fills the map once at
 * construction, setters and deletes change only the map and mark it dirty, and Save writes the
 * whole map back. Prefs keeps a single open store for the current data folder, while PrefsFlush
 * saves it at frame end if it is dirty.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/scene/World.h"
#include "engine/storage/DataPath.h"

#include <cmath>
#include <limits>
#include <memory>

namespace fs = std::filesystem;

namespace eng {

PrefsStore::PrefsStore(fs::path f) : file(std::move(f)) { Load(); }

void PrefsStore::Load() {
    std::error_code ec;
    // a write killed before its rename leaves its temporary; the file itself is whole
    DataPath::RemoveStaleTemporary(file);
    // No file yet is a normal first start: the store is empty and clean.
    if (!fs::exists(file, ec)) return;
    std::string text = ReadFile(file).ValueOr(std::string());
    Result<Json> doc = Json::Parse(text);
    // From here on an empty why means the document is usable.
    std::string why = doc ? std::string() : doc.Error();
    if (doc && !doc->IsObject()) why = "not a JSON object";
    if (!why.empty()) {
        // keep the bad file beside, so nothing the player had is thrown away
        std::string copyError;
        const fs::path copy = DataPath::KeepCorruptCopy(file, 5, &copyError);
        if (copy.empty()) {
            Log::Error("Preferences file " + file.string() + " is unreadable (" + why + ") and could not be copied aside; it is left untouched");
            readOnly = true;  // never overwrite it
            return;
        }
        // The store stays clean, so the bad file remains in place until a first change is saved
        // over it.
        Log::Error("Preferences file " + file.string() + " is unreadable (" + why + "); kept as " + copy.string() + ", starting empty");
        return;
    }
    // Values go straight into the map instead of through the setters, so loading does not mark the
    // store dirty.
    for (const auto& [k, v] : doc->GetMembers()) {
        int32_t i = 0;
        // The JSON number's form decides the kind: 3 loads as an integer, 3.5 as a float, and
        // 3000000000 is past 32 bits and skipped with a warning.
        if (v.IsInt() && v.GetIntOf(i)) values[k] = i;
        else if (v.IsInt()) Log::Warning("Preferences: key \"" + k + "\" holds " + v.Dump() + ", past a 32-bit integer; ignored");
        else if (v.IsFloat() && std::abs(v.AsDouble()) <= std::numeric_limits<float>::max()) values[k] = (float)v.AsDouble();
        else if (v.IsFloat()) Log::Warning("Preferences: key \"" + k + "\" holds " + v.Dump() + ", past a float; ignored");
        else if (v.IsString()) values[k] = v.AsString();
        else Log::Warning("Preferences: key \"" + k + "\" has an unsupported value and is ignored");
    }
}

// Replaces whatever the key held, even a value of another kind. The store becomes dirty even if
// the value is unchanged.
void PrefsStore::SetInt(std::string_view key, int32_t v) {
    values[std::string(key)] = v;
    dirty = true;
}

void PrefsStore::SetFloat(std::string_view key, float v) {
    values[std::string(key)] = v;
    dirty = true;
}

void PrefsStore::SetString(std::string_view key, std::string v) {
    values[std::string(key)] = std::move(v);
    dirty = true;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // Kinds are not converted: a key set with SetFloat reads as the fallback here, even if its
    // value is whole.
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
    // The map's std::less<> lets find compare a string_view directly, without building a
    // std::string.
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string PrefsStore::GetString(std::string_view key, const std::string& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

bool PrefsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    // Deleting a missing key leaves the store clean and causes no write.
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
}

void PrefsStore::DeleteAll() {
    values.clear();
    dirty = true;
}

bool PrefsStore::Save() {
    // Comes before the readOnly test, so an unchanged store reports success even when it may not
    // write.
    if (!dirty) return true;
    if (file.empty() || readOnly) return false;
    Json doc = Json::MakeObject();
    for (const auto& [k, v] : values) {
        // Both widenings are exact, so no stored number is altered on its way to Json.
        if (auto* i = std::get_if<int32_t>(&v)) doc.Set(k, Json((int64_t)*i));
        else if (auto* f = std::get_if<float>(&v)) doc.Set(k, Json((double)*f));
        else doc.Set(k, Json(std::get<std::string>(v)));
    }
    std::string error;
    // Demands what Load demands, a parsable JSON object, so a file the next start would refuse
    // never replaces the old one.
    const auto readable = [](const std::string& text) {
        Result<Json> back = Json::Parse(text);
        return back && back->IsObject();
    };
    // WriteAtomically does not create folders, so the missing ones are made first.
    if (file.has_parent_path() && !DataPath::CreatePrivateFolder(file.parent_path(), &error)) {
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    if (!DataPath::WriteAtomically(file, doc.Dump(2) + "\n", &error, readable)) {
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    // Reached only after a successful write; any earlier return keeps the changes pending.
    dirty = false;
    return true;
}

namespace {
// A local static is built on first use, so the slot is ready whenever it is first asked for.
std::unique_ptr<PrefsStore>& Open() {
    static std::unique_ptr<PrefsStore> s;
    return s;
}

// Writes the store at the end of each frame in which it changed.
class PrefsFlush : public WorldSystem {
public:
    void OnFrameEnd() override {
        // Uses Open rather than Prefs::Store, so a frame that never touched preferences does not
        // open a file. After a failed save the store is still dirty and is tried again next frame.
        if (auto& s = Open(); s && s->Dirty()) s->Save();
    }
};

[[maybe_unused]] const bool registered = [] {
    World::RegisterSystem(1000, [](World&) { return std::make_unique<PrefsFlush>(); });
    return true;
}();
} // namespace

PrefsStore& Prefs::Store() {
    auto& s = Open();
    // The path is worked out on each call, so a change of data folder is noticed at the next
    // access.
    fs::path file = DataPath::Root() / "prefs.json";
    if (!s || s->File() != file) {
        // Pending changes go to the old folder's file before its store is replaced. References
        // from earlier Store calls dangle after the switch, so fetch the store anew instead of
        // keeping one.
        if (s) s->Save();
        s = std::make_unique<PrefsStore>(file);
    }
    return *s;
}

void Prefs::Reset() {
    auto& s = Open();
    // Saves before dropping; the next Store call reads the file again.
    if (s) s->Save();
    s.reset();
}

} // namespace eng
