#pragma once
// WordBezier: lays the letters of a row effect's last split along a cubic
// curve. Every frame letter k of n goes to the curve point at
// clamp(factor - differ * lag, 0, 1), with lag = k and differ = 1/n, or, with
// isReverse, lag = n - k and differ = 1/(n + 3), so at factor 1 the reversed
// row spreads from 3/(n+3) to (n+2)/(n+3). Writing `factor` (0..1) is all a
// caller does; the scroll-driven curve control writes it.
//
// The curve is the Bezier of the four control points' current local positions
// (unset points count as the origin), taken as Bezier stores them: from
// `start` to `end`, with its handles at start + middle1 and end + middle2.
// Points may move at run time. Positions are written as local positions.

#include "game/core/BaseObject.h"
#include "game/text_effects/BaseWordEffect.h"
#include "game/tween/Bezier.h"

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <vector>

class WordSingleSortEffect;

class WordBezier : public BaseObject {
public:
    eng::Ref<eng::Transform> start, middle1, middle2, end;
    float factor = 0;
    bool isReverse = false;
    eng::Ref<WordSingleSortEffect> wordEffect;
    std::vector<eng::Ref<eng::Transform>> targetList;  // the letters, in text order
    float differ = 0;                                  // progress step between neighbours

    eng::Vector3 StartPosition() const { return PointOf(start); }
    eng::Vector3 MiddlePosition1() const { return PointOf(middle1); }
    eng::Vector3 MiddlePosition2() const { return PointOf(middle2); }
    eng::Vector3 EndPosition() const { return PointOf(end); }
    ::Bezier& Bezier() { return bezier; }

    // Takes the letters of a split; no letters leaves nothing to place.
    void InitWordBezier(const BaseWordEffect::WordList& spawnWordList);
    // Places every letter for the current factor.
    void OnUpdate();
    // The curve point at t for the control points as they stand now.
    eng::Vector3 GetPointAtTime(float t);

    void Update() override { OnUpdate(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    static eng::Vector3 PointOf(const eng::Ref<eng::Transform>& t);

    ::Bezier bezier;
    eng::Ref<WordSingleSortEffect> listenedEffect;
};
