/*
 * Keeps its object alive across scene loads, asking for this while it awakes.
 */
#include "game/ui/GameUI.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

void GameUI::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    eng::DontDestroyOnLoad(GetObject());
}

ENG_REGISTER(GameUI) { eng::Reg<GameUI, BaseObject>("GameUI"); }
