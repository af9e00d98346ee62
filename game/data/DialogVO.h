#pragma once
// DialogVO: one row of a language's text table (columns id, dialog). The empty
// record (inited false) stands for a missing text.

#include <string>

struct DialogVO {
    bool inited = false;  // true for a record decoded from a row
    std::string id;       // the text id's decimal text, e.g. "1001"
    std::string dialog;   // the text, with the table's marks already replaced (ConfigManager)
};
