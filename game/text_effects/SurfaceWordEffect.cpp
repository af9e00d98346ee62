/*
 * Swells the words of a split to random sizes, then settles them and reports the first settling to
 * a level hook. TurnOnHandle starts the swell tweens and a named coroutine, whose end calls
 * ReCoverNormal. The wait and the tweens run side by side, so the settling is timed from the
 * turn-on and not from the end of the swells. The once flag limits the level hook, not the
 * settling.
 */
#include "game/text_effects/SurfaceWordEffect.h"

#include "game/text_effects/LevelHooks.h"
#include "game/text_effects/WordTweens.h"
#include "game/tween/TweenColor.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {
constexpr const char* kRecover = "ReCoverNormal";
}

void SurfaceWordEffect::UpdateSplitWords() {
    DeletaWordList();
    SplitWords(xDiffer * WordTool::CurrentColumnFactor(), yDiffer, fontSize, false);
}

void SurfaceWordEffect::OnSplitEndHandle() {
    WordSingleSortEffect::OnSplitEndHandle();
    for (const Ref<SceneObject>& r : wordsList)
        if (SceneObject* w = r.Get()) {
            // Zero-time tweens put back the colour and size that an earlier turn-off or swell may
            // have left as the target.
            WordTweens::ColorTo(w, 0, WordTool::OPACITY_COLOR());
            WordTweens::ScaleTo(w, 0, Vector3(1));
        }
}

void SurfaceWordEffect::TurnOnHandle() {
    WordSingleSortEffect::TurnOnHandle();
    for (const Ref<SceneObject>& r : wordsList) {
        // With duration 2 the swell lasts 2 to 2.9 s after a delay of 0 to 1.5 s. The size runs
        // from 0.5 to 3, so some words shrink. All three numbers are drawn before the null test,
        // which keeps the draw order fixed per word.
        const float t = duration + Random::Range(0.0f, 3.0f) * 0.3f;
        const float delay = Random::Range(0.0f, 3.0f) * 0.5f;
        const float s = Random::Range(0.5f, 3.0f);
        SceneObject* w = r.Get();
        if (!w) continue;
        WordTweens::ColorTo(w, t, WordTool::OPACITY_COLOR(), delay);
        WordTweens::ScaleTo(w, t, Vector3(s), delay);
        // The colour tween removes itself once finished. The callback holds a Ref and looks it up
        // again, because the component may already be gone by then.
        if (TweenColor* c = w->GetComponent<TweenColor>())
            c->AddOnFinished(EventDelegate::Callback(std::function<void()>([ref = Ref<TweenColor>(c)] {
                if (TweenColor* done = ref.Get()) Destroy(done);
            })));
    }
    // An earlier wait has to end first, or it would settle the words too soon after this turn-on.
    StopCoroutine(kRecover);
    if (GetObject()->ActiveInHierarchy()) StartCoroutine(kRecover, WaitThenRecover(duration));
}

Routine SurfaceWordEffect::WaitThenRecover(float seconds) {
    co_await WaitForSeconds{seconds};
    ReCoverNormal();
}

void SurfaceWordEffect::ReCoverNormal() {
    for (const Ref<SceneObject>& r : wordsList) {
        // Words settle at different speeds: with duration 2 each takes between 2 and 3.8 s.
        const float t = Random::Range(0.0f, 3.0f) * 0.6f + duration;
        if (SceneObject* w = r.Get()) WordTweens::ScaleTo(w, t, Vector3(1));
    }
    if (once) return;
    // Set before the hook is called, so a repeated call from inside it could not pass the panel
    // twice.
    once = true;
    LevelHooks::OnceFinish(pass.Get());
}

void SurfaceWordEffect::TurnOffHandle() {
    WordSingleSortEffect::TurnOffHandle();
    for (const Ref<SceneObject>& r : wordsList) {
        const float t = Random::Range(0.0f, 1.0f);
        const float delay = Random::Range(0.0f, 1.0f);
        if (SceneObject* w = r.Get()) WordTweens::ColorTo(w, t, WordTool::TRANSPARENCY_COLOR(), delay);
    }
}

ENG_REGISTER(SurfaceWordEffect) {
    eng::Reg<SurfaceWordEffect, WordSingleSortEffect>("SurfaceWordEffect")
        .Field("fontSize", &SurfaceWordEffect::fontSize)
        .Field("duration", &SurfaceWordEffect::duration)
        .Field("pass", &SurfaceWordEffect::pass)
        .Method("ReCoverNormal", &SurfaceWordEffect::ReCoverNormal);
}
