/*
 * Three small hooks into the list, dial and drag classes. The rows object hands the list a
 * callback, while the dial and the drop extend their base handlers, calling the base first.
 */
#include "game/tools/InputSample.h"

#include "game/ui/VeskWrapContent.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/WorldRichText.h"

#include <cmath>
#include <string>

void InputSampleRows::OnAwake() {
    BaseObject::OnAwake();
    // Without a list nothing is hooked and the rows keep their text.
    if (VeskWrapContent* l = list.Get())
        l->onInitializeItem = eng::Delegate<void(eng::SceneObject*, int, int)>(this, &InputSampleRows::Label, "Label");
}

void InputSampleRows::Label(eng::SceneObject* item, int, int realIndex) {
    if (!item) return;
    // The index is negated for display, so -3 reads "row 3"; inactive children are searched too.
    if (auto* text = item->GetComponentInChildren<eng::WorldRichText>(true)) text->SetText("row " + std::to_string(-realIndex));
}

float InputSampleDial::CurrentAngle() const { return GetTransform()->LocalEulerAngles().z; }

void InputSampleDial::OnDragAngleMoveHandle(float angle, int count) {
    VeskDragAround::OnDragAngleMoveHandle(angle, count);
    GetTransform()->SetLocalEulerAngles({0, 0, angle});
}

void InputSampleDrop::DragEnd(eng::SceneObject* from, eng::SceneObject* to) {
    VeskDragAndDrop::DragEnd(from, to);
    if (!from) return;
    // The z offset of -1 keeps the item off the target's own plane: a target at (2, 3, 0) puts it
    // at (2, 3, -1).
    if (to) from->GetTransform()->SetPosition(to->GetTransform()->Position() + eng::Vector3(0, 0, -1));
    else ResetToOriginalPos();
}

ENG_REGISTER(InputSampleRows) { eng::Reg<InputSampleRows, BaseObject>("InputSampleRows").Field("list", &InputSampleRows::list); }
ENG_REGISTER(InputSampleDial) { eng::Reg<InputSampleDial, VeskDragAround>("InputSampleDial"); }
ENG_REGISTER(InputSampleDrop) { eng::Reg<InputSampleDrop, VeskDragAndDrop>("InputSampleDrop"); }
