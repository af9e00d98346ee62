/*
 * The pointer handlers all pass through Relay, which checks callback and collider at the moment of
 * the event, so disabling the collider silences the object while its callbacks stay set.
 */
#include "game/ui/UIEventListener.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

UIEventListener* UIEventListener::Get(eng::SceneObject* go) {
    if (!go) return nullptr;
    // Callers for the same object share one listener, so assigning onClick again replaces the
    // earlier callback.
    if (UIEventListener* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

bool UIEventListener::HasEnabledCollider(const eng::SceneObject* go) {
    if (!go) return false;
    if (eng::Collider* c = go->GetComponent<eng::Collider>(); c && c->IsEnabled()) return true;
    eng::Collider2D* c2 = go->GetComponent<eng::Collider2D>();
    return c2 && c2->IsEnabled();
}

void UIEventListener::Relay(const VoidDelegate& callback, eng::PointerEventData& e) {
    if (!callback || !HasEnabledCollider(GetObject())) return;
    callback(GetObject(), e);
}

ENG_REGISTER(UIEventListener) { eng::Reg<UIEventListener, eng::Behaviour>("UIEventListener"); }
