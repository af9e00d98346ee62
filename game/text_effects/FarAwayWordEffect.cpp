/*
 * Sends split words away from their home places and back with tweens. OnSplitEndHandle records the
 * home positions, and TurnOnHandle and TurnOffHandle both take their targets from that record, not
 * from where the words stand, so repeated turns do not add up. wordsList and wordInitPosList are
 * paired by index.
 */
#include "game/text_effects/FarAwayWordEffect.h"

#include "game/text_effects/WordTweens.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

using namespace eng;

void FarAwayWordEffect::UpdateSplitWords() {
    DeletaWordList();
    SplitWords(isForcedChinese ? xDiffer : xDiffer * WordTool::CurrentColumnFactor(), yDiffer, fontSize, false);
}

void FarAwayWordEffect::OnSplitEndHandle() {
    WordSingleSortEffect::OnSplitEndHandle();
    wordInitPosList = WordTool::GetWordListPos(wordsList);
    for (const Ref<SceneObject>& r : wordsList) {
        SceneObject* w = r.Get();
        if (!w) continue;
        // A tween of zero length hides the word first, so that the one-second fade below starts
        // from transparent.
        WordTweens::ColorTo(w, 0, WordTool::TRANSPARENCY_COLOR());
        if (isInitOpacity) WordTweens::ColorTo(w, 1, WordTool::OPACITY_COLOR());
    }
}

void FarAwayWordEffect::MoveParent(Vector3 to, float d) {
    Transform* p = wordParent.Get();
    if (!p) {
        WordTool::LogMissing(this, "FarAwayWordEffect", "wordParent", loggedParent);
        return;
    }
    WordTweens::MoveTo(p->GetObject(), d, to);
}

void FarAwayWordEffect::TurnOnHandle() {
    WordSingleSortEffect::TurnOnHandle();
    if (wordsList.empty()) return;
    for (size_t i = 0; i < wordsList.size() && i < wordInitPosList.size(); ++i) {
        // With duration 2 this gives 2 to 2.3 s; it is drawn before the null check, so a missing
        // word still uses up its draw.
        const float t = duration + Random::Range(0.0f, 3.0f) * 0.1f;
        const float delay = i % 2 == 1 ? 0.5f : 0.0f;
        SceneObject* w = wordsList[i].Get();
        if (!w) continue;
        WordTweens::MoveTo(w, t, wordInitPosList[i] + Vector3(0.5f, 0.5f, 0), delay);
        WordTweens::ColorTo(w, t, Color(1, 1, 1, 0), delay);
        WordTweens::ScaleTo(w, t, Vector3(0.8f), delay);
    }
    MoveParent(Vector3(1, 1, 0), 1);
}

void FarAwayWordEffect::TurnOffHandle() {
    WordSingleSortEffect::TurnOffHandle();
    if (wordsList.empty()) return;
    for (size_t i = 0; i < wordsList.size() && i < wordInitPosList.size(); ++i) {
        // At duration 2, odd words wait 1 to 1.6 s and even ones 0 to 0.6 s, so the words return
        // in two loose waves.
        const float delay = i % 2 == 1 ? duration * 0.5f + Random::Range(0.0f, 3.0f) * 0.2f : Random::Range(0.0f, 3.0f) * 0.2f;
        const float t = duration + Random::Range(0.0f, 3.0f) * 0.3f;
        SceneObject* w = wordsList[i].Get();
        if (!w) continue;
        WordTweens::MoveTo(w, t, wordInitPosList[i], delay);
        // Colour and scale run 0.5 and 0.3 s longer than the move, so a word reaches its place
        // before it is fully visible.
        WordTweens::ColorTo(w, t + 0.5f, WordTool::OPACITY_COLOR(), delay);
        WordTweens::ScaleTo(w, t + 0.3f, Vector3(1), delay);
    }
    MoveParent(Vector3(0), 4);
}

ENG_REGISTER(FarAwayWordEffect) {
    eng::Reg<FarAwayWordEffect, WordSingleSortEffect>("FarAwayWordEffect")
        .Field("fontSize", &FarAwayWordEffect::fontSize)
        .Field("duration", &FarAwayWordEffect::duration)
        .Field("isInitOpacity", &FarAwayWordEffect::isInitOpacity)
        .Field("isForcedChinese", &FarAwayWordEffect::isForcedChinese);
}
