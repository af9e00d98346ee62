/*
 * Compares the layout's height with a threshold fixed by Init and fires a list of triggers the
 * first time both height tests pass. Init has to run first, since OnUpdate does nothing without a
 * panel index. hasEntered is the shared latch: Init and OnExit clear it, OnUpdate and EndSelfInto
 * set it.
 */
#include "game/level/SelfIntoReceiver.h"

#include "game/level/scripting/LevelLog.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void SelfIntoReceiver::Init() {
    BaseEventReceiver::Init();
    hasEntered = false;
    currentIndex = OwnPanelIndex("SelfIntoReceiver");
    WrapContentPropertyInfi* layout = observed.Get();
    if (currentIndex < 0 || !layout) return;
    // With a top of -20, a half height of 10 and StartFromItemHight 0.5 this gives -20 - 2 * 10 *
    // 0.5 = -30. Later changes to the layout's lists or to StartFromItemHight have no effect until
    // Init runs again.
    animStartPos = layout->GetItemTopY(currentIndex) - 2 * layout->GetItemListHalfHight(currentIndex) * StartFromItemHight;
}

void SelfIntoReceiver::OnExit() {
    BaseEventReceiver::OnExit();
    hasEntered = false;
}

void SelfIntoReceiver::OnUpdate() {
    BaseEventReceiver::OnUpdate();
    WrapContentPropertyInfi* layout = observed.Get();
    if (currentIndex < 0 || !layout) return;
    const eng::Vector3 l = layout->GetObject()->GetTransform()->Position();
    const eng::Vector3 own = GetObject()->GetTransform()->LocalPosition();
    // Both tests are lower bounds on the layout's y: with animStartPos -30 and an own local y of
    // -35, nothing fires until l.y reaches 35.
    if (animStartPos >= -l.y && !hasEntered && (-own - l).y <= 0) {
        for (const auto& r : intoTriggers) {
            if (TriggerObject* t = r.Get()) t->TurnOn();
            else level::WarnOnce(warnedAbsent, this, "SelfIntoReceiver", "an entry of intoTriggers is missing; skipped");
        }
        hasEntered = true;
    }
}

ENG_REGISTER(SelfIntoReceiver) {
    eng::Reg<SelfIntoReceiver, BaseEventReceiver>("SelfIntoReceiver")
        .Field("smoothTime", &SelfIntoReceiver::smoothTime)
        .Field("velocity", &SelfIntoReceiver::velocity)
        .Field("StartFromItemHight", &SelfIntoReceiver::StartFromItemHight)
        .Field("intoTriggers", &SelfIntoReceiver::intoTriggers)
        .Method("EndSelfInto", &SelfIntoReceiver::EndSelfInto);
}
