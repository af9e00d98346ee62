#pragma once
// ClickArea: a tap area running clickHandles, pressHandles and releaseHandles
// on the primary button's click, down and up; silent while its
// enforceSceneDrag has a drag running (a drag over the strip is not a click).

#include "game/core/EventDelegate.h"
#include "game/input/VeskUIInput.h"

class EnforceSceneDrag;

class ClickArea : public VeskUIInput {
public:
    EventDelegate::List clickHandles, pressHandles, releaseHandles;
    eng::Ref<EnforceSceneDrag> enforceSceneDrag;

    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

private:
    bool Silent() const;
};
