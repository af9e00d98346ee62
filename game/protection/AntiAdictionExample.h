#pragma once
// AntiAdictionExample: the developers' sample panel of the protection system
// (scene "ProtectionSample"): starts the guard, lists its state every 100
// frames, tries a purchase amount (fen) against the limits, clears everything.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Button;
class CanvasTextBase;
class InputField;
}

class AntiAdictionExample : public eng::Behaviour {
public:
    eng::Ref<eng::InputField> payAmountText;
    eng::Ref<eng::CanvasTextBase> playerInfoText;
    eng::Ref<eng::Button> startBtn, payBtn, cleanBtn;  // run the three Click operations

    void ClickStartSystem();
    void ClickPay();
    void ClickClean();
    // The nine lines of the state list.
    static std::string StateText();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fill();
};
