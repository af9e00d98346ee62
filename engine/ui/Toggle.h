#pragma once
// An on/off selectable: a click (or Return) flips isOn and raises
// onValueChanged(isOn). `graphic` (a check mark) is shown while on. In a
// ToggleGroup at most one toggle is on; without allowSwitchOff exactly one
// (turning the last one off is refused, and the group switches one on when
// none is).

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;      // shown while on
    Ref<ToggleGroup> group;    // set it with SetGroup while running
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Sets the state and raises onValueChanged when it changes (group rules apply).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn = true;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // those on
    void SetAllTogglesOff(bool notify = true);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // Without allowSwitchOff, switches the first toggle on when none is.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles;
};

} // namespace eng
