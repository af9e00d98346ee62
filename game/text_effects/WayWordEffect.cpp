/*
 * Drives a row of letters along a chain of waypoints, one segment at a time. The first Update
 * builds the letters and the per-letter lists, and later ones move each letter while the effect is
 * open. For letter i, pointCountList holds its segment, startPosList and endPosList the ends of
 * that segment, and fade its progress from 0 to 1; these lists share one index and one length. The
 * arrival count feeds back into the speed and finally fires the trigger.
 */
#include "game/text_effects/WayWordEffect.h"

#include "game/level/scripting/TriggerObject.h"
#include "game/text_effects/SplitWords.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

#include <algorithm>

using namespace eng;

namespace {
// The squared distance is compared, so points closer than about 0.00001 count as equal. Exact
// equality could fail after the interpolation in Move.
bool Same(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
Vector3 LocalOf(const Ref<Transform>& t) {
    const Transform* p = t.Get();
    return p ? p->LocalPosition() : Vector3(0);
}
} // namespace

void WayWordEffect::Init() {
    // Set before the checks, so a failed setup is logged once and not tried again each frame.
    haveInit = true;
    wayPointList.clear();
    if (const Transform* parent = wayPointParent.Get())
        for (size_t i = 0; i < parent->GetObject()->ChildCount(); ++i)
            wayPointList.emplace_back(parent->GetObject()->GetChild(i)->GetTransform());
    SplitWords* split = splitWord.Get();
    if (wayPointList.size() < 2 || !split) {
        idle = true;
        Log::Warning("WayWordEffect on " + GetObject()->HierarchyPath() + ": needs a splitWord and two waypoints (has " +
                     std::to_string(wayPointList.size()) + "); the letters stay");
        return;
    }
    moveTargets.clear();
    for (const Ref<SceneObject>& w : split->GetWordsList(LocalOf(wayPointList[0]), false, split->xDiffer, split->yDiffer))
        moveTargets.emplace_back(w ? w->GetTransform() : nullptr);
    const size_t n = moveTargets.size();
    pointCountList.assign(n, 0);
    fade.assign(n, 0);
    startPosList.assign(n, Vector3(0));
    endPosList.assign(n, Vector3(0));
    for (size_t i = 0; i < n; ++i) UpdateStartEnd((int)i, 0);
}

void WayWordEffect::UpdateStartEnd(int i, int k) {
    // Segment k needs waypoints k and k + 1, so three waypoints allow k = 0 and 1. Outside that
    // range the old ends stay in place.
    if (i < 0 || i >= (int)startPosList.size() || k < 0 || k + 1 >= (int)wayPointList.size()) return;
    // Positions are copied here, so a waypoint moved later is noticed when a letter next enters a
    // segment. ArriveCount reads the last waypoint live, so moving it after letters have rested
    // there makes them stop counting as arrived.
    startPosList[(size_t)i] = LocalOf(wayPointList[(size_t)k]);
    endPosList[(size_t)i] = LocalOf(wayPointList[(size_t)k + 1]);
}

int WayWordEffect::ArriveCount() const {
    if (wayPointList.empty()) return 0;
    const Vector3 last = LocalOf(wayPointList.back());
    int count = 0;
    for (const Ref<Transform>& t : moveTargets)
        if (const Transform* p = t.Get(); p && Same(p->LocalPosition(), last)) ++count;
    return count;
}

void WayWordEffect::Update() {
    if (!haveInit) {
        Init();
        return;
    }
    if (!isOpen || idle) return;
    // Counted once before the loop so that all letters of a frame share one speed; a letter
    // arriving in this frame counts from the next.
    arriveCount = ArriveCount();
    for (size_t i = 0; i < moveTargets.size(); ++i) Move(moveTargets[i].Get(), (float)i * 0.02f, (int)i);
    if (arriveCount >= (int)moveTargets.size() && !havePass) {
        havePass = true;
        if (TriggerObject* t = unlockTrigger.Get()) t->TurnOn();
    }
}

void WayWordEffect::Move(Transform* target, float fadeOffset, int index) {
    if (!target || index < 0 || index >= (int)fade.size()) return;
    const size_t i = (size_t)index;
    const float D = glm::length(endPosList[i] - startPosList[i]);
    const float n = (float)moveTargets.size();
    // Example with autoMoveDis 0.7: with none arrived the factor is min(1, 2.5) = 1 and a is 0.7;
    // with 30 arrived it is min(2.8, 2.5) = 2.5 and a is 1.75.
    const float g = arriveCount < 40 ? 2.5f : (float)arriveCount / n * 12.0f;
    float a = std::clamp(autoMoveDis, -5.0f, 5.0f) * std::min(1 + 0.06f * (float)arriveCount, std::min(g, 6.0f));
    // Stopping at 0 keeps a late letter waiting instead of sending it backwards: at a = 0.7,
    // letter 40 (offset 0.8) stands still until arrivals raise the speed.
    if (a > 0) a = std::max(0.0f, a - fadeOffset);
    if (a < 0) a = std::min(0.0f, a - fadeOffset);
    // Dividing by D gives an even pace over long and short segments. Letter 10 with a = 0.7 - 0.2
    // = 0.5 on a segment of length 5 gains 0.5 / 100 = 0.005 a frame, about 200 frames in all.
    if (D > 0) fade[i] = std::clamp(fade[i] + a / (D * (arriveCount == 0 ? 20.0f : 10.0f)), 0.0f, 1.0f);
    else if (a != 0) fade[i] = a > 0 ? 1.0f : 0.0f;  // nothing to travel: the segment is done
    target->SetLocalPosition(startPosList[i] + (endPosList[i] - startPosList[i]) * fade[i]);
    const int lastSegment = (int)wayPointList.size() - 2;
    int& seg = pointCountList[i];
    if (a > 0 && Same(target->LocalPosition(), endPosList[i])) {
        if (++seg > lastSegment) {
            // Past the last segment the index is held and fade stays 1, so the letter rests at the
            // end and can still travel back if autoMoveDis turns negative.
            seg = lastSegment;
            return;
        }
        UpdateStartEnd(index, seg);
        // The new segment starts where the old one ended, so progress 0 here, like 1 when going
        // back, keeps the letter in place without a jump.
        fade[i] = 0;
    } else if (a < 0 && Same(target->LocalPosition(), startPosList[i])) {
        if (--seg < 0) {
            seg = 0;
            return;
        }
        UpdateStartEnd(index, seg);
        fade[i] = 1;
    }
}

// Writes positions only. The next open frame computes them again from the segment ends and fade,
// which puts the letters back where they had got to.
void WayWordEffect::ResetAllMoveTargets() {
    if (wayPointList.empty()) return;
    const Vector3 first = LocalOf(wayPointList[0]);
    for (const Ref<Transform>& t : moveTargets)
        if (Transform* p = t.Get()) p->SetLocalPosition(first);
}

void WayWordEffect::CloseEffect() {
    isOpen = false;
    ResetAllMoveTargets();
    Log::Info("close");
}

ENG_REGISTER(WayWordEffect) {
    eng::Reg<WayWordEffect, BaseObject>("WayWordEffect")
        .Field("wayPointParent", &WayWordEffect::wayPointParent)
        .Field("splitWord", &WayWordEffect::splitWord)
        .Field("unlockTrigger", &WayWordEffect::unlockTrigger)
        .Field("autoMoveDis", &WayWordEffect::autoMoveDis)
        .Method("OpenEffect", &WayWordEffect::OpenEffect)
        .Method("CloseEffect", &WayWordEffect::CloseEffect);
}
