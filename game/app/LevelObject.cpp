/*
 * Hides the editing placeholder when a level wakes and, if the application manager has not been
 * initialised, schedules a switch to the main scene.
 */
#include "game/app/LevelObject.h"

#include "game/app/VeskManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

void LevelObject::OnAwake() {
    BaseObject::OnAwake();
    if (eng::SceneObject* placeholder = fakieObj.Get()) placeholder->SetActive(false);
    if (VeskManager::Inited()) return;
    // loading another scene from inside this scene's build would unload it half-made
    Invoke("LoadMainScene", 0, [] {
        // Checked again because the manager may have been initialised between the scheduling and
        // this call; loading then would throw away a running game.
        if (VeskManager::Inited()) return;
        eng::Log::Info("A level opened without the main scene; starting from \"MainScene\"");
        eng::SceneManager::LoadScene("MainScene");
    });
}

ENG_REGISTER(LevelObject) { eng::Reg<LevelObject, BaseObject>("LevelObject").Field("fakieObj", &LevelObject::fakieObj); }
