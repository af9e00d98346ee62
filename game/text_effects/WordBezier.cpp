/*
 * Spreads the letters of a split along a Bezier curve according to factor. While enabled it
 * listens for the end of a split, and InitWordBezier then takes the new letters and works out the
 * spacing. Each frame OnUpdate turns factor into one curve parameter per letter and reads the
 * control points afresh.
 */
#include "game/text_effects/WordBezier.h"

#include "game/text_effects/WordSingleSortEffect.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace eng;

Vector3 WordBezier::PointOf(const Ref<Transform>& t) {
    const Transform* p = t.Get();
    return p ? p->LocalPosition() : Vector3(0);
}

void WordBezier::InitWordBezier(const BaseWordEffect::WordList& spawnWordList) {
    targetList.clear();
    for (const Ref<SceneObject>& w : spawnWordList) {
        SceneObject* o = w.Get();
        // Lost letters stay as null entries, so k remains the place in the text and the spacing of
        // the others holds.
        targetList.emplace_back(o ? o->GetTransform() : nullptr);
    }
    const float n = (float)targetList.size();
    // An empty split would make the step 1/0.
    differ = targetList.empty() ? 0.0f : 1.0f / (isReverse ? n + 3 : n);
}

void WordBezier::OnUpdate() {
    const int n = (int)targetList.size();
    for (int k = 0; k < n; ++k) {
        Transform* letter = targetList[(size_t)k].Get();
        if (!letter) continue;
        const int lag = isReverse ? n - k : k;
        // With n = 4 and factor 0.5, letter 1 sits at 0.5 - 0.25 = 0.25; reversed, its lag is 3
        // and it sits at 0.5 - 3/7, about 0.07. Letters whose turn has not come are clamped to 0
        // and wait at the start of the curve.
        const float t = std::clamp(factor - differ * (float)lag, 0.0f, 1.0f);
        letter->SetLocalPosition(GetPointAtTime(t));
    }
}

Vector3 WordBezier::GetPointAtTime(float t) {
    // Copied on each call, hence for each letter, so the curve follows control points that move.
    bezier.p0 = StartPosition();
    bezier.p1 = MiddlePosition1();
    bezier.p2 = MiddlePosition2();
    bezier.p3 = EndPosition();
    return bezier.GetPointAtTime(t);
}

void WordBezier::OnEnable() {
    BaseObject::OnEnable();
    if (WordSingleSortEffect* e = wordEffect.Get())
        whileEnabled.Add(e, e->On_FinishSplitHanldes, ENG_BIND_ARGS(void(const BaseWordEffect::WordList&), InitWordBezier));
}

ENG_REGISTER(WordBezier) {
    eng::Reg<WordBezier, BaseObject>("WordBezier")
        .Field("start", &WordBezier::start)
        .Field("middle1", &WordBezier::middle1)
        .Field("middle2", &WordBezier::middle2)
        .Field("end", &WordBezier::end)
        .Field("factor", &WordBezier::factor)
        .Field("isReverse", &WordBezier::isReverse)
        .Field("wordEffect", &WordBezier::wordEffect)
        .Method("OnUpdate", &WordBezier::OnUpdate);
}
