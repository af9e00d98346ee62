/*
 * Keeps the pass count and tells subscribers about changes to it. The three pass routes share one
 * rule, that the panel must equal the current count, and differ in the white line and the item
 * event they add.
 */
#include "game/level/BlackboardData.h"

#include "game/level/DragManagerInfi.h"
#include "game/meta/GameScene.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Reg.h"

void BlackboardData::passCount(int value) {
    // Stored before the event is raised, so a handler that reads passCount() gets the new value.
    passCountValue = value;
    On_ChangePassCountHandle.Raise();
}

void BlackboardData::PassItem(int curId) {
    // With a count of 2, PassItem(2) makes it 3, while PassItem(1) and PassItem(3) change nothing.
    // A repeated pass of the same panel is therefore harmless.
    if (curId != passCountValue) return;
    // the white line shows before anyone hears of the new count
    if (canShowWhiteLine)
        if (GameScene* scene = GameScene::instance.Get()) scene->ShowWhiteLine();
    passCount(passCountValue + 1);
    On_ChangePassItemHandle.Raise();
}

void BlackboardData::PassItemWithoutUI(int curId) {
    if (curId != passCountValue) return;
    passCount(curId + 1);
}

void BlackboardData::PassTool() {
    eng::SceneObject* o = eng::SceneObject::FindWithTag("DragManager");
    DragManagerInfi* controller = o ? o->GetComponent<DragManagerInfi>() : nullptr;
    if (!controller) {
        eng::Log::Warning("BlackboardData.PassTool: no object tagged \"DragManager\" with a DragManagerInfi; nothing passed");
        return;
    }
    if (controller->GetCurItemIndex() != passCountValue) return;
    if (canShowWhiteLine)
        if (GameScene* scene = GameScene::instance.Get()) scene->ShowWhiteLine();
    passCount(passCountValue + 1);
}

void BlackboardData::ResetForTests() {
    passCountValue = 0;
    wrapPosY = 0;
    canShowWhiteLine = false;
}

ENG_REGISTER(BlackboardData) {
    eng::Reg<BlackboardData, BaseObject>("BlackboardData");
    // PassTool is class-wide: the test panel calls it directly
}
