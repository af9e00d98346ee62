/*
 * Runs one strength fade at a time: SetShowEffect replaces the running routine, and FadeTo moves
 * the subclass's Strength() a fraction closer each frame until it snaps.
 */
#include "game/effects/LumivexFadeFilter.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

#include <cmath>

void LumivexFadeFilter::SetShowEffect(bool show) {
    if (show && SwitchesItself()) SetEnabled(true);
    BeforeFade(show);
    if (fade) StopCoroutine(fade);
    fade = {};
    isShow = show;
    if (!GetObject() || !GetObject()->ActiveInHierarchy()) {
        // no routine can run on an inactive object: land on the end value now
        Strength() = show ? ShowValue() : HideValue();
        return;
    }
    fade = StartCoroutine(FadeTo(show ? ShowValue() : HideValue()));
}

bool LumivexFadeFilter::IsFading() const { return fade && IsRoutineRunning(fade); }

eng::Routine LumivexFadeFilter::FadeTo(float end) {
    for (;;) {
        float& value = Strength();
        // The lerp only approaches the end, so the snap is what lets the loop finish: with end 1,
        // a value of 0.92 becomes 1.
        if (std::fabs(end - value) <= 0.1f) {
            value = end;
            if (SwitchesItself() && std::fabs(end) <= 0.1f) SetEnabled(false);
            co_return;
        }
        // At showSpeed 1 and frames of 0.02 s, a fade from 0 to 1 goes to 0.02, then 0.0396.
        value = eng::Mathf::Lerp(value, end, eng::Mathf::Clamp01(eng::Time::DeltaTime() * showSpeed));
        co_await eng::WaitForEndOfFrame{};
    }
}

ENG_REGISTER(LumivexFadeFilter) {
    eng::Reg<LumivexFadeFilter, LumivexFilter>("LumivexFadeFilter").Field("showSpeed", &LumivexFadeFilter::showSpeed);
}
