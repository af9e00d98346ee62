/*
 * Loads the language list and one language's texts from CSV resources and answers text look-ups
 * from them. Init fills the language table first, because ChangeLanguage takes the name of the
 * text file from it. A change is read into a separate table and moved into place only once it
 * holds texts; then the listeners are told. If it fails, the saved setting is put back through
 * UserData, which calls ChangeLanguage again, and restoringSaved keeps that inner call from
 * loading anything. Both tables are keyed by id text, so enum values are turned into decimal text
 * for each look-up.
 */
#include "game/data/ConfigManager.h"

#include "game/data/CSV.h"
#include "game/data/CSVLine.h"
#include "game/data/UserData.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/core/ResetRegistry.h"

#include <array>
#include <initializer_list>
#include <utility>

using namespace eng;

namespace {

constexpr std::string_view kLanguageTable = "Config/language";

// A value that no LanguageId member has gives an empty name, so its number is shown instead.
std::string Describe(LanguageId id) {
    const std::string_view name = EnumName(id);
    return name.empty() ? std::to_string(EnumValue(id)) : std::string(name);
}

// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A column the decoders need but the table lacks would make every row read
// empty without a word; say so, with the usual cause of a missing first column.
void CheckColumns(const CSV& csv, const std::string& name, std::initializer_list<std::string_view> needed) {
    const auto& headers = csv.Headers();
    if (headers.size() < 2) return;  // the reader has already said why
    for (std::string_view column : needed) {
        bool found = false;
        for (const std::string& h : headers) found = found || h == column;
        if (found) continue;
        if (headers.front().starts_with("\xEF\xBB\xBF"))
            Log::Error(name + " starts with a byte-order mark, so its column \"" + std::string(column) +
                       "\" is not found: save it as UTF-8 without one");
        else
            Log::Error(name + " has no column \"" + std::string(column) + "\"");
    }
}

} // namespace

void ConfigManager::Init() {
    // Set on every call: a new run may have cleared it.
    UserData::SetLanguageChangeHandler([](LanguageId id) { ChangeLanguage(id); });
    if (inited) return;
    ReadCSV(std::string(kLanguageTable), [](const CSV& csv, const std::string& name) { InitLanguageCfg(csv, name); });
    ChangeLanguage(UserData::CurrentLanguage());
    // Set whatever the loads gave, so a later Init does not try them again.
    inited = true;
}

// The CSV lives only for the duration of this call, so `handle` must copy whatever it wants to
// keep.
bool ConfigManager::ReadCSV(const std::string& name, const InitCfgHandle& handle) {
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Log::Error("csv文件不存在：" + name);
        return false;
    }
    const CSV csv(*text, CSV::ResourceFile(name));
    if (handle) handle(csv, name);
    return true;
}

bool ConfigManager::ChangeLanguage(LanguageId id) {
    // Putting the saved language back to the one shown: its texts are held already.
    if (restoringSaved) return id == loadedLanguage;

    const LanguageVO row = GetLanguageConfig(id);
    // Filled aside, so a table that fails leaves the texts shown untouched.
    CSVData<DialogVO> fresh;
    // Carries the loader's verdict out of the callback; it stays false when the resource is
    // missing and the callback does not run.
    bool hasText = false;
    const bool found = ReadCSV("Config/" + row.file, [&](const CSV& csv, const std::string& name) {
        hasText = FillTexts(fresh, csv, name);
    });
    if (!found || !hasText) {
        KeepSavedLanguageShown(id);
        return false;
    }
    // The texts and loadedLanguage are both in place before the event, because listeners fetch
    // their texts again while it is being raised.
    localizeData = std::move(fresh);
    loadedLanguage = id;
    On_LanguageChanged.Raise();
    return true;
}

void ConfigManager::KeepSavedLanguageShown(LanguageId failed) {
    // Only a change that UserData has saved needs undoing; a direct call saved nothing,
    // and with no texts shown there is nothing to go back to.
    if (loadedLanguage == LanguageId::None || loadedLanguage == failed) return;
    // UserData still naming `failed` shows that the change came through it. For example, with
    // language 1 shown and 2 saved but not loadable, 1 is saved again.
    if (UserData::CurrentLanguage() != failed) return;
    // SetCurrentLanguage hands the change back to ChangeLanguage. The flag makes that call return
    // at once, without a second load or event.
    restoringSaved = true;
    UserData::SetCurrentLanguage(loadedLanguage);
    restoringSaved = false;
    Log::Warning("The language stays " + Describe(loadedLanguage) + ": the texts of " + Describe(failed) +
                 " could not be loaded");
}

LanguageVO ConfigManager::GetLanguageConfig(LanguageId did) {
    return languageData.GetDataByIntId(EnumValue(did));
}

LanguageId ConfigManager::GetCurLanguagId() {
    return UserData::CurrentLanguage();
}

DialogVO ConfigManager::GetDialogConfig(DialogID did) {
    return localizeData.GetDataByIntId(EnumValue(did));
}

std::string ConfigManager::GetDialogText(DialogID did) {
    return localizeData.GetDataByIntId(EnumValue(did)).dialog;
}

std::string ConfigManager::GetDialogText(std::string_view id) {
    const std::optional<DialogID> did = ExchangeDialogId(id);
    return did ? GetDialogText(*did) : std::string();
}

// Member names are tried before numbers. A number is not checked against the members, so the
// result may be a DialogID that no member names; look-ups use just its decimal text.
std::optional<DialogID> ConfigManager::ExchangeDialogId(std::string_view id) {
    if (const std::optional<DialogID> member = EnumFromName<DialogID>(id)) return member;
    int number = 0;
    if (CSVLine::ParseInt(id, number)) return static_cast<DialogID>(number);
    return std::nullopt;
}

// `out` is written only on success. A numeric cell is accepted even if no LanguageId member has
// that value.
bool ConfigManager::ParseLanguageId(std::string_view cell, LanguageId& out) {
    if (const std::optional<LanguageId> member = EnumFromName<LanguageId>(cell)) {
        out = *member;
        return true;
    }
    int number = 0;
    if (!CSVLine::ParseInt(cell, number)) return false;
    out = static_cast<LanguageId>(number);
    return true;
}

LanguageVO ConfigManager::ExchangeLanguageVO(const CSVLine& data) {
    LanguageVO vo;
    // Tells a decoded row from the empty record that a failed look-up returns.
    vo.inited = true;
    vo.id = data.GetString("id");
    vo.file = data.GetString("file");
    vo.name = data.GetString("name");
    // `id` keeps the cell as written, while languageId holds its parsed value.
    if (!ParseLanguageId(vo.id, vo.languageId)) vo.languageId = LanguageId::None;
    return vo;
}

DialogVO ConfigManager::ExchangeDialogVO(const CSVLine& data) {
    DialogVO vo;
    vo.inited = true;
    vo.id = data.GetString("id");
    vo.dialog = data.GetString("dialog");
    return vo;
}

std::string ConfigManager::ReplaceTextMarks(std::string text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kMarks = {{
        {"[n]", "\n"},
        {"，", ","},   // U+FF0C
        {"。", "."},   // U+3002
        {"：", ":"},   // U+FF1A
        {"？", "?"},   // U+FF1F
        {"！", "!"},   // U+FF01
        {"“", "\""},   // U+201C
        {"”", "\""},   // U+201D
    }};
    // Marks are replaced byte for byte in UTF-8, where one character's bytes cannot match inside
    // another's. "A，B[n]C" becomes "A,B", a line feed, then "C".
    for (const auto& [from, to] : kMarks) ReplaceAll(text, from, to);
    return text;
}

void ConfigManager::InitLanguageCfg(const CSV& csv, const std::string& name) {
    CheckColumns(csv, name, {"id", "file", "name"});
    // The decoder may hold `name` by reference, since InitCSV runs it before returning and does
    // not store it.
    languageData.InitCSV(
        csv,
        [&name](const CSVLine& data, std::string& key) -> Result<LanguageVO> {
            LanguageVO vo = ExchangeLanguageVO(data);
            if (vo.id.empty()) return Result<LanguageVO>::Ok(std::move(vo));  // no key: skipped
            LanguageId parsed = LanguageId::None;
            if (!ParseLanguageId(vo.id, parsed))
                return Result<LanguageVO>::Fail("language id \"" + vo.id + "\" is neither a number nor a LanguageId name");
            // Look-ups go by the plain decimal value, so "01002" or "English" is never found.
            const std::string plain = std::to_string(EnumValue(parsed));
            if (vo.id != plain)
                Log::Warning(name + ": language id \"" + vo.id + "\" is never found; write it as " + plain);
            // The key is the cell as written, and duplicates are judged by that text: "7" and "07"
            // are both kept, but only "7" can be looked up.
            key = vo.id;
            return Result<LanguageVO>::Ok(std::move(vo));
        },
        name);
}

// Fills the live table directly: unlike ChangeLanguage, it neither sets loadedLanguage nor raises
// On_LanguageChanged.
void ConfigManager::InitDialogCfg(const CSV& csv, const std::string& name) {
    FillTexts(localizeData, csv, name);
}

// This decoder never fails, so only a repeated id stops the fill early. The rows before it still
// count: if the sixth of ten rows repeats an id, five texts are kept and the result is true.
bool ConfigManager::FillTexts(CSVData<DialogVO>& into, const CSV& csv, const std::string& name) {
    CheckColumns(csv, name, {"id", "dialog"});
    into.InitCSV(
        csv,
        [](const CSVLine& data, std::string& key) -> Result<DialogVO> {
            DialogVO vo = ExchangeDialogVO(data);
            vo.dialog = ReplaceTextMarks(std::move(vo.dialog));
            key = vo.id;
            return Result<DialogVO>::Ok(std::move(vo));
        },
        name);
    if (into.Count() > 0) return true;
    Log::Error(name + " holds no text");
    return false;
}

void ConfigManager::ResetForTests() {
    // Detached along with the tables, so a language change before the next Init does not load
    // texts.
    UserData::SetLanguageChangeHandler(nullptr);
    languageData.Clear();
    localizeData.Clear();
    inited = false;
    loadedLanguage = LanguageId::None;
    restoringSaved = false;
}

// Runs during static initialisation, which registers the reset without any call from the game; the
// variable itself is not read.
[[maybe_unused]] static const bool resetRegistered = eng::ResetRegistry::Add("ConfigManager", &ConfigManager::ResetForTests);
