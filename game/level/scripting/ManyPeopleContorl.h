#pragma once
// ManyPeopleContorl: a crowd of skeletal figures that appear one by one. Before
// the first frame every figure of mamaRender is tinted clear (invisible).
// InitPeople turns initTrigger on, shows only the first of peopleRender at full
// scale (the others at scale 0) and tints them all opaque. A figure's colour is
// the skeleton-wide tint. Absent figures are skipped.

#include "game/level/scripting/TriggerObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <vector>

class ManyPeopleContorl : public eng::Behaviour {
public:
    eng::Ref<TriggerObject> initTrigger;
    std::vector<eng::Ref<eng::SkeletonAnimation>> peopleRender;
    std::vector<eng::Ref<eng::SkeletonAnimation>> mamaRender;

    void Start() override;
    void InitPeople();
    void SetAllPeopleFullApha();
    void SetPeopleAlpha(eng::SkeletonAnimation* figure, float alpha);
    void InitMamaRender();
    void InitScale();
};
