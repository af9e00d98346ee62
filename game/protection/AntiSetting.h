#pragma once
// AntiSetting: the protection system's settings, the resource "AntiSetting"
// (content/resources/AntiSetting.json), loaded on first use and kept. While it
// is missing every use logs "项目未设置AntiSetting" and the system counts as off.
//
// The service address is one setting (`serviceUrl`); the three service paths
// hang off it unless their own address is set. Developer run settings
// (`--set`, docs/protection.md): protection.service replaces the address (the
// three paths then always hang off it).

#include "game/core/EnumTable.h"
#include "game/ui/ScreenName.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#define GK_AGE_TIP_TYPE_MEMBERS(X) X(Eight, 0) X(Twelve, 1) X(Sixteen, 2)
GK_GAME_ENUM(AgeTipType, GK_AGE_TIP_TYPE_MEMBERS);

class AntiSetting {
public:
    // One pay-limit row: applies when minAge <= age < maxAge; limits in fen, negative = none.
    struct AntiPayRange {
        int32_t minAge = 0;
        int32_t maxAge = 0;
        int32_t limitMoneyOnce = -1;
        int32_t limitMoneyMonth = -1;
    };
    struct AntiPaySetting {
        std::vector<AntiPayRange> limitSettings;  // searched in order, the first applying row wins
    };

    bool supportAntiAddictionSystem = true;
    bool showPrivacy = true;
    bool supportGuest = false;
    std::string projectName;
    bool hasPayContent = false;
    AgeTipType aboveAge = AgeTipType::Eight;
    std::string ageTipContent;
    AntiPaySetting paySetting;
    std::string serviceUrl;    // scheme, host and port of the service
    std::string isHolidayUrl;  // empty: serviceUrl + "/isHoliday"
    std::string isRealIdUrl;   // empty: serviceUrl + "/VerifyIdcard"
    std::string privacyUrl;    // empty: serviceUrl + "/Privacy/Privacy_CN.txt"
    std::string textFont;      // font family given to the protection texts; empty: none
    float requestTimeoutSeconds = 15;  // every service request gives up after this
    int32_t workdayLimitMinutes = 90;
    int32_t holidayLimitMinutes = 180;
    int32_t guestLimitMinutes = 60;
    int32_t playHourMin = 20;
    int32_t playHourMax = 21;
    std::string warningText;
    std::string warningText_NoPay;
    std::string guestWarningText;
    std::string timeEndText;
    std::string limitHourText;
    std::string registerSuccessText_UnderAge;
    std::string playTimeText;
    std::string registerSuccessText = "恭喜您，提交的实名信息认证成功。";
    std::string guestRegisterSuccessText = "身份证认证中，当前为游客模式登录，请24小时后重新认证。";
    std::string guestLoginText = "游客模式登录，请尽快实名认证。";

    // The loaded settings; nullptr (and the error line) while the resource is missing.
    static AntiSetting* Instance();
    // Forgets the loaded settings (tests, a new content root).
    static void ResetForTests();
    // Installs settings directly (tests).
    static void SetInstanceForTests(std::unique_ptr<AntiSetting> s);

    // The addresses in use, after the run setting protection.service.
    std::string HolidayUrl() const;
    std::string RealIdUrl() const;
    std::string PrivacyUrl() const;

    static ScreenName MainSceneName();
    static bool IsLandscape() { return false; }

    // ---- developer actions (from C++ only: tools and tests; never by name from content) ----
    static void StartAntiSystem();
    static void CleanPlayInfo();
    static void CleanRegisterInfo();
    static void CleanPayInfo();
    static void SetPlayEnd();
    static void SetGuest();
    static void SetAdult();
    static void SetNoAdult();
    static void FakeRequestAuthentication();
    static void FakeRequestInAuthentication();
    static void OpenRegisterWindow();
    static void OpenLimitHourWindow();
    static void ShowPrivacy();
    static void TestPayAmount(int yuan);
    // Synthetic identity numbers of the developer actions: valid by the
    // numbers' rules, of a region and with a sequence no real person holds.
    static std::string SyntheticIdCard(int birthYear);

private:
    // Applies the run settings that replace values of the file.
    void ApplyRunSettings();
    static std::unique_ptr<AntiSetting>& Slot();
};
