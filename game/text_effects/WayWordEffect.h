#pragma once
// WayWordEffect: the letters of a SplitWords travel one behind the other along
// the waypoints (the children of wayPointParent, in order), and unlockTrigger
// turns on once all rest at the last one.
//
// States: uninitialised -> (first frame: letters made at the first waypoint)
// closed -> open (OpenEffect: moving) -> all arrived (trigger on once).
// CloseEffect stops and puts every letter back on the first waypoint (segments
// and progress stay); opening again resumes.
//
// Steps are per frame, not per second: letter i moves by a / (D * 20) of a
// segment of length D (a / (D * 10) once any letter has arrived), with
// a = clamp(autoMoveDis, -5, 5) * min(1 + 0.06 * arrived, min(g, 6)) less
// i * 0.02, g = 2.5 under 40 arrived, else arrived / letters * 12 (a real), so
// later letters start slower and the speed grows as letters arrive. A zero-length
// segment counts as travelled. Under two waypoints the effect stays idle (logged).

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

#include <vector>

class SplitWords;
class TriggerObject;

class WayWordEffect : public BaseObject {
public:
    eng::Ref<eng::Transform> wayPointParent;
    eng::Ref<SplitWords> splitWord;
    eng::Ref<TriggerObject> unlockTrigger;
    int arriveCount = 0;
    bool haveInit = false;
    bool havePass = false;
    bool isOpen = false;
    float autoMoveDis = 0.7f;
    std::vector<eng::Ref<eng::Transform>> wayPointList;
    std::vector<eng::Ref<eng::Transform>> moveTargets;
    std::vector<int> pointCountList;
    std::vector<eng::Vector3> startPosList, endPosList;
    std::vector<float> fade;

    void OpenEffect() { isOpen = true; }
    void CloseEffect();
    void Update() override;
    void Init();
    int ArriveCount() const;
    void Move(eng::Transform* target, float fadeOffset, int index);
    void UpdateStartEnd(int indexOfMoveWord, int indexOfCount);
    // Every letter back on the first waypoint.
    void ResetAllMoveTargets();

private:
    bool idle = false;
};
