/*
 * Turns a screen name into text for messages: value 3 gives "Select", value 99 gives "99".
 */
#include "game/ui/ScreenName.h"

#include "engine/reflect/Reg.h"

std::string ScreenNameText(ScreenName name) {
    const std::string_view member = EnumName(name);
    return member.empty() ? std::to_string(EnumValue(name)) : std::string(member);
}

ENG_REGISTER(ScreenName) { eng::RegisterEnumRange<ScreenName>("ScreenName", EnumMembers<ScreenName>()); }
