/*
 * Turns vertical drag travel into a progress value and walks a pointer from word to word after it.
 * A split fills two parallel lists, the words and the pointer's stop under each, and Update then
 * compares the wanted index with the one reached and lets MoveToTarget take single steps. The
 * flags isInit, canMoveNext and isMoveFinish decide whether a frame may act at all. Reaching the
 * last word starts a chain of timed routines that ends by turning on unlockEffect.
 */
#include "game/text_effects/PointWaveEffect.h"

#include "game/level/scripting/TriggerObject.h"
#include "game/text_effects/LevelHooks.h"
#include "game/text_effects/WordTweens.h"

#include "engine/reflect/Reg.h"

#include <algorithm>
#include <cmath>

using namespace eng;

void PointWaveEffect::OnSplitEndHandle() {
    WordSingleSortEffect::OnSplitEndHandle();
    CachePointPos(wordsList);
}

void PointWaveEffect::CachePointPos(const WordList& spawnWordList) {
    // Cleared first so that Update stays idle if the split left no words and the function returns
    // early.
    isInit = false;
    actOnWords.clear();
    targetPosList.clear();
    for (const Ref<SceneObject>& w : spawnWordList) {
        // A missing word is skipped in both lists, so one index fits a word and its stop.
        if (!w) continue;
        actOnWords.push_back(w);
        // The stop lies 0.6 below the word's resting place. MoveToTarget adds the 0.6 back to send
        // a word home, so the two numbers must change together.
        targetPosList.push_back(w->GetTransform()->LocalPosition() - Vector3(0, 0.6f, 0));
    }
    if (actOnWords.empty()) return;
    // The share of progress that belongs to one word, for example 0.25 with four words.
    differ = 1.0f / (float)actOnWords.size();
    if (SceneObject* p = point.Get()) {
        p->GetTransform()->SetLocalPosition(targetPosList[0]);
        WordTweens::MoveTo(p, moveDuration, targetPosList[0]);
    } else {
        WordTool::LogMissing(this, "PointWaveEffect", "point", loggedPoint);
    }
    curTargetPos = targetPosList[0];
    curInterValue = 0;
    curMoveIndex = preMoveIndex = 0;
    isInit = true;
    canMoveNext = true;
}

void PointWaveEffect::Update() {
    if (isMoveFinish || !isInit) return;
    bool down = false;
    float dy = 0;
    if (!LevelHooks::DragState(sceneDragInput.Get(), down, dy)) {
        WordTool::LogMissing(this, "PointWaveEffect", "sceneDragInput", loggedDrag);
        return;
    }
    // Without a finger down, neither progress nor the arrival check below advances.
    if (!down) return;
    // Travel counts with its sign, so dragging back lowers progress and the pointer walks back.
    // With moveFinishDis 20, a travel of 5 adds 0.25.
    curInterValue = std::clamp(curInterValue + dy / moveFinishDis, 0.0f, 1.0f);
    const int last = (int)targetPosList.size() - 1;
    // by rounding, progress / differ can pass the word count: stay on the last word
    curMoveIndex = std::clamp((int)std::ceil(curInterValue / differ) - 1, 0, last);
    if (curMoveIndex != preMoveIndex) MoveToTarget(curMoveIndex);
    // Arrival means within 0.1 of the stop. The check comes after the step, so the next step is
    // taken in a later frame at the earliest.
    if (const SceneObject* p = point.Get(); p && glm::distance(p->GetTransform()->LocalPosition(), curTargetPos) <= 0.1f)
        canMoveNext = true;
}

// Moves by one word per call: from word 0 with word 3 wanted, three calls visit 1, 2 and 3. The
// word being left is lowered and straightened before preMoveIndex changes, because that index
// still names it.
void PointWaveEffect::MoveToTarget(int) {
    if (!canMoveNext || targetPosList.empty()) return;
    const int n = (int)targetPosList.size();
    if (preMoveIndex >= 0 && preMoveIndex < n)
        if (SceneObject* w = actOnWords[(size_t)preMoveIndex].Get()) {
            WordTweens::MoveTo(w, moveDuration, targetPosList[(size_t)preMoveIndex] + Vector3(0, 0.6f, 0));
            WordTweens::RotateTo(w, moveDuration, Vector3(0));
        }
    preMoveIndex = std::clamp(preMoveIndex + (curMoveIndex > preMoveIndex ? 1 : -1), 0, n - 1);
    canMoveNext = false;
    curTargetPos = targetPosList[(size_t)preMoveIndex];
    if (SceneObject* p = point.Get()) WordTweens::MoveTo(p, moveDuration, curTargetPos);
    // The wait of moveDuration lets the pointer finish its move to the last stop before the
    // closing effects begin.
    if (preMoveIndex == n - 1 && GetObject()->ActiveInHierarchy())
        StartCoroutine("PlayFinishEffects", FinishAfter(moveDuration));
    if (SceneObject* w = actOnWords[(size_t)preMoveIndex].Get()) {
        // 1.3 above the stop is 0.7 above the word's resting place.
        WordTweens::MoveTo(w, moveDuration, curTargetPos + Vector3(0, 1.3f, 0));
        WordTweens::RotateTo(w, moveDuration, Vector3(0, 0, 20));
    }
}

Routine PointWaveEffect::FinishAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    PlayFinishEffects();
}

void PointWaveEffect::PlayFinishEffects() {
    // Set before the routine starts, so dragging ends even if the object is inactive and Finish
    // cannot run.
    isMoveFinish = true;
    if (GetObject()->ActiveInHierarchy()) StartCoroutine(Finish());
}

// The waits run whether or not the references are set, so unlockEffect turns on about 2 seconds
// after the start, 0.5 for the move and 1.5 for the fade.
Routine PointWaveEffect::Finish() {
    const Transform* to = finishToMove.Get();
    if (SceneObject* p = point.Get(); p && to) WordTweens::MoveTo(p, 0.5f, to->LocalPosition());
    else WordTool::LogMissing(this, "PointWaveEffect", "point or finishToMove", loggedFinish);
    co_await WaitForSeconds{0.5f};
    if (SceneObject* icon = pointIcon.Get()) {
        WordTweens::ColorTo(icon, 1.5f, Color(1, 1, 1, 0));
        WordTweens::ScaleTo(icon, 1.5f, Vector3(10));
    }
    co_await WaitForSeconds{1.5f};
    if (TriggerObject* t = unlockEffect.Get()) t->TurnOn();
}

ENG_REGISTER(PointWaveEffect) {
    eng::Reg<PointWaveEffect, WordSingleSortEffect>("PointWaveEffect")
        .Field("point", &PointWaveEffect::point)
        .Field("pointIcon", &PointWaveEffect::pointIcon)
        .Field("moveDuration", &PointWaveEffect::moveDuration)
        .Field("finishToMove", &PointWaveEffect::finishToMove)
        .Field("unlockEffect", &PointWaveEffect::unlockEffect)
        .Field("sceneDragInput", &PointWaveEffect::sceneDragInput)
        .Field("moveFinishDis", &PointWaveEffect::moveFinishDis)
        .Method("PlayFinishEffects", &PointWaveEffect::PlayFinishEffects);
}
