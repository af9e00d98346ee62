#pragma once
// LanguageId: the languages the texts are shown in. The language table's id
// cells and the saved current language hold the values; None means not chosen.

#include "game/core/EnumTable.h"

// 11 members, in value order.
#define GK_LANGUAGE_ID_MEMBERS(X) \
    X(None, 0) \
    X(Chinese, 1001) \
    X(English, 1002) \
    X(Russian, 1003) \
    X(German, 1004) \
    X(Japanese, 1005) \
    X(French, 1006) \
    X(ChineseTraditional, 1007) \
    X(Portuguese, 1008) \
    X(Spanish, 1009) \
    X(Korean, 1010)

GK_GAME_ENUM(LanguageId, GK_LANGUAGE_ID_MEMBERS);
