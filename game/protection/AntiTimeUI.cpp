/*
 * Shows played and allowed minutes in a label that follows the guard while the component is
 * enabled. The guard's two static events drive it: one rewrites the text, the other also fades the
 * child in or out. OnEnable reads the current state itself, because changes made while it was
 * disabled were not received.
 */
#include "game/protection/AntiTimeUI.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiSetting.h"
#include "game/protection/AntiUtil.h"
#include "game/tween/TweenAlpha.h"

#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

AntiTimeUI* AntiTimeUI::Create(eng::Transform* parent) {
    auto tpl = eng::Resources::LoadTemplate("AntiTimeUI");
    if (!tpl || !parent) return nullptr;
    eng::SceneObject* go = eng::Instantiate(*tpl, parent->GetObject());
    if (!go) return nullptr;
    if (auto* rt = dynamic_cast<eng::RectTransform*>(go->GetTransform())) rt->SetAnchoredPosition({0, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    return go->GetComponent<AntiTimeUI>();
}

void AntiTimeUI::OnEnable() {
    Subscribe(true);
    UpdateText();
    ShowUI(AntiAddictionSystem::Instance()->IsCanShowTimeUI(), false);
}

void AntiTimeUI::OnDisable() { Subscribe(false); }

void AntiTimeUI::Subscribe(bool on) {
    // Both directions bind the same two methods, so each Add in OnEnable has its Remove in
    // OnDisable.
    auto text = ENG_BIND(UpdateText);
    auto state = ENG_BIND(OnStateChanged);
    if (on) {
        AntiAddictionSystem::OnPlayTimeChanged.Add(text);
        AntiAddictionSystem::OnTimeUIStateChanged.Add(state);
    } else {
        AntiAddictionSystem::OnPlayTimeChanged.Remove(text);
        AntiAddictionSystem::OnTimeUIStateChanged.Remove(state);
    }
}

void AntiTimeUI::OnStateChanged() {
    ShowUI(AntiAddictionSystem::Instance()->IsCanShowTimeUI(), true);
    UpdateText();
}

void AntiTimeUI::UpdateText() {
    eng::CanvasTextBase* t = contentText.Get();
    const AntiSetting* s = AntiSetting::Instance();
    if (!t || !s) return;
    AntiAddictionSystem* guard = AntiAddictionSystem::Instance();
    const int allowed = guard->AllowPlayMinutes();
    // Time past the limit is capped: 95 played of 90 allowed shows as 90 of 90.
    const int played = std::min(guard->PlayedMinutes(), allowed);
    t->SetText(AntiUtil::Format(s->playTimeText, {std::to_string(played), std::to_string(allowed)}));
}

void AntiTimeUI::ShowUI(bool isShow, bool useTween) {
    // _isShow holds the last requested state, so a repeated request does not restart a running
    // fade. It starts as true, which lets a first request to hide take effect.
    if (_isShow == isShow) return;
    _isShow = isShow;
    eng::SceneObject* c = child.Get();
    if (!c) return;
    if (!useTween) {
        c->SetActive(isShow);
        // An earlier fade-out leaves the alpha at 0, and activating the child alone would keep it
        // invisible.
        if (isShow) TweenAlpha::Begin(c, 0, 1.0f);  // after an earlier fade-out
        return;
    }
    // The child must be active for either fade. After a fade-out it stays active at alpha 0.
    c->SetActive(true);
    TweenAlpha::Begin(c, 0.3f, isShow ? 1.0f : 0.0f);
}

ENG_REGISTER(AntiTimeUI) {
    eng::Reg<AntiTimeUI, eng::Behaviour>("AntiTimeUI")
        .Field("contentText", &AntiTimeUI::contentText)
        .Field("child", &AntiTimeUI::child);
}
