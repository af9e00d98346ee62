/*
 * Fills a child's text with the phone record once, when the screen object awakes.
 */
#include "game/protection/ISBNController.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasTextBase.h"

void ISBNController::Awake() {
    if (eng::SceneObject* c = child.Get()) text = c->GetComponent<eng::CanvasTextBase>();
    // GetText joins titanic and isbn with no separator, so any space or colon between them must be
    // part of the setting. Without a child or a text component on it, SetText does nothing.
    SetText(androidGameText.GetText());
}

void ISBNController::SetText(const std::string& value) {
    if (eng::CanvasTextBase* t = text.Get()) t->SetText(value);
}

ENG_REGISTER(ISBNController) {
    eng::Reg<ISBN>("ISBN")
        .Field("titanic", &ISBN::titanic)
        .Field("isbn", &ISBN::isbn)
        .Field("publisher", &ISBN::publisher)
        .Field("copyrightOwner", &ISBN::copyrightOwner);
    eng::Reg<ISBNController, eng::Behaviour>("ISBNController")
        .Field("showText", &ISBNController::showText)
        .Field("computerGame", &ISBNController::computerGame)
        .Field("androidGameText", &ISBNController::androidGameText)
        .Field("consoleGameText", &ISBNController::consoleGameText)
        .Field("child", &ISBNController::child);
}
