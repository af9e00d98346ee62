/*
 * Drops split words to a common floor and raises them again, with one coroutine for each
 * direction. TurnOnHandle stops the return and starts Drop; TurnOffHandle stops Drop and starts
 * Reset, so a drop stopped during its wait does not reach Unlock. The home positions recorded
 * after the split give both the floor height and the return targets.
 */
#include "game/text_effects/GravityWordEffect.h"

#include "game/text_effects/LevelHooks.h"
#include "game/text_effects/WordTweens.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

using namespace eng;

void GravityWordEffect::OnSplitEndHandle() {
    WordSingleSortEffect::OnSplitEndHandle();
    initWordPos = WordTool::GetWordListPos(wordsList);
    // fresh handles; routines already running go on to their end
    restIE = {};
    dropIE = {};
}

void GravityWordEffect::TurnOnHandle() {
    WordSingleSortEffect::TurnOnHandle();
    StopCoroutine(restIE);
    if (GetObject()->ActiveInHierarchy()) dropIE = StartCoroutine(Drop());
}

void GravityWordEffect::TurnOffHandle() {
    WordSingleSortEffect::TurnOffHandle();
    StopCoroutine(dropIE);
    if (GetObject()->ActiveInHierarchy()) restIE = StartCoroutine(Reset());
}

Routine GravityWordEffect::Drop() {
    // A first word at home height 3 with dropDis 8 puts the floor at -5, and the band spreads the
    // words from -6.5 to -3.5.
    const float floorY = (initWordPos.empty() ? 0.0f : initWordPos[0].y) - dropDis;
    for (const Ref<SceneObject>& r : wordsList) {
        const float band = Random::InsideUnitCircle().y * 1.5f;
        const float angle = Random::Range(-1.0f, 1.0f) * 90;
        const float t = dropDuration + Random::Range(-1.0f, 1.0f) * 0.3f;
        SceneObject* w = r.Get();
        if (!w) continue;
        const Vector3 p = w->GetTransform()->LocalPosition();
        WordTweens::MoveTo(w, t, Vector3(p.x, floorY + band, p.z));
        WordTweens::RotateTo(w, t, Vector3(0, 0, angle));
    }
    // Waits out the longest possible fall, 2.3 s at dropDuration 2. After that once is true, so
    // later drops move the words without calling Unlock here.
    while (!once) {
        co_await WaitForSeconds{dropDuration + 0.3f};
        Unlock();
        once = true;
    }
}

Routine GravityWordEffect::Reset() {
    for (size_t i = 0; i < wordsList.size() && i < initWordPos.size(); ++i)
        if (SceneObject* w = wordsList[i].Get()) {
            WordTweens::MoveTo(w, dropDuration, initWordPos[i]);
            WordTweens::RotateTo(w, dropDuration, Vector3(0));
        }
    // The co_await makes this function a coroutine; the tweens have all been started before it.
    co_await NextFrame{};
}

void GravityWordEffect::Unlock() { LevelHooks::OnceFinish(pass.Get()); }

ENG_REGISTER(GravityWordEffect) {
    eng::Reg<GravityWordEffect, WordSingleSortEffect>("GravityWordEffect")
        .Field("dropDis", &GravityWordEffect::dropDis)
        .Field("pass", &GravityWordEffect::pass)
        .Field("dropDuration", &GravityWordEffect::dropDuration)
        .Method("Unlock", &GravityWordEffect::Unlock);
}
