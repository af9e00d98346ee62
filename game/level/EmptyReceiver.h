#pragma once
// EmptyReceiver: no behaviour of its own; its callback lists do the work.

#include "game/level/BaseEventReceiver.h"

class EmptyReceiver : public BaseEventReceiver {};
