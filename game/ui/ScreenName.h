#pragma once
// ScreenName: every screen and window the screen manager knows. Whether a name
// is a scene or a window is decided only by the table it is registered in;
// None means no screen and is never looked up, shown or closed.

#include "game/core/EnumTable.h"

#include <string>

// 35 members, in value order.
#define GK_SCREEN_NAME_MEMBERS(X) \
    X(None, 0) \
    X(Menu, 1) \
    X(Game, 2) \
    X(Select, 3) \
    X(Chapter, 4) \
    X(Map, 5) \
    X(Prop, 6) \
    X(Option, 7) \
    X(About, 8) \
    X(Pause, 9) \
    X(Score, 10) \
    X(Success, 11) \
    X(Fail, 12) \
    X(Loading, 13) \
    X(Trophy, 14) \
    X(Alert, 15) \
    X(Notebook, 16) \
    X(Capture, 17) \
    X(Intro, 18) \
    X(Credit, 19) \
    X(Wish, 20) \
    X(Login, 21) \
    X(Display, 22) \
    X(Choose, 23) \
    X(Photo, 24) \
    X(CheckPhoto, 25) \
    X(ViewFinder, 26) \
    X(Collect, 27) \
    X(Introduce, 28) \
    X(Exit, 29) \
    X(AntiAddictionRegister, 30) \
    X(AntiAddictionWarningWindow, 31) \
    X(AntiAddictionPrivacyWindow, 32) \
    X(AntiAddictionPrivacyDetailWindow, 33) \
    X(AgePrivacyWindow, 34)

GK_GAME_ENUM(ScreenName, GK_SCREEN_NAME_MEMBERS);

// The member name for messages; the decimal value for a number no member has.
std::string ScreenNameText(ScreenName name);
