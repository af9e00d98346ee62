/*
 * Schedules one delayed call when the object starts, which then asks the current application
 * manager to enter the main menu.
 */
#include "game/app/AutoJumpMainScene.h"

#include "game/app/VeskManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

void AutoJumpMainScene::OnStart() {
    BaseObject::OnStart();
    // The name must stay the same as the one registered for the method below.
    Invoke("GotoMainScene", delayTime);
}

void AutoJumpMainScene::GotoMainScene() {
    VeskManager* m = VeskManager::Current();
    // Without a manager the scene stays, and no further attempt is scheduled.
    if (!m) {
        eng::Log::Warning("AutoJumpMainScene: no application manager to go to the menu with", this);
        return;
    }
    m->EnterMainScene();
}

ENG_REGISTER(AutoJumpMainScene) {
    eng::Reg<AutoJumpMainScene, BaseObject>("AutoJumpMainScene")
        .Field("delayTime", &AutoJumpMainScene::delayTime)
        .Method("GotoMainScene", &AutoJumpMainScene::GotoMainScene);
}
