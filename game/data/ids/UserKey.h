#pragma once
// UserKey: the fixed saved-state keys; a key is the member name, written
// exactly. PushNotification names no stored value.

#include "game/core/EnumTable.h"

// 12 members, in value order.
#define GK_USER_KEY_MEMBERS(X) \
    X(PushNotification, 1) \
    X(CurrentLevel, 2) \
    X(CurrentLanguage, 3) \
    X(HasData, 4) \
    X(RandomSeed, 5) \
    X(CurrentCapCount, 6) \
    X(IsPassGame, 7) \
    X(IsShowUIGuide, 8) \
    X(IsFirstShowGameMenu, 9) \
    X(HaveFirstShowDragDownGuide, 10) \
    X(HaveFirstShowDragUpGuide, 11) \
    X(HavePlayEndingAnim, 12)

GK_GAME_ENUM(UserKey, GK_USER_KEY_MEMBERS);
