#pragma once
// ConfigManager: the game's texts. Init loads the language table
// "Config/language" (columns id, file, name) and the text table of the saved
// language, "Config/" + its file (columns id, dialog), through the engine's
// resources. Texts are looked up by the decimal text of their id; the number
// space is shared by DialogID, tips and collectibles, so any number is a valid
// id. Only the current language's texts are held.
//
// A language change (UserData::SetCurrentLanguage, which hands it on here)
// replaces the whole text table, then raises On_LanguageChanged once. A change
// whose table cannot be loaded keeps the old texts, raises nothing and puts the
// saved language back to the one whose texts are shown, so what is saved and
// what is shown never disagree.
//
// Static, main thread only; loading is synchronous.

#include "game/data/CSVData.h"
#include "game/data/DialogVO.h"
#include "game/data/LanguageVO.h"
#include "game/data/ids/DialogID.h"
#include "game/data/ids/LanguageId.h"

#include "engine/scene/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ConfigManager {
public:
    ConfigManager() = delete;

    using LanguageChanged = eng::Event<>;
    // Loader of one table; `name` is the resource it came from (for messages).
    using InitCfgHandle = std::function<void(const CSV& csv, const std::string& name)>;

    // Raised after every language change whose texts loaded (Init's first load
    // included). Listeners fetch their texts again through GetDialogText.
    static inline LanguageChanged On_LanguageChanged;

    // Once per run: the language table, then the texts of UserData::CurrentLanguage.
    // Later calls do nothing. Also installs ChangeLanguage as UserData's language handler.
    static void Init();
    static bool IsInited() { return inited; }

    // Loads the text resource `name` (path under resources/, without extension)
    // as a CSV and hands it to `handle`. Missing: logs "csv文件不存在：" + name
    // and returns false without calling `handle`.
    static bool ReadCSV(const std::string& name, const InitCfgHandle& handle);

    // Replaces the texts with those of `id` and raises On_LanguageChanged. When
    // the table is missing or holds no text: the old texts stay, nothing is raised,
    // and false. Does not save the language (UserData does, and calls this).
    static bool ChangeLanguage(LanguageId id);

    // The language row whose id cell is the decimal value of `did`; the empty record when none.
    static LanguageVO GetLanguageConfig(LanguageId did);
    // The saved language (UserData::CurrentLanguage).
    static LanguageId GetCurLanguagId();
    // The language whose texts are held; None before the first load.
    static LanguageId LoadedLanguage() { return loadedLanguage; }

    // The text row of `did` in the current language; the empty record when none.
    static DialogVO GetDialogConfig(DialogID did);
    // The row's text, "" when there is no row. Any number is accepted as `did`.
    static std::string GetDialogText(DialogID did);
    // `id` is a DialogID member name (exact case) or a decimal number (tips and
    // collectibles have numbers no member has); "" for anything else.
    static std::string GetDialogText(std::string_view id);
    // The parse behind GetDialogText(string): the member, the number, or none.
    static std::optional<DialogID> ExchangeDialogId(std::string_view id);

    // Decoding of one row, its cells as they stand (absent columns read "").
    // The language id is parsed as a decimal value or a LanguageId member name;
    // None when it is neither (ParseLanguageId says which).
    static LanguageVO ExchangeLanguageVO(const CSVLine& data);
    static DialogVO ExchangeDialogVO(const CSVLine& data);
    static bool ParseLanguageId(std::string_view cell, LanguageId& out);
    // A text cell as shown: "[n]" becomes a line feed, then the full-width
    // comma, ideographic full stop, full-width colon, question and exclamation
    // marks and the curly double quotes become their ASCII forms, in that order.
    static std::string ReplaceTextMarks(std::string text);

    // The loaders: fill languageData and localizeData from a table, stopping at
    // an authoring error (duplicate id, language id that is neither number nor name).
    static void InitLanguageCfg(const CSV& csv, const std::string& name = "Config/language");
    static void InitDialogCfg(const CSV& csv, const std::string& name = "Config/");

    static const CSVData<LanguageVO>& LanguageData() { return languageData; }
    static const CSVData<DialogVO>& LocalizeData() { return localizeData; }

    // Empties both tables and forgets Init, as at launch (tests). Listeners stay.
    static void ResetForTests();

private:
    // Fills `into` from a text table; false when the table yields no text.
    static bool FillTexts(CSVData<DialogVO>& into, const CSV& csv, const std::string& name);
    // After a failed change to `failed`: saves the language whose texts are shown again.
    static void KeepSavedLanguageShown(LanguageId failed);

    static inline CSVData<LanguageVO> languageData;
    static inline CSVData<DialogVO> localizeData;
    static inline bool inited = false;
    static inline LanguageId loadedLanguage = LanguageId::None;
    static inline bool restoringSaved = false;  // inside KeepSavedLanguageShown
};
