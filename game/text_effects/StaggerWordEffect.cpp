/*
 * Scatters freshly split words to one side, hides them, and tweens them home on turn-on.
 * OnSplitingHandle brings the font settings up to date and hands over to the base class;
 * OnSplitEndHandle then records what TurnOnHandle later tweens towards. normalWordPos and
 * initColor carry that state from the split to the turn-on, with positions matched to wordsList by
 * index.
 */
#include "game/text_effects/StaggerWordEffect.h"

#include "game/text_effects/WordTweens.h"
#include "game/text_effects/MultilingualFontSettings.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

using namespace eng;

::MultilingualFontSettings* StaggerWordEffect::MultilingualFontSettings() const {
    return GetComponent<::MultilingualFontSettings>();
}

void StaggerWordEffect::OnSplitingHandle() {
    RefreshFontSettings();
    WordSingleSortEffect::OnSplitingHandle();
}

void StaggerWordEffect::UpdateSplitWords() {
    DeletaWordList();
    SplitWords(xDiffer * WordTool::CurrentColumnFactor(), yDiffer, fontSize, false);
}

void StaggerWordEffect::OnSplitEndHandle() {
    WordSingleSortEffect::OnSplitEndHandle();
    // Homes must be read before the loop moves the words, or the scattered places would be stored
    // as home.
    normalWordPos = WordTool::GetWordListPos(wordsList);
    const Vector3 d = direction == Direction::Right ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
    for (size_t i = 0; i < wordsList.size(); ++i) {
        SceneObject* w = wordsList[i].Get();
        // A draw of 4 puts the word 2 units aside. The draw comes before the null test, so a lost
        // word still uses up its number and the later words keep theirs.
        const Vector3 start = normalWordPos[i] + d * Random::Range(0.0f, 5.0f) * 0.5f;
        if (!w) continue;
        // One field serves the whole row: the last live word's colour is what every word fades
        // back to. It has to be read before the word is made transparent.
        initColor = WordTool::GetColor(w);
        WordTweens::MoveTo(w, 0, start);
        WordTweens::ColorTo(w, 0, WordTool::TRANSPARENCY_COLOR());
    }
    // The new words have just been hidden, so an effect that is already on goes off and on again
    // to bring them in.
    if (IsTurnOn()) {
        TurnOff();
        TurnOn();
    }
}

void StaggerWordEffect::TurnOnHandle() {
    WordSingleSortEffect::TurnOnHandle();
    for (size_t i = 0; i < wordsList.size() && i < normalWordPos.size(); ++i) {
        const float t = moveDuration + Random::Range(0.0f, 3.0f) * 0.1f;
        SceneObject* w = wordsList[i].Get();
        if (!w) continue;
        WordTweens::MoveTo(w, t, normalWordPos[i]);
        WordTweens::ColorTo(w, t, initColor);
    }
}

void StaggerWordEffect::TurnOffHandle() { WordSingleSortEffect::TurnOffHandle(); }

ENG_REGISTER(StaggerWordEffect) {
    eng::RegisterEnum<StaggerWordEffect::Direction>("StaggerWordEffect.Direction", {{"Left", 0}, {"Right", 1}});
    eng::Reg<StaggerWordEffect, WordSingleSortEffect>("StaggerWordEffect")
        .Field("direction", &StaggerWordEffect::direction)
        .Field("fontSize", &StaggerWordEffect::fontSize)
        .Field("moveDuration", &StaggerWordEffect::moveDuration)
        .Field("initColor", &StaggerWordEffect::initColor);
}
