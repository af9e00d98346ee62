/*
 * Replaces a label's text with separate letter objects placed on arcs, and flies them out on
 * request. The split handler clears the old letters, and CircleSplit creates the new ones hidden
 * while storing each destination in targetPosList. CircleMoveWordEffect shows the letters and
 * tweens them to those destinations. wordsList and targetPosList are filled in step, so an index
 * means the same letter in both.
 */
#include "game/text_effects/WordCircleSortEffect.h"

#include "game/core/VeskTool.h"
#include "game/data/ConfigManager.h"
#include "game/text_effects/WordTweens.h"
#include "game/ui/LocalizationLabel.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldTextMesh.h"

#include <cmath>

using namespace eng;

Transform* WordCircleSortEffect::CacheCenter() const {
    Transform* t = center.Get();
    // Without a centre object the arcs are laid around the effect itself.
    return t ? t : GetTransform();
}

void WordCircleSortEffect::OnSplitingHandle() {
    BaseWordEffect::OnSplitingHandle();
    DeletaWordList();
    // The default interval of 6 degrees becomes 4 in English.
    const float step = ConfigManager::GetCurLanguagId() == LanguageId::English ? intervalAngle * 2 / 3 : intervalAngle;
    CircleSplit(step, radius);
}

void WordCircleSortEffect::DeletaWordList() {
    for (const Ref<SceneObject>& w : wordsList)
        if (SceneObject* o = w.Get()) Destroy(o);
    wordsList.clear();
}

void WordCircleSortEffect::CircleSplit(float step, float r) {
    targetPosList.clear();
    // Written as a negation so that a NaN interval is refused along with 0 and negative ones.
    if (!(step > 0)) {
        Log::Warning("WordCircleSortEffect on " + GetObject()->HierarchyPath() + ": intervalAngle " + std::to_string(step) +
                     " must be above 0; no letters");
        return;
    }
    LocalizationLabel* label = mLocalLabel();
    if (!label) return;
    // Checked before the label is emptied, so its text stays readable when there is no prefab to
    // build letters from.
    if (!wordPrefab) {
        WordTool::LogMissing(this, "WordCircleSortEffect", "wordPrefab", loggedPrefab);
        return;
    }
    Transform* self = GetTransform();
    const Transform* c = CacheCenter();
    int k = 0;
    float s = 0;
    for (const std::string& ch : WordTool::Characters(label->CurrentText())) {
        if (ch == "\n") {
            // With step 6 and radius 5, the first line break gives step 4, radius about 5.83 and a
            // start at 10 degrees. The break's own letter takes that start, so the first visible
            // character of the line sits at 14 degrees.
            step = step * 2 / 3;
            r = r * 7 / 6;
            ++k;
            s = 10.0f * (float)k;
        }
        SceneObject* letter = VeskTool::Instance(*wordPrefab, nullptr);
        // Leaving before either list grows keeps them equally long; the letters made so far are
        // kept.
        if (!letter) break;
        letter->GetTransform()->SetPosition(self->Position());
        letter->GetTransform()->SetRotation(Quaternion(1, 0, 0, 0));
        letter->GetTransform()->SetParent(self, true);
        if (WorldTextMesh* t = letter->GetComponentInChildren<WorldTextMesh>(true)) t->SetText(ch);
        // Degrees to radians. At s = 0 the letter is left of the centre, and near s = 90 it is
        // above it, because x subtracts the cosine and y adds the sine.
        const float a = s * 3.14f / 180.0f;
        targetPosList.emplace_back(c->LocalPosition().x - r * std::cos(a), c->LocalPosition().y + r * std::sin(a),
                                   c->Position().z);
        letter->SetActive(false);
        wordsList.emplace_back(letter);
        s += step;
    }
    label->SetCurrentText("");
}

void CircleMoveWordEffect::MoveWords() {
    // Set even when there are no letters yet, so a turn-on that comes before the first split still
    // makes that split fly out.
    hasMove = true;
    for (size_t i = 0; i < wordsList.size() && i < targetPosList.size(); ++i) {
        SceneObject* w = wordsList[i].Get();
        if (!w) continue;
        // Letters are created inactive, so each has to be activated to be seen on its way out.
        w->SetActive(true);
        WordTweens::MoveTo(w, 0.5f, targetPosList[i]);
    }
}

void CircleMoveWordEffect::TurnOnHandle() {
    WordCircleSortEffect::TurnOnHandle();
    MoveWords();
}

void CircleMoveWordEffect::OnSplitEndHandle() {
    WordCircleSortEffect::OnSplitEndHandle();
    // A new split makes fresh hidden letters; without this, a text change after the turn-on would
    // leave nothing on show.
    if (hasMove) MoveWords();
}

ENG_REGISTER(WordCircleSortEffect) {
    eng::Reg<WordCircleSortEffect, BaseWordEffect>("WordCircleSortEffect")
        .Field("wordPrefab", &WordCircleSortEffect::wordPrefab)
        .Field("intervalAngle", &WordCircleSortEffect::intervalAngle)
        .Field("radius", &WordCircleSortEffect::radius)
        .Field("center", &WordCircleSortEffect::center);
    eng::Reg<CircleMoveWordEffect, WordCircleSortEffect>("CircleMoveWordEffect").Method("MoveWords", &CircleMoveWordEffect::MoveWords);
}
