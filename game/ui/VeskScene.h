#pragma once
// VeskScene: a full screen (menu, in-level screen, collection). One is current at
// a time; the screen manager switches them with GUIControl::ChangeSceneUI. Adds
// nothing to VeskScreen: the type is what the manager's scene look-up accepts.

#include "game/ui/VeskScreen.h"

class VeskScene : public VeskScreen {};
