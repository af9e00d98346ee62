/*
 * Registers TweensMotion under BaseTweenMotion with its tweenGroup as a field.
 */
#include "game/tween/TweensMotion.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(TweensMotion) { eng::Reg<TweensMotion, BaseTweenMotion>("TweensMotion").Field("tweenGroup", &TweensMotion::tweenGroup); }
