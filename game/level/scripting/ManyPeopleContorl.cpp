/*
 * Prepares two groups of skeletal figures. Start hides mamaRender by alpha, while InitPeople,
 * called from outside, resets peopleRender by scale and alpha. Both colour passes go through
 * SetPeopleAlpha, which tolerates absent figures.
 */
#include "game/level/scripting/ManyPeopleContorl.h"

#include "engine/reflect/Reg.h"

void ManyPeopleContorl::Start() { InitMamaRender(); }

void ManyPeopleContorl::InitMamaRender() {
    for (const auto& r : mamaRender) SetPeopleAlpha(r.Get(), 0);
}

void ManyPeopleContorl::InitPeople() {
    // The trigger is optional; without it the scale and colour steps still run.
    if (TriggerObject* t = initTrigger.Get()) t->TurnOn();
    InitScale();
    SetAllPeopleFullApha();
}

void ManyPeopleContorl::InitScale() {
    for (size_t i = 0; i < peopleRender.size(); ++i)
        if (eng::SkeletonAnimation* f = peopleRender[i].Get())
            f->GetTransform()->SetLocalScale(i == 0 ? eng::Vector3(1) : eng::Vector3(0));
}

// Opaque figures at scale 0 remain unseen, so raising the scale is enough to reveal one.
void ManyPeopleContorl::SetAllPeopleFullApha() {
    for (const auto& r : peopleRender) SetPeopleAlpha(r.Get(), 1);
}

void ManyPeopleContorl::SetPeopleAlpha(eng::SkeletonAnimation* figure, float alpha) {
    // Writes white along with the alpha, so any earlier tint on the figure is lost.
    if (figure) figure->SetColor(eng::Color(1, 1, 1, alpha));
}

ENG_REGISTER(ManyPeopleContorl) {
    eng::Reg<ManyPeopleContorl, eng::Behaviour>("ManyPeopleContorl")
        .Field("initTrigger", &ManyPeopleContorl::initTrigger)
        .Field("peopleRender", &ManyPeopleContorl::peopleRender)
        .Field("mamaRender", &ManyPeopleContorl::mamaRender)
        .Method("InitPeople", &ManyPeopleContorl::InitPeople)
        .Method("SetAllPeopleFullApha", &ManyPeopleContorl::SetAllPeopleFullApha)
        .Method("SetPeopleAlpha", &ManyPeopleContorl::SetPeopleAlpha)
        .Method("InitMamaRender", &ManyPeopleContorl::InitMamaRender)
        .Method("InitScale", &ManyPeopleContorl::InitScale);
}
