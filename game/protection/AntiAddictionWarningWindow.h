#pragma once
// AntiAddictionWarningWindow: the one notice window of the protection system
// (screen 31, modal). Opened with one argument, the notice type; its text is
// built from the settings for that type. Only one notice at a time: Open while
// one is shown is dropped (false). Closing acts by type: the general notice
// asks for registration, the curfew and allowance-used notices quit the game.
// The back key closes it like its close button.

#include "game/protection/AntiSetting.h"
#include "game/ui/VeskWindow.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Button;
class CanvasTextBase;
class ScrollRect;
}

class AntiAddictionWarningWindow : public VeskWindow {
public:
    enum class WarningType : int32_t {
        warning = 0, timeEnd = 1, limitTime = 2, underAgeWarning = 3, limitPayOnce = 4, limitPayMonth = 5, guestWarning = 6
    };
    struct Property {
        WarningType warningType = WarningType::warning;
    };
    static constexpr ScreenName WINDOW_NAME = ScreenName::AntiAddictionWarningWindow;

    eng::Ref<eng::CanvasTextBase> headerText;
    eng::Ref<eng::CanvasTextBase> contentText;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::Button> closeBtn;  // runs ClickClose
    std::optional<Property> _currentProperty;

    // false (and nothing shown) while a notice is shown.
    static bool Open(WarningType warningType);
    void ClickClose();
    std::optional<WarningType> CurrentType() const;

    // The notice text of a type with the current settings and guard.
    static std::string ContentFor(WarningType type);
    // "为保护未成年人…" for a spending limit of a row (fen); empty without a row.
    static std::string PayLimitText(WarningType type, const std::optional<AntiSetting::AntiPayRange>& row);
    static std::string GetPlayerDesc(int minAge, int maxAge);

    void OnAwake() override;
    void OnDestroy() override;
    void OnShowIng(const Args& arg) override;
    void OnBackScreenHandle() override;
    void OnClosed() override;

private:
    void UpdateContent();
};
