#pragma once
// LanguageVO: one row of the language table "Config/language" (columns id,
// file, name). The empty record (inited false) stands for a missing language.

#include "game/data/ids/LanguageId.h"

#include <string>

struct LanguageVO {
    bool inited = false;       // true for a record decoded from a row
    std::string id;            // the id cell as written, e.g. "1002"
    std::string file;          // the text table's name: the resource "Config/" + file
    std::string name;          // display name, in the language itself
    LanguageId languageId = LanguageId::None;  // the id cell read as a LanguageId
};
