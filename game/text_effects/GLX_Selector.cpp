/*
 * Turns taps on text links into one-shot event lists. OnPointerClick finds the link under the
 * pointer and passes its id to ClickLink, which picks the matching flag and list; a set flag
 * blocks further runs until ClearIsClickId resets it. Start ties that reset to the language event,
 * and OnDestroy unties it.
 */
#include "game/text_effects/GLX_Selector.h"

#include "game/data/ConfigManager.h"
#include "game/text_effects/WordTool.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/WorldRichText.h"

void GLX_Selector::Start() {
    text = GetComponent<eng::WorldRichText>();
    camera = eng::Camera::Main();
    ConfigManager::On_LanguageChanged.Add(ENG_BIND(ClearIsClickId));
    subscribed = true;
}

void GLX_Selector::OnDestroy() {
    // The flag limits the removal to a subscription that Start really made.
    if (subscribed) ConfigManager::On_LanguageChanged.Remove(ENG_BIND(ClearIsClickId));
    subscribed = false;
}

void GLX_Selector::OnPointerClick(eng::PointerEventData& eventData) {
    eng::WorldRichText* t = text.Get();
    if (!t) {
        WordTool::LogMissing(this, "GLX_Selector", "world rich text", loggedText);
        return;
    }
    // the camera that saw the press is the one the text was hit through
    const eng::Camera* cam = eventData.pressEventCamera ? eventData.pressEventCamera.Get() : camera.Get();
    const int link = t->FindIntersectingLink(eventData.position, cam);
    if (link < 0) return;
    ClickLink(t->GetLinkId(link));
}

void GLX_Selector::ClickLink(const std::string& id) {
    struct Slot {
        const char* id;
        bool* flag;
        EventDelegate::List* list;
    };
    // Pairs each id with pointers to this object's own members, so the table is built per call; a
    // new link needs a flag, a list, a row here and a reset in ClearIsClickId.
    const Slot slots[] = {{"id_01", &isClick01, &link01_ClickHandles},
                          {"id_02", &isClick02, &link02_ClickHandles},
                          {"id_03", &isClick03, &link03_ClickHandles},
                          {"id_04", &isClick04, &link04_ClickHandles},
                          {"id_05", &isClick05, &link05_ClickHandles}};
    for (const Slot& s : slots) {
        if (id != s.id) continue;
        if (*s.flag) return;
        *s.flag = true;
        // The flag is already set here, so a handler that leads back to the same id does not run
        // the list again, and one that calls ClearIsClickId leaves the link armed.
        EventDelegate::Execute(*s.list);
        return;
    }
}

void GLX_Selector::ClearIsClickId() { isClick01 = isClick02 = isClick03 = isClick04 = isClick05 = false; }

ENG_REGISTER(GLX_Selector) {
    eng::Reg<GLX_Selector, eng::Behaviour>("GLX_Selector")
        .Field("link01_ClickHandles", &GLX_Selector::link01_ClickHandles)
        .Field("link02_ClickHandles", &GLX_Selector::link02_ClickHandles)
        .Field("link03_ClickHandles", &GLX_Selector::link03_ClickHandles)
        .Field("link04_ClickHandles", &GLX_Selector::link04_ClickHandles)
        .Field("link05_ClickHandles", &GLX_Selector::link05_ClickHandles)
        .Method("ClearIsClickId", &GLX_Selector::ClearIsClickId);
}
