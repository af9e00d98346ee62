/*
 * Converts the anchor's height into a progress from 0 to 1 and hands it to the animation.
 * Measuring the panel must come first, as it fixes the start and end heights; OnUpdate retries it
 * until a layout and an index are available.
 */
#include "game/level/InterAnimReciver.h"

#include "game/level/InterAnimControl.h"
#include "game/level/SceneDrag.h"
#include "game/level/StreamerParent.h"
#include "game/level/WrapContentPropertyInfi.h"

#include "engine/reflect/Reg.h"

#include <algorithm>

void InterAnimReciver::Init() {
    BaseEventReceiver::Init();
    const eng::SceneObject* parent = GetObject()->GetParent();
    const StreamerParent* root = parent ? parent->GetComponent<StreamerParent>() : nullptr;
    if (root) Measure(root->id);
}

// Only the first call counts, even if no layout was there to measure; the parameterless Init can
// still measure later.
void InterAnimReciver::Init(int index) {
    if (haveInit) return;
    haveInit = true;
    Measure(index);
}

void InterAnimReciver::Measure(int index) {
    WrapContentPropertyInfi* layout = observed.Get();
    if (!layout) return;
    currentIndex = index;
    const float top = layout->GetItemTopY(index);
    const float half = layout->GetItemListHalfHight(index);
    const float differ = layout->GetItemSpriteDiffer(index);
    // With top 0, half 15, start factor 0 and end factor 1, a negative differ without isCamHight
    // gives length 30, so progress runs from y 0 to y -30 and is 0.5 at -15.
    const float length = differ < 0 && !isCamHight ? 2 * half : layout->GetCamHight();
    animStartPos = top - 2 * half * StartFromItemHight;
    animEndPos = top - length * EndAtItemHight;
    measured = true;
}

void InterAnimReciver::OnUpdate() {
    BaseEventReceiver::OnUpdate();
    if (!measured) Init();
    if (!measured) return;
    if (!hero)
        if (eng::SceneObject* h = eng::SceneObject::FindWithTag("Hero")) hero = h->GetTransform();
    const eng::Transform* anchor = hero.Get();
    if (!anchor) return;
    const SceneDrag* drag = sceneDragInput.Get();
    // A negative dragSensitive mirrors the anchor's height, so y 12 is read as -12 and the same
    // downward range serves both directions.
    const float sign = drag && drag->dragSensitive < 0 ? -1.0f : 1.0f;
    const float y = anchor->Position().y * sign;
    if (y > animStartPos) return;
    const float span = animEndPos - animStartPos;
    // a zero span reads as the end reached
    const float p = span != 0 ? std::clamp((y - animStartPos) / span, 0.0f, 1.0f) : 1.0f;
    animatimeValue = p;
    if (InterAnimControl* a = animControl.Get()) a->SetProgressValue(p);
}

ENG_REGISTER(InterAnimReciver) {
    eng::Reg<InterAnimReciver, BaseEventReceiver>("InterAnimReciver")
        .Field("animControl", &InterAnimReciver::animControl)
        .Field("isCamHight", &InterAnimReciver::isCamHight)
        .Field("StartFromItemHight", &InterAnimReciver::StartFromItemHight)
        .Field("EndAtItemHight", &InterAnimReciver::EndAtItemHight)
        .Property("GetInterTotalLength", &InterAnimReciver::GetInterTotalLength)
        .Property("GetAnimStartPos", &InterAnimReciver::GetAnimStartPos);
}
