/*
 * Flips an on/off state and keeps the toggles of a group exclusive. Clicks, submits and setters
 * meet in Set, which stores the state, lets an active group apply its rules, shows the graphic and
 * raises the event. Toggles join the group's list when enabled and leave it when disabled, so the
 * group rules see only registered ones.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace eng {

ToggleGroup* Toggle::Group() const { return group.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.Get()) old->UnregisterToggle(this);
    group = g;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (g && IsActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    isOn = on;
    ToggleGroup* g = group.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // isOn is already written, because AnyTogglesOn reads it. Turning off the last one finds
        // none on, and without allowSwitchOff the state goes back to true.
        if (isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn ? 1.0f : 0.0f, 0);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnSubmit(BaseEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
    // Marked used only when the submit was acted on; the early return leaves the event untouched.
    e.Use();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->RegisterToggle(this);
        // Silent, and the latest wins: if A, B and C are enabled in that order, all on, B turns A
        // off and C turns B off.
        if (isOn) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

// isOn is kept, so enabling again restores the state and turns the others off.
void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& t : toggles)
        if (t && t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles)
        if (t && t->IsOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, or Set would refuse to turn off the last toggle.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> copy = toggles;
    for (const Ref<Toggle>& t : copy)
        if (Toggle* p = t.Get()) p->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Works on a copy, since listeners may enable, disable or regroup toggles and so change the
    // list during the loop.
    std::vector<Ref<Toggle>> copy = toggles;
    for (const Ref<Toggle>& t : copy) {
        Toggle* p = t.Get();
        if (!p || p == toggle || !p->isOn) continue;
        // Written directly instead of through Set, so the group rules are not run again for each
        // toggle. Their false events come before the caller's own event in Set.
        p->isOn = false;
        p->ShowGraphic();
        if (notify) p->onValueChanged.Raise(false);
    }
}

void ToggleGroup::EnsureValidState() {
    // Dropping dead references first ensures that front() below is a live toggle.
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    if (allowSwitchOff || AnyTogglesOn() || toggles.empty()) return;
    toggles.front()->SetIsOn(true);
}

// Adding a toggle twice has no effect, so SetGroup and OnEnable may both call this.
void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const Ref<Toggle>& t : toggles)
        if (t.Get() == toggle) return;
    toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

} // namespace eng

ENG_REGISTER(Toggle) {
    using eng::Toggle;
    using eng::ToggleGroup;
    eng::Reg<ToggleGroup, eng::Behaviour>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
        .Method("EnsureValidState", &ToggleGroup::EnsureValidState);
    // Setting isOn by name raises no event, and the group field is bound directly, without the
    // registration SetGroup does.
    eng::Reg<Toggle, eng::Selectable>("Toggle")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Field("group", &Toggle::group)
        .Field("graphic", &Toggle::graphic)
        .Method("SetIsOn", &Toggle::SetIsOn);
}
