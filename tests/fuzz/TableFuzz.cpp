// The table reader and the typed tables over it: any bytes as a text table and as
// the language table, every cell read as text, integer and number.

#include "game/data/CSV.h"
#include "game/data/CSVLine.h"
#include "game/data/ConfigManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gkfuzz::EnsureWorld();
    const std::string_view text = gkfuzz::Text(data, size);
    const CSV csv(text, "fuzz.csv");
    CSVLine line;
    for (const CSVRow& row : csv.LineDatas()) {
        line.SetData(&row);
        for (const std::string& h : csv.Headers()) {
            (void)line.GetString(h);
            (void)line.GetInt(h);
            (void)line.GetFloat(h);
        }
    }
    if (!csv.Headers().empty()) (void)csv.GetDataByNameAndValue(csv.Headers()[0], "1");
    ConfigManager::InitLanguageCfg(csv, "fuzz/language");
    ConfigManager::InitDialogCfg(csv, "fuzz/dialog");
    ConfigManager::ResetForTests();
    return 0;
}
