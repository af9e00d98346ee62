/*
 * Turns pointer events into button states, effects and callback lists. A pointer handler lets the
 * base see the event, drops all but the primary button, runs Init and goes on to OnHover, OnPress
 * or the click list. OnHover and OnPress tell the effects first, then change a bit in buttonState,
 * then run the matching list. Each bit change ends in OnUpdateState, which picks the one state to
 * show and calls OnSetStateHandle when it differs from mBtnState.
 */
#include "game/ui/BaseVeskUIButton.h"

#include "game/core/VeskTool.h"
#include "game/ui/BaseVeskButtonEffect.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reg.h"

namespace {
// The 1-based bit of a state; Normal's 0 is bit 31 (the shift wraps), never a shift by -1.
int Pos(BaseVeskUIButton::State s) { return (int)s; }
} // namespace

bool BaseVeskUIButton::isEnabled() const {
    // Both the component and a collider have to be enabled for the button to react.
    if (!IsEnabled()) return false;
    if (eng::Collider* c = GetComponent<eng::Collider>(); c && c->IsEnabled()) return true;
    if (eng::Collider2D* c2 = GetComponent<eng::Collider2D>()) return c2->IsEnabled();
    return false;
}

void BaseVeskUIButton::isEnabled(bool value) {
    if (value == isEnabled()) return;
    auto showAll = [&] {
        // The buttons of one object share its collider, so switching it changes all of them.
        for (BaseVeskUIButton* b : GetComponents<BaseVeskUIButton>()) {
            // Drops Hover and Pressed as well: OnHover and OnPress ignore an exit or a release
            // while the button is disabled, so those bits would otherwise outlive the pointer.
            b->buttonState = 0;
            b->AddState(value ? State::Normal : State::Disabled, false);
        }
    };
    if (eng::Collider* c = GetComponent<eng::Collider>()) {
        c->SetEnabled(value);
        showAll();
    } else if (eng::Collider2D* c2 = GetComponent<eng::Collider2D>()) {
        c2->SetEnabled(value);
        showAll();
    } else {
        SetEnabled(value);
    }
}

void BaseVeskUIButton::ChangeState(State state, bool immediate) {
    // Emptying the set first makes the new state the only one and keeps AddState from returning
    // early when its bit was already there.
    buttonState = 0;
    AddState(state, immediate);
}

void BaseVeskUIButton::AddState(State state, bool immediate) {
    if (HasState(state)) return;
    buttonState = VeskTool::BitAdd(buttonState, Pos(state));
    OnUpdateState(immediate, false);
}

void BaseVeskUIButton::RemoveState(State state, bool immediate) {
    if (!HasState(state)) return;
    buttonState = VeskTool::BitDel(buttonState, Pos(state));
    OnUpdateState(immediate, false);
}

bool BaseVeskUIButton::HasState(State state) const { return VeskTool::BitCheck(buttonState, Pos(state)); }

void BaseVeskUIButton::CleanState(bool immediate) {
    buttonState = 0;
    OnUpdateState(immediate, false);
}

// With Hover and Pressed both set, Pressed is shown; removing Pressed falls back to Hover without
// a new enter event, because the Hover bit was kept.
void BaseVeskUIButton::OnUpdateState(bool immediate, bool force) {
    State show = State::Normal;
    if (HasState(State::Disabled)) show = State::Disabled;
    else if (HasState(State::Pressed)) show = State::Pressed;
    else if (HasState(State::Hover)) show = State::Hover;
    // A bit change that leaves the shown state as it was draws nothing, unless force asks for it.
    if (show == mBtnState && !force) return;
    mBtnState = show;
    OnSetStateHandle(show, immediate);
}

// Run from OnEnable and the pointer handlers, but works only once: effects added to the object
// later are not gathered, and a list that already has entries is kept as it is.
void BaseVeskUIButton::Init() {
    if (mInitDone) return;
    mInitDone = true;
    if (buttonEffects.empty())
        for (BaseVeskButtonEffect* e : GetComponents<BaseVeskButtonEffect>()) buttonEffects.emplace_back(e);
}

void BaseVeskUIButton::Run(EventDelegate::List& list) {
    // Lets callbacks find the button that called them, and makes OnPointerClick drop clicks raised
    // while a list runs.
    current = this;
    EventDelegate::Execute(list);
    current = nullptr;
}

void BaseVeskUIButton::OnHover(bool isOver, bool excuteEvent) {
    if (!isEnabled()) return;
    for (const auto& e : buttonEffects)
        if (BaseVeskButtonEffect* fx = e.Get()) fx->OnHover(isOver);
    if (isOver) AddState(State::Hover, false);
    else RemoveState(State::Hover, false);
    if (excuteEvent) Run(isOver ? onHoverIn : onHoverOut);
}

void BaseVeskUIButton::OnPress(bool isPressed, bool excuteEvent) {
    if (!isEnabled()) return;
    // The effects are told whether the pointer is over the button, so a release can be treated
    // differently from one outside it.
    const bool hover = HasState(State::Hover);
    for (const auto& e : buttonEffects)
        if (BaseVeskButtonEffect* fx = e.Get()) fx->OnPress(isPressed, hover);
    if (isPressed) AddState(State::Pressed, false);
    else RemoveState(State::Pressed, false);
    if (excuteEvent) Run(isPressed ? onPressDown : onPressUp);
}

void BaseVeskUIButton::FakeDown() {
    if (!IsEnabled()) return;
    Init();
    // Without this the earlier routine would end the new press too soon: after a second call at
    // 0.1 s it would clear Pressed 0.15 s later instead of 0.25 s.
    StopCoroutine(fakeDown);
    // The button is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while captures die with the lambda object at the end of this statement.
    fakeDown = StartCoroutine([](BaseVeskUIButton* self) -> eng::Routine {
        self->AddState(State::Pressed, true);
        co_await eng::WaitForSeconds{0.25f};
        self->RemoveState(State::Pressed, true);
    }(this));
}

void BaseVeskUIButton::OnEnable() {
    VeskUIInput::OnEnable();
    Init();
    // Shown at once, without a transition, as the object is only just appearing.
    if (isEnabled()) OnUpdateState(true, false);
    else AddState(State::Disabled, true);
}

void BaseVeskUIButton::OnPointerEnter(eng::PointerEventData& e) {
    VeskUIInput::OnPointerEnter(e);
    if (!IsLeftMouse(e)) return;
    Init();
    OnHover(true, true);
}

void BaseVeskUIButton::OnPointerExit(eng::PointerEventData& e) {
    VeskUIInput::OnPointerExit(e);
    if (!IsLeftMouse(e)) return;
    Init();
    OnHover(false, true);
}

void BaseVeskUIButton::OnPointerDown(eng::PointerEventData& e) {
    VeskUIInput::OnPointerDown(e);
    if (!IsLeftMouse(e)) return;
    Init();
    OnPress(true, true);
}

void BaseVeskUIButton::OnPointerUp(eng::PointerEventData& e) {
    VeskUIInput::OnPointerUp(e);
    if (!IsLeftMouse(e)) return;
    Init();
    OnPress(false, true);
}

void BaseVeskUIButton::OnPointerClick(eng::PointerEventData& e) {
    VeskUIInput::OnPointerClick(e);
    if (!IsLeftMouse(e)) return;
    Init();
    // current is shared by all buttons, so this one's own running list blocks the click too.
    if (current || !isEnabled()) return;
    Run(onClick);
}

ENG_REGISTER(BaseVeskUIButton) {
    eng::RegisterEnum<BaseVeskUIButton::State>("BaseVeskUIButton.State",
                                               {{"Normal", 0}, {"Hover", 1}, {"Pressed", 2}, {"Disabled", 3}});
    // The casts pick the overloads with one argument, which also run the callback lists.
    eng::Reg<BaseVeskUIButton, VeskUIInput>("BaseVeskUIButton")
        .Field("onClick", &BaseVeskUIButton::onClick)
        .Field("onPressDown", &BaseVeskUIButton::onPressDown)
        .Field("onPressUp", &BaseVeskUIButton::onPressUp)
        .Field("onHoverIn", &BaseVeskUIButton::onHoverIn)
        .Field("onHoverOut", &BaseVeskUIButton::onHoverOut)
        .Field("buttonEffects", &BaseVeskUIButton::buttonEffects)
        .Method("FakeDown", &BaseVeskUIButton::FakeDown)
        .Method("OnHover", static_cast<void (BaseVeskUIButton::*)(bool)>(&BaseVeskUIButton::OnHover))
        .Method("OnPress", static_cast<void (BaseVeskUIButton::*)(bool)>(&BaseVeskUIButton::OnPress));
}
