/*
 * Loads the protection settings from their JSON resource, keeps one shared instance, and offers
 * developer actions that put the system into a chosen state. Instance parses the text, fills a new
 * object, lets the run settings override it and only then stores it in the slot that later calls
 * read. The address getters build on those values. The developer actions mostly pass through to
 * the guard, the save store or a window, using synthetic identity numbers where a registration is
 * needed.
 */
#include "game/protection/AntiSetting.h"

#include "game/core/AppView.h"
#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiSaveSystem.h"
#include "game/protection/AntiUtil.h"
#include "game/protection/AntiAddictionPrivacyWindow.h"
#include "game/protection/AntiAddictionRegisterWindow.h"
#include "game/protection/AntiAddictionWarningWindow.h"

#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"

std::unique_ptr<AntiSetting>& AntiSetting::Slot() {
    // A local static is built on first use, so code that runs during static initialisation can
    // call Instance without depending on the order of other files.
    static std::unique_ptr<AntiSetting> s;
    return s;
}

AntiSetting* AntiSetting::Instance() {
    std::unique_ptr<AntiSetting>& slot = Slot();
    if (slot) return slot.get();
    auto text = eng::Resources::LoadText("AntiSetting");
    // A failed load leaves the slot empty, so the next call tries again and logs again. Callers
    // must check for nullptr each time.
    if (!text) {
        eng::Log::Error("项目未设置AntiSetting");
        return nullptr;
    }
    auto json = eng::Json::Parse(*text);
    if (!json) {
        eng::Log::Error("项目未设置AntiSetting (resources/AntiSetting.json: " + json.Error() + ")");
        return nullptr;
    }
    auto s = std::make_unique<AntiSetting>();
    eng::LoadContext ctx;
    ctx.file = "resources/AntiSetting.json";
    ctx.object = "AntiSetting";
    eng::Codec<AntiSetting>::Load(*json, *s, ctx);
    // Runs after Load, since the file's values would otherwise overwrite the replaced address.
    s->ApplyRunSettings();
    slot = std::move(s);
    return slot.get();
}

void AntiSetting::ResetForTests() { Slot().reset(); }
// Installs the object as given, without ApplyRunSettings; a null pointer makes the next Instance
// call load the resource again. Replacing or resetting destroys the old object, so pointers
// obtained from Instance before are no longer valid.
void AntiSetting::SetInstanceForTests(std::unique_ptr<AntiSetting> s) { Slot() = std::move(s); }

void AntiSetting::ApplyRunSettings() {
    if (auto url = eng::RunSettings::Get("protection.service")) {
        // the address itself stays out of the log
        eng::Log::Warning("AntiSetting: the service address is replaced by the run setting protection.service");
        serviceUrl = *url;
        // An own address from the file would win over serviceUrl in the getters below, so all
        // three are emptied to make them follow the replacement.
        isHolidayUrl.clear();
        isRealIdUrl.clear();
        privacyUrl.clear();
    }
}

// The parts are joined as they are: serviceUrl should carry no trailing slash, or the address gets
// two.
std::string AntiSetting::HolidayUrl() const { return isHolidayUrl.empty() ? serviceUrl + "/isHoliday" : isHolidayUrl; }
std::string AntiSetting::RealIdUrl() const { return isRealIdUrl.empty() ? serviceUrl + "/VerifyIdcard" : isRealIdUrl; }
std::string AntiSetting::PrivacyUrl() const {
    return privacyUrl.empty() ? serviceUrl + "/Privacy/Privacy_CN.txt" : privacyUrl;
}

ScreenName AntiSetting::MainSceneName() { return (ScreenName)AppView::MainScene(); }

// ---- developer actions ----

std::string AntiSetting::SyntheticIdCard(int birthYear) {
    // region 11, district 0101, born 1 March of birthYear, sequence 999 (no one's)
    std::string body = "110101" + std::to_string(birthYear) + "0301" + "999";
    // Needs a four-digit birthYear, which makes the body exactly 17 digits. For 1990 the weighted
    // sum is 248, 248 % 11 is 6, and the table gives '6' as the check character. Weights and table
    // must agree with AntiUtil::CheckIDCard, which accepts the capital X used here.
    static const int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (body[(size_t)i] - '0') * kWeights[i];
    return body + "10X98765432"[sum % 11];
}

void AntiSetting::StartAntiSystem() { AntiAddictionSystem::Instance()->StartSystem(); }
void AntiSetting::CleanPlayInfo() { AntiSaveSystem::CleanPlayInfo(); }
void AntiSetting::CleanRegisterInfo() { AntiAddictionSystem::Instance()->CleanRegisterInfo(); }
// Clears the amount only: PayMonth stays, and nothing is flushed to disk here.
void AntiSetting::CleanPayInfo() { AntiSaveSystem::SetPayAmount(0); }
void AntiSetting::SetPlayEnd() {
    AntiSetting* s = Instance();
    if (!s) return;
    AntiAddictionSystem* guard = AntiAddictionSystem::Instance();
    // With the default limits the holiday allowance is the largest, 180 minutes or 10800 seconds,
    // so the time counts as used up on workdays too. The seconds must be set before CheckTimeEnd
    // looks at them.
    guard->SetPlayedSeconds(s->holidayLimitMinutes * 60);
    guard->CheckTimeEnd();
}
void AntiSetting::SetGuest() { AntiAddictionSystem::Instance()->Internal_RegisterGuestSuccess(true); }
void AntiSetting::SetAdult() {
    // The synthetic birthday is 1 March, so the age is 29 until the end of February and 30
    // afterwards, adult either way.
    AntiAddictionSystem::Instance()->Internal_RegisterSuccess(SyntheticIdCard(eng::LocalClock::Now().year - 30));
}
void AntiSetting::SetNoAdult() {
    // Gives an age of 11 or 12, depending on whether 1 March has passed.
    AntiAddictionSystem::Instance()->Internal_RegisterSuccess(SyntheticIdCard(eng::LocalClock::Now().year - 12));
}
void AntiSetting::FakeRequestAuthentication() {
    const std::string id = SyntheticIdCard(eng::LocalClock::Now().year - 30);
    // Goes through the register window's request, while SetAdult hands its number straight to the
    // guard's success call.
    AntiAddictionRegisterWindow::Internal_RequestRegister("测试成人", id, id);
}
void AntiSetting::FakeRequestInAuthentication() {
    const std::string id = SyntheticIdCard(eng::LocalClock::Now().year - 12);
    AntiAddictionRegisterWindow::Internal_RequestRegister("测试少年", id, id);
}
void AntiSetting::OpenRegisterWindow() { AntiAddictionRegisterWindow::Open(); }
void AntiSetting::OpenLimitHourWindow() { AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::limitTime); }
void AntiSetting::ShowPrivacy() { AntiAddictionPrivacyWindow::Open(); }
void AntiSetting::TestPayAmount(int yuan) {
    AntiAddictionSystem* guard = AntiAddictionSystem::Instance();
    // The product is formed in 64 bits because yuan * 100 can overflow an int. Amounts beyond
    // 21474836 yuan in either direction do not fit the guard's 32-bit fen and are dropped
    // silently.
    const int64_t fen = (int64_t)yuan * 100;
    if (fen > INT32_MAX || fen < INT32_MIN) return;
    // Recorded only after the check agrees, so a refused test payment does not add to the month's
    // amount.
    if (guard->CheckPayAvailable((int32_t)fen)) guard->RecordPayAmount((int32_t)fen);
}

// Only data fields are registered. The developer actions stay out, which gives content no name to
// call them by.
ENG_REGISTER(AntiSetting) {
    eng::RegisterEnumRange<AgeTipType>("AgeTipType", EnumMembers<AgeTipType>());
    eng::Reg<AntiSetting::AntiPayRange>("AntiSetting.AntiPayRange")
        .Field("minAge", &AntiSetting::AntiPayRange::minAge)
        .Field("maxAge", &AntiSetting::AntiPayRange::maxAge)
        .Field("limitMoneyOnce", &AntiSetting::AntiPayRange::limitMoneyOnce)
        .Field("limitMoneyMonth", &AntiSetting::AntiPayRange::limitMoneyMonth);
    eng::Reg<AntiSetting::AntiPaySetting>("AntiSetting.AntiPaySetting")
        .Field("limitSettings", &AntiSetting::AntiPaySetting::limitSettings);
    eng::Reg<AntiSetting>("AntiSetting")
        .Field("supportAntiAddictionSystem", &AntiSetting::supportAntiAddictionSystem)
        .Field("showPrivacy", &AntiSetting::showPrivacy)
        .Field("supportGuest", &AntiSetting::supportGuest)
        .Field("projectName", &AntiSetting::projectName)
        .Field("hasPayContent", &AntiSetting::hasPayContent)
        .Field("aboveAge", &AntiSetting::aboveAge)
        .Field("ageTipContent", &AntiSetting::ageTipContent)
        .Field("paySetting", &AntiSetting::paySetting)
        .Field("serviceUrl", &AntiSetting::serviceUrl)
        .Field("isHolidayUrl", &AntiSetting::isHolidayUrl)
        .Field("isRealIdUrl", &AntiSetting::isRealIdUrl)
        .Field("privacyUrl", &AntiSetting::privacyUrl)
        .Field("textFont", &AntiSetting::textFont)
        .Field("requestTimeoutSeconds", &AntiSetting::requestTimeoutSeconds)
        .Field("workdayLimitMinutes", &AntiSetting::workdayLimitMinutes)
        .Field("holidayLimitMinutes", &AntiSetting::holidayLimitMinutes)
        .Field("guestLimitMinutes", &AntiSetting::guestLimitMinutes)
        .Field("playHourMin", &AntiSetting::playHourMin)
        .Field("playHourMax", &AntiSetting::playHourMax)
        .Field("warningText", &AntiSetting::warningText)
        .Field("warningText_NoPay", &AntiSetting::warningText_NoPay)
        .Field("guestWarningText", &AntiSetting::guestWarningText)
        .Field("timeEndText", &AntiSetting::timeEndText)
        .Field("limitHourText", &AntiSetting::limitHourText)
        .Field("registerSuccessText_UnderAge", &AntiSetting::registerSuccessText_UnderAge)
        .Field("playTimeText", &AntiSetting::playTimeText)
        .Field("registerSuccessText", &AntiSetting::registerSuccessText)
        .Field("guestRegisterSuccessText", &AntiSetting::guestRegisterSuccessText)
        .Field("guestLoginText", &AntiSetting::guestLoginText);
}
