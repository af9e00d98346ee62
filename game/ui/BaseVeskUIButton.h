#pragma once
// BaseVeskUIButton: the framework's button. Pointer events give it four states
// kept as a bit set (VeskTool::BitAdd / BitCheck, 1-based positions: Hover 1,
// Pressed 2, Disabled 3; Normal 0 wraps to bit 31). The state shown is
// Disabled > Pressed > Hover > Normal; a kind shows it in OnSetStateHandle.
//
//   enter / exit  OnHover(true / false): effects, Hover, onHoverIn / onHoverOut
//   down / up     OnPress(true / false): effects, Pressed, onPressDown / onPressUp
//   click         onClick (not while another button's lists run, nor disabled)
// Only the primary button counts; hover, press and click need isEnabled. Each
// list runs with `current` set to this button.
//
// isEnabled is the collider's switch (a 3D collider first, else the 2D one):
// reading gives false without a collider; writing switches it and shows Normal
// or Disabled on every button of the object.

#include "game/core/EventDelegate.h"
#include "game/input/VeskUIInput.h"

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

class BaseVeskButtonEffect;

class BaseVeskUIButton : public VeskUIInput {
public:
    enum class State : int32_t { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    static inline eng::Ref<BaseVeskUIButton> current;

    EventDelegate::List onClick, onPressDown, onPressUp, onHoverIn, onHoverOut;
    bool mInitDone = false;
    int32_t buttonState = 0;
    State mBtnState = State::Normal;
    std::vector<eng::Ref<BaseVeskButtonEffect>> buttonEffects;  // gathered from the object when left empty

    bool isEnabled() const;
    void isEnabled(bool value);

    void ChangeState(State state, bool immediate);
    void AddState(State state, bool immediate);
    void RemoveState(State state, bool immediate);
    bool HasState(State state) const;
    void CleanState(bool immediate);
    void OnUpdateState(bool immediate) { OnUpdateState(immediate, false); }
    void OnUpdateState(bool immediate, bool force);

    void OnHover(bool isOver) { OnHover(isOver, true); }
    void OnHover(bool isOver, bool excuteEvent);
    void OnPress(bool isPressed) { OnPress(isPressed, true); }
    void OnPress(bool isPressed, bool excuteEvent);
    // Shows a 0.25 s press (game time) without effects or lists; a second call restarts it.
    void FakeDown();

    // Shows the state (a kind's own picture of it).
    virtual void OnSetStateHandle(State /*state*/, bool /*immediate*/) {}

    void OnEnable() override;
    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

protected:
    void Init();

private:
    void Run(EventDelegate::List& list);
    eng::RoutineHandle fakeDown;
};
