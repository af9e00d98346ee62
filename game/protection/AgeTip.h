#pragma once
// The age rating: AgeTipButton, the badge (8+, 12+ or 16+ by AntiSetting.aboveAge),
// shown only where the protection applies (platform and language; the switch
// supportAntiAddictionSystem is not read), opens AgeTipWindow (screen 34) with
// the settings' ageTipContent.

#include "game/ui/VeskWindow.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Button;
class CanvasTextBase;
class ScrollRect;
}

class AgeTipWindow : public VeskWindow {
public:
    static constexpr ScreenName WINDOW_NAME = ScreenName::AgePrivacyWindow;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::CanvasTextBase> descText;

    static void Open();
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Close();
};

class AgeTipButton : public eng::Behaviour {
public:
    eng::Ref<eng::Button> button;
    std::vector<eng::SpritePtr> icons;  // by AgeTipType: Eight, Twelve, Sixteen

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
};
