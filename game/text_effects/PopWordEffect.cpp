/*
 * Splits the text into words, remembers where each one rests, and tweens them away from a centre
 * and back. OnSplitEndHandle must have filled wordInitPosList before turning on or off can move
 * anything, since both loops stop at the shorter of the two lists. Turning on also leaves a
 * distance in disFromPopCenter, from which turning off derives its duration.
 */
#include "game/text_effects/PopWordEffect.h"

#include "game/data/ConfigManager.h"
#include "game/text_effects/WordTweens.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

#include <cmath>

using namespace eng;

// Both reductions drop the fraction: size 7 becomes 3 in a half-width language and 4 (from 4.9) in
// Russian.
int PopWordEffect::FontSizeFor(int size, LanguageId id) {
    if (WordTool::IsHalfWidthLanguage(id)) return size / 2;
    if (id == LanguageId::Russian) return (int)((float)size * 0.7f);
    return size;
}

void PopWordEffect::UpdateSplitWords() {
    DeletaWordList();
    // Must come before the split, which reads the spacings and fontSize that this call may change.
    RefreshFontSettings();
    const LanguageId lang = ConfigManager::GetCurLanguagId();
    SplitWords(xDiffer * WordTool::ColumnFactor(lang), yDiffer, FontSizeFor(fontSize, lang), false);
}

void PopWordEffect::OnSplitEndHandle() {
    WordSingleSortEffect::OnSplitEndHandle();
    wordInitPosList = WordTool::GetWordListPos(wordsList);
}

void PopWordEffect::TurnOnHandle() {
    WordSingleSortEffect::TurnOnHandle();
    const Transform* c = popCenter.Get();
    if (!c) {
        if (!wordsList.empty()) WordTool::LogMissing(this, "PopWordEffect", "popCenter", loggedCenter);
        return;
    }
    for (size_t i = 0; i < wordsList.size() && i < wordInitPosList.size(); ++i) {
        SceneObject* w = wordsList[i].Get();
        if (!w) continue;
        // Both positions are local, so popCenter and the words need the same parent space. The
        // direction comes from where the word is now, while the target below is built on its
        // resting place.
        const Vector3 v = w->GetTransform()->LocalPosition() - c->LocalPosition();
        const float len = glm::length(v);
        // The floor of 1 keeps the division by dist squared finite and limits the push to force.
        // At distance 2 with force 3 the push is 0.75, and with durationFactor 0.2 the move takes
        // 0.7 seconds.
        const float dist = std::max(len, 1.0f);
        disFromPopCenter = dist;
        const Vector3 u = len > 0 ? v / len : Vector3(0);
        const Vector3 target = wordInitPosList[i] + u * force / (dist * dist) + u * (float)Random::Range(0, 2) * 0.5f;
        const float t = dist * durationFactor + 0.3f;
        WordTweens::MoveTo(w, t, target);
        if (canRotate) {
            const Vector3 up = w->GetTransform()->Up();
            // Rounding can carry the dot product just past 1, where acos gives no number, hence
            // the clamp.
            const float cosA = len > 0 ? std::clamp(glm::dot(glm::normalize(up), u), -1.0f, 1.0f) : 1.0f;
            const float a = std::acos(cosA) * 180.0f / 3.14159265f;
            const float s = -u.x >= 0 ? 1.0f : -1.0f;
            // The word turns half of the way towards its flight direction: an upright word flying
            // right is 90 degrees off and turns to -45.
            WordTweens::RotateTo(w, t, Vector3(0, 0, a * s * 0.5f));
        }
        if (canAlpha) WordTweens::ColorTo(w, 3 * t, WordTool::TRANSPARENCY_COLOR());
    }
}

void PopWordEffect::TurnOffHandle() {
    WordSingleSortEffect::TurnOffHandle();
    // One duration serves all words, so they arrive together; a stored distance of 2 with
    // durationFactor 0.2 gives 1.1 seconds.
    const float t = disFromPopCenter * durationFactor * 2 + 0.3f;
    for (size_t i = 0; i < wordsList.size() && i < wordInitPosList.size(); ++i) {
        SceneObject* w = wordsList[i].Get();
        if (!w) continue;
        WordTweens::MoveTo(w, t, wordInitPosList[i]);
        if (canRotate) WordTweens::RotateTo(w, t, Vector3(0));
        if (canAlpha) WordTweens::ColorTo(w, t * 0.5f, WordTool::OPACITY_COLOR());
    }
}

ENG_REGISTER(PopWordEffect) {
    eng::Reg<PopWordEffect, WordSingleSortEffect>("PopWordEffect")
        .Field("popCenter", &PopWordEffect::popCenter)
        .Field("force", &PopWordEffect::force)
        .Field("fontSize", &PopWordEffect::fontSize)
        .Field("durationFactor", &PopWordEffect::durationFactor)
        .Field("canRotate", &PopWordEffect::canRotate)
        .Field("canAlpha", &PopWordEffect::canAlpha);
}
