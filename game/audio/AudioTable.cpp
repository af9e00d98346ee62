/*
 * Builds the clip and parameter lists from the rows of a CSV text. Load fetches the text and hands
 * it to Parse, which checks the header, turns each id into a list index and fills both lists at
 * that index. The cell helpers treat an empty or absent cell as the default without a message, and
 * log a warning before using the default for an unreadable one. A missing resource or required
 * column fails the whole table, while a bad row costs at most that row.
 */
#include "game/audio/AudioTable.h"

#include "game/data/CSV.h"
#include "game/data/CSVLine.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

using namespace eng;

namespace {

// Holds views, not copies, so it must not outlive the strings and the CSV it was filled from;
// Parse makes a new one for each row.
struct RowContext {
    std::string_view table;
    int row = 0;  // 1 for the first row after the header
    std::string_view id;
    std::string_view file;  // under the content root; empty: not from a file
    int line = 0;

    std::string Where() const {
        return (file.empty() ? std::string() : std::string(file) + ":" + std::to_string(line) + ":1: ") + "Audio table " + std::string(table) + " row " + std::to_string(row) + " (" + std::string(id) + ")";
    }
};

// The name is tried first, then the number. The membership test matters because the value becomes
// an index that sizes the lists: a stray large number is refused instead of growing them.
std::optional<AudioId> ParseId(std::string_view cell) {
    if (auto byName = EnumFromName<AudioId>(cell)) return byName;
    int value = 0;
    if (CSVLine::ParseInt(cell, value) && EnumIsMember(static_cast<AudioId>(value))) return static_cast<AudioId>(value);
    return std::nullopt;
}

// The type of fallback selects the parser: 1.0f makes T float and so uses ParseFloat.
template <class T>
T Number(const CSVRow& row, std::string_view column, T fallback, const RowContext& at) {
    const auto cell = row.Find(column);
    if (!cell || cell->empty()) return fallback;
    T value{};
    bool ok;
    if constexpr (std::is_same_v<T, float>) ok = CSVLine::ParseFloat(*cell, value);
    else ok = CSVLine::ParseInt(*cell, value);
    if (ok) return value;
    Log::Warning(at.Where() + ": " + std::string(column) + " \"" + std::string(*cell) + "\" is not a number; " +
                 std::to_string(fallback) + " used");
    return fallback;
}

// The spellings are matched exactly, so "TRUE" logs a warning and counts as false.
bool Flag(const CSVRow& row, std::string_view column, const RowContext& at) {
    const auto cell = row.Find(column);
    if (!cell || cell->empty() || *cell == "0" || *cell == "false" || *cell == "False") return false;
    if (*cell == "1" || *cell == "true" || *cell == "True") return true;
    Log::Warning(at.Where() + ": " + std::string(column) + " \"" + std::string(*cell) + "\" is not 1, 0, true or false; false used");
    return false;
}

AudioFolder Folder(const CSVRow& row, const RowContext& at) {
    const auto cell = row.Find("folder");
    if (!cell || cell->empty()) return AudioFolder::None;
    if (auto f = EnumFromName<AudioFolder>(*cell)) return *f;
    int value = 0;
    if (CSVLine::ParseInt(*cell, value) && EnumIsMember(static_cast<AudioFolder>(value)))
        return static_cast<AudioFolder>(value);
    Log::Warning(at.Where() + ": folder \"" + std::string(*cell) + "\" is no AudioFolder; None used");
    return AudioFolder::None;
}

} // namespace

Result<AudioTable> AudioTable::Parse(std::string_view text, std::string_view tableName) {
    return Parse(text, tableName, std::string());
}

Result<AudioTable> AudioTable::Parse(std::string_view text, std::string_view tableName, const std::string& file) {
    using R = Result<AudioTable>;
    CSV csv(text, file.empty() ? std::string(tableName) : file);
    bool hasId = false, hasName = false;
    // Header names must match exactly, but the columns may stand in any order.
    for (const std::string& h : csv.Headers()) {
        hasId |= h == "id";
        hasName |= h == "name";
    }
    if (!hasId || !hasName) return R::Fail("audio table " + std::string(tableName) + " needs the columns id and name");

    AudioTable table;
    std::vector<bool> seen;
    int rowNumber = 0;
    for (const CSVRow& row : csv.LineDatas()) {
        // The number goes up before any row is skipped, so messages count skipped rows too: after
        // a bad first row, the next is still row 2.
        RowContext at{tableName, ++rowNumber, row.Get("id"), file, row.Line()};
        const auto id = ParseId(at.id);
        // None is refused as well, since PlayAudio never plays it.
        if (!id || *id == AudioId::None) {
            Log::Warning(at.Where() + ": no such AudioId; row skipped");
            continue;
        }
        const auto index = static_cast<std::size_t>(EnumValue(*id));
        // The first row for an id wins. The separate seen list is needed because a filled entry
        // without a clip can look just like a gap.
        if (index < seen.size() && seen[index]) {
            Log::Warning(at.Where() + ": the id has a row already; row skipped");
            continue;
        }
        // All three lists grow together. If the first id has value 5, they get six entries; a
        // later id of value 2 fits without growth, and indices without a row keep a null clip and
        // default parameters.
        if (index >= seen.size()) {
            seen.resize(index + 1, false);
            table.audios.resize(index + 1);
            table.audioParams.resize(index + 1);
        }
        // Marked before the clip is loaded, so a row whose clip fails still blocks a later row
        // with the same id.
        seen[index] = true;

        AudioParam& p = table.audioParams[index];
        p.folder = Folder(row, at);
        p.name = std::string(row.Get("name"));
        p.volume = Number(row, "volume", 1.0f, at);
        p.pitch = Number(row, "pitch", 1.0f, at);
        p.isLoop = Flag(row, "isLoop", at);
        p.index = static_cast<int32_t>(index);
        if (p.name.empty()) continue;  // a sound without a clip yet: silent
        const std::string clipPath = "Sound/" + p.name;
        // A failed load leaves a null clip but keeps the parameters; GetAudio then returns nullptr
        // and PlayAudio stops there.
        table.audios[index] = Resources::Load<AudioClip>(clipPath);
        if (!table.audios[index]) Log::Error(at.Where() + ": the clip " + clipPath + " does not load; the sound is silent");
    }
    return R::Ok(std::move(table));
}

Result<AudioTable> AudioTable::Load(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) return Result<AudioTable>::Fail("no audio table " + std::string(path));
    // The resource path doubles as the table name in messages, while ResourceFile supplies the
    // file name for the position prefix.
    return Parse(*text, path, CSV::ResourceFile(path));
}
