/*
 * Runs the play-time, curfew and spending limits for minors and guests. StartSystemIfNecessary
 * applies the run settings, then either starts the full system or only asks for consent; a started
 * system makes its first check a second later, which also sends the holiday query. Once that query
 * is answered, Update adds played time to the store every 15 seconds or so and TimeChanged runs
 * the checks again. Age, guest flag, counters and payments live in AntiSaveSystem, so the
 * questions asked here read the store and follow a registration at once.
 */
#include "game/protection/AntiAddictionSystem.h"

#include "game/core/AppView.h"
#include "game/protection/AntiAddictionPrivacyWindow.h"
#include "game/protection/AntiAddictionRegisterWindow.h"
#include "game/protection/AntiAddictionWarningWindow.h"
#include "game/protection/AntiMessageBoard.h"
#include "game/protection/AntiSaveSystem.h"
#include "game/protection/AntiService.h"
#include "game/protection/AntiUtil.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/device/Device.h"
#include "engine/device/LocalClock.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <limits>

namespace {

// Kept outside the component, so the run settings are applied once however often the start is
// requested.
bool clockApplied = false;

const char* Flag(bool b) { return b ? "True" : "False"; }

} // namespace

// ---- applicability and start-up ----

AntiAddictionSystem* AntiAddictionSystem::Instance() {
    // Created on first use and kept across scene loads, so the tick time and the holiday answer
    // survive a change of level.
    if (AntiAddictionSystem* g = _instance.Get()) return g;
    eng::SceneObject* go = eng::SceneObject::Create("AntiAddictionSystem");
    eng::DontDestroyOnLoad(go);
    _instance = go->AddComponent<AntiAddictionSystem>();
    return _instance.Get();
}

bool AntiAddictionSystem::IsPlatformEnable() {
    // The setting can only add a platform: "on" counts any platform in, while "off" does not take
    // a listed one out.
    if (auto v = eng::RunSettings::Get("protection"); v && *v == "on") return true;
    switch (eng::Device::Platform()) {
    case eng::RuntimePlatform::Android:
    case eng::RuntimePlatform::IPhonePlayer:
    case eng::RuntimePlatform::WindowsPlayer:
    case eng::RuntimePlatform::OSXPlayer: return true;
    default: return false;
    }
}

bool AntiAddictionSystem::IsLanguageEnable() {
    const eng::SystemLanguage l = eng::Device::Language();
    return l == eng::SystemLanguage::Chinese || l == eng::SystemLanguage::ChineseSimplified;
}

void AntiAddictionSystem::ApplyRunSettings() {
    if (clockApplied) return;
    // Set before the work, so a repeated start cannot reach StartAt again and turn the clock back
    // to the configured time.
    clockApplied = true;
    if (auto v = eng::RunSettings::Get("protection")) {
        if (*v == "on") eng::Log::Warning("AntiAddictionSystem: the run setting protection=on counts this platform in");
        else if (*v != "off") eng::Log::Warning("AntiAddictionSystem: protection=" + AntiUtil::ForLog(*v) + " is neither on nor off; ignored");
    }
    if (auto v = eng::RunSettings::Get("protection.clock")) {
        if (auto t = eng::LocalDateTime::Parse(*v)) {
            eng::LocalClock::StartAt(*t);
            eng::Log::Warning("AntiAddictionSystem: the local clock starts at " + *v + " (run setting protection.clock)");
        } else {
            eng::Log::Warning("AntiAddictionSystem: protection.clock=" + AntiUtil::ForLog(*v) +
                              " is not yyyy-MM-ddTHH:mm:ss; the system clock stays");
        }
    }
}

void AntiAddictionSystem::ResetForTests() {
    // This drops the reference without destroying the object; the next Instance call creates a new
    // one.
    _instance = eng::Ref<AntiAddictionSystem>();
    clockApplied = false;
    OnPlayTimeChanged.Clear();
    OnTimeUIStateChanged.Clear();
}

void AntiAddictionSystem::StartSystemIfNecessary() {
    eng::Log::Info("StartSystemIfNecessary");
    // Comes before IsEnable and any reading of the clock, so that the checks below already see the
    // configured time.
    ApplyRunSettings();
    if (!IsEnable()) return;
    AntiSetting* s = AntiSetting::Instance();
    if (!s) return;  // logged; the system counts as off
    if (s->supportAntiAddictionSystem) Instance()->StartSystem();
    else Instance()->CheckShowPrivacy();
}

void AntiAddictionSystem::StartSystem() {
    eng::Log::Info("Start AntiAddictionSystem");
    if (_hasInit) return;
    AntiSetting* s = AntiSetting::Instance();
    if (!s) return;
    if (s->projectName.empty()) {
        eng::Log::Error("请填写项目名称AntiSetting.projectName(需要先在leanCloud后台注册)");
        return;
    }
    // Set only after the settings pass, so a refused start can be tried again. CheckPayAvailable
    // also reads this flag and applies no age limits until it is set.
    _hasInit = true;
    Invoke("DelayCheck", 1.0f, [this] { DelayCheck(); });
}

// Adults go straight to the consent question; the holiday query, the notices and the monthly reset
// concern the others.
void AntiAddictionSystem::DelayCheck() {
    if (!IsAdult()) {
        StartCoroutine("RequestHoliday", RequestHoliday());
        // An unregistered player gets the general notice. For a registered one CheckLimitTime
        // opens its own notice when it returns true, so the general one is opened only on false.
        if (!IsRegistered()) AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::warning);
        else if (!CheckLimitTime()) AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::warning);
        CheckMonth();
    }
    // last, so that consent lies over the notice
    CheckShowPrivacy();
}

void AntiAddictionSystem::ShowPrivacy() { AntiAddictionPrivacyWindow::Open(); }

void AntiAddictionSystem::CheckShowPrivacy() {
    AntiSetting* s = AntiSetting::Instance();
    if (s && s->showPrivacy && !AntiSaveSystem::HasAgreePrivacy()) ShowPrivacy();
}

// ---- holiday query ----

eng::Routine AntiAddictionSystem::RequestHoliday() {
    // Update counts no time while this is false, so no tick is judged before the type of day is
    // known.
    _hasRequestHoliday = false;
    eng::Log::Info("开始请求节假日信息");
    AntiSetting* s = AntiSetting::Instance();
    const std::string url = s ? s->HolidayUrl() : std::string();
    std::string why;
    if (!AntiService::AddressAllowed(url, why)) {
        // A refused address is treated as a failed query, so counting still starts, under workday
        // rules.
        OnHolidayAnswer(false, "", why);
        co_return;
    }
    auto op = AntiService::Get(url, AntiService::kReplyCap);
    co_await op;
    OnHolidayAnswer(op->Succeeded(), op->Body(), op->Succeeded() ? "" : AntiService::FailureName(op->Request()));
}

void AntiAddictionSystem::OnHolidayAnswer(bool succeeded, const std::string& body, const std::string& failure) {
    // Only the trimmed answer "0" means a workday; other non-empty text counts as a holiday. A
    // failed query and an empty answer both fall back to workday.
    const std::string answer = AntiUtil::Trim(body);
    if (!succeeded) {
        // a query that failed tells nothing: the stricter workday rules hold
        _isHoliday = false;
        eng::Log::Warning("节假日信息请求失败 (" + failure + "); today counts as no holiday");
    } else if (answer.empty()) {
        _isHoliday = false;
        eng::Log::Warning("节假日信息为空; today counts as no holiday");
    } else {
        _isHoliday = answer != "0";
    }
    eng::Log::Info(std::string("今天是否是节假日：") + Flag(_isHoliday) + "=====" + AntiUtil::ForLog(body));
    // Set on failure too; otherwise a player without a connection would never have time counted.
    _hasRequestHoliday = true;
}

// ---- registration state ----

bool AntiAddictionSystem::IsGuest() const { return AntiSaveSystem::IsGuest(); }
// A guest counts as registered without a birthday, so callers that need a real registration must
// also test IsGuest.
bool AntiAddictionSystem::IsRegistered() const { return IsGuest() || !AntiSaveSystem::BirthDay().empty(); }

bool AntiAddictionSystem::IsAdult() const {
    if (!IsRegistered()) return false;
    // Adult from 18 on: 17 gives false, 18 gives true.
    return AntiUtil::GetAge(AntiSaveSystem::BirthDay()) > 17;
}

int AntiAddictionSystem::CurrentAge() const {
    // -1 marks an unregistered player, as 0 could be a real age.
    if (!IsRegistered()) return -1;
    return AntiUtil::GetAge(AntiSaveSystem::BirthDay());
}

// True means play is not allowed now. A minor may play from 20:00 to 20:59 on Friday, Saturday,
// Sunday or a holiday: Friday 20:30 gives false, Friday 21:00 true, and an ordinary Tuesday 20:30
// true. Guests are held to their minutes and not to these hours.
bool AntiAddictionSystem::IsInLimitTime() const {
    if (IsGuest()) return false;
    const eng::LocalDateTime now = eng::LocalClock::Now();
    const eng::DayOfWeek d = now.Weekday();
    const bool weekend = d == eng::DayOfWeek::Friday || d == eng::DayOfWeek::Saturday || d == eng::DayOfWeek::Sunday;
    if (!_isHoliday && !weekend) return true;
    return now.hour != 20;
}

bool AntiAddictionSystem::IsCanShowTimeUI() const {
    return IsRegistered() && !IsAdult() && GUIControl::CurrentSceneName() == ScreenName::Menu;
}

eng::Transform* AntiAddictionSystem::AntiUILayer() const { return AppView::AntiParent(); }

// ---- play time ----

int AntiAddictionSystem::AllowPlaySeconds() const {
    // 0 is returned for an adult as well as for missing settings, so RemainSeconds is 0 for adults
    // too. Test IsAdult before reading it as time used up.
    const AntiSetting* s = AntiSetting::Instance();
    if (!s) return 0;
    if (IsGuest()) return s->guestLimitMinutes * 60;
    if (IsAdult()) return 0;
    return (_isHoliday ? s->holidayLimitMinutes : s->workdayLimitMinutes) * 60;
}

// Rounds up to whole minutes: 60 s gives 1, 61 s gives 2, and 0 stays 0.
int AntiAddictionSystem::AllowPlayMinutes() const { return (AllowPlaySeconds() + 59) / 60; }

// Guests and registered players have separate counters, so changing the guest flag switches to the
// other count without carrying time over.
int AntiAddictionSystem::PlayedSeconds() const {
    return IsGuest() ? AntiSaveSystem::GuestPlaySeconds() : AntiSaveSystem::PlaySeconds();
}

void AntiAddictionSystem::SetPlayedSeconds(int seconds) {
    if (IsGuest()) AntiSaveSystem::SetGuestPlaySeconds(seconds);
    else AntiSaveSystem::SetPlaySeconds(seconds);
}

int AntiAddictionSystem::RemainSeconds() const { return std::max(0, AllowPlaySeconds() - PlayedSeconds()); }
// Rounded up, so 0 is shown only when nothing is left: 3600 s allowed and 3550 s played leave 50
// s, shown as 1 minute.
int AntiAddictionSystem::RemainMinutes() const { return (RemainSeconds() + 59) / 60; }

// Clears the registered player's count when the stored date is not today's. The guest count is not
// reset here.
void AntiAddictionSystem::CheckDay() {
    const std::string today = eng::LocalClock::Now().DateText();
    if (AntiSaveSystem::PlayDay() == today) return;
    AntiSaveSystem::SetPlayDay(today);
    AntiSaveSystem::SetPlaySeconds(0);
    AntiSaveSystem::SaveNow();
    eng::Log::Info("保存游玩天数：" + today);
}

bool AntiAddictionSystem::CheckLimitTime() {
    // Holds the notice back while the registration form is open, so it does not cover the form.
    // The return value tells the caller whether a notice was opened.
    if (IsAdult() || !IsInLimitTime() || AntiAddictionRegisterWindow::IsOpen()) return false;
    AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::limitTime);
    return true;
}

void AntiAddictionSystem::Update() {
    // Unscaled time is used below, so a paused or slowed game still counts as playing.
    if (!_hasRequestHoliday || isTimeEnd) return;
    const float now = (float)eng::Time::UnscaledSeconds();
    // Between ticks nothing can happen whatever the store says, so the store is
    // read only once a tick is due (or to start counting).
    if (lastTime > 0 && !(now - lastTime > 15.0f)) return;
    if (!IsTimeLimit() || !IsRegistered()) return;
    // The first pass only sets the starting point: elapsed is then 0 and the method returns below.
    if (lastTime <= 0) lastTime = now;
    const float elapsed = now - lastTime;
    if (!(elapsed > 15.0f)) return;
    lastTime = now;
    // Must come before PlayedSeconds is read. If the date changed with 3000 s stored, the count is
    // cleared first and a 16 s tick stores 16, not 3016.
    CheckDay();
    // Added in 64 bits and capped, so a very large stored count cannot wrap round to a negative
    // one. Fractions are cut: 15.4 s adds 15.
    const int64_t total = (int64_t)PlayedSeconds() + (int64_t)elapsed;
    SetPlayedSeconds((int)std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    AntiSaveSystem::SaveNow();
    TimeChanged();
}

void AntiAddictionSystem::TimeChanged() {
    // Raised after the new count is saved, so listeners that ask for the remaining time get the
    // fresh value.
    OnPlayTimeChanged.Raise();
    CheckLimitTime();
    CheckMonth();
}

// ---- registration outcomes ----

void AntiAddictionSystem::CheckRegister() {
    // Guests are let through, since they can still turn into registered players; a player with a
    // stored birthday is not asked again.
    if (IsAdult() || (IsRegistered() && !IsGuest())) return;
    AntiAddictionRegisterWindow::Open();
}

void AntiAddictionSystem::Internal_RegisterSuccess(const std::string& id) {
    if (!AntiUtil::CheckIDCard(id)) {
        eng::Log::Warning("AntiAddictionSystem: a registration with a number that fails its check is refused");
        return;
    }
    // Only the birthday is taken from the number and stored; the number itself is not passed to
    // the store here.
    const std::string birthday = AntiUtil::GetBrithdayFromIdCard(id);
    // The guest flag goes first, since it decides which counter and limits apply and IsAdult below
    // reads the saved state.
    AntiSaveSystem::SetIsGuest(false);
    AntiSaveSystem::SetBirthDay(birthday);
    AntiSaveSystem::SaveNow();
    const bool adult = IsAdult();
    eng::Log::Info(std::string("实名认证成功 是否成年：") + Flag(adult));  // the birthday stays out of the log
    if (!adult) AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::underAgeWarning);
    if (const AntiSetting* s = AntiSetting::Instance())
        AntiMessageBoard::ShowMessage(s->registerSuccessText, AntiMessageBoard::MessageBoardType::Normal);
    OnTimeUIStateChanged.Raise();
}

// isRegister only chooses between two messages; the stored state is the same either way, and a
// stored birthday is left alone.
void AntiAddictionSystem::Internal_RegisterGuestSuccess(bool isRegister) {
    AntiSaveSystem::SetIsGuest(true);
    AntiSaveSystem::SaveNow();
    eng::Log::Info("当前为游客模式登录");
    if (const AntiSetting* s = AntiSetting::Instance())
        AntiMessageBoard::ShowMessage(isRegister ? s->guestRegisterSuccessText : s->guestLoginText,
                                      AntiMessageBoard::MessageBoardType::Normal);
    if (!isTimeEnd) AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::guestWarning);
    OnTimeUIStateChanged.Raise();
}

// ---- spending ----

void AntiAddictionSystem::CheckMonth() {
    if (IsAdult()) return;
    const int month = eng::LocalClock::Now().month;
    if (AntiSaveSystem::PayMonth() == month) return;
    // The month is stored together with the cleared amount, so the reset happens once per change:
    // stored 3 and current 4 clears, and the next call returns early.
    AntiSaveSystem::SetPayMonth(month);
    AntiSaveSystem::SetPayAmount(0);
    AntiSaveSystem::SaveNow();
    eng::Log::Info("充值金额清空:" + std::to_string(month) + "月");
}

std::optional<AntiSetting::AntiPayRange> AntiAddictionSystem::GetLimitPaySetting(int age) const {
    const AntiSetting* s = AntiSetting::Instance();
    if (!s) return std::nullopt;
    // The first matching row wins, with maxAge excluded: for a row from 8 to 16, age 8 matches and
    // 16 falls to the next row. Rows should therefore meet at their borders.
    for (const AntiSetting::AntiPayRange& r : s->paySetting.limitSettings)
        if (r.minAge <= age && age < r.maxAge) return r;
    return std::nullopt;
}

int AntiAddictionSystem::GetLimitPayAmount(int age, PayLimitType type) const {
    auto row = GetLimitPaySetting(age);
    // -1 means no limit was found, which callers must keep apart from a limit of 0, where no
    // spending is allowed.
    if (!row) return -1;
    return type == PayLimitType::Once ? row->limitMoneyOnce : row->limitMoneyMonth;
}

int AntiAddictionSystem::CurrentLimitPayAmountOnce() const {
    return IsAdult() ? -1 : GetLimitPayAmount(CurrentAge(), PayLimitType::Once);
}
int AntiAddictionSystem::CurrentLimitPayAmountMonth() const {
    return IsAdult() ? -1 : GetLimitPayAmount(CurrentAge(), PayLimitType::Month);
}

// Answers whether a purchase may go ahead; it records nothing, so RecordPayAmount has to follow a
// completed one. Guests and unregistered players are refused without a notice, while minors over a
// limit are shown which one.
bool AntiAddictionSystem::CheckPayAvailable(int32_t amount) {
    if (amount < 0) {
        eng::Log::Warning("AntiAddictionSystem: a negative purchase amount is refused");
        return false;
    }
    // Without a started system no limits apply, so only negative amounts are refused.
    if (!_hasInit) return true;
    if (IsGuest()) return false;
    if (IsAdult()) return true;
    if (!IsRegistered()) return false;
    const int once = CurrentLimitPayAmountOnce();
    // An amount equal to the limit passes: with 50, a purchase of 50 is allowed and 51 is refused.
    if (once >= 0 && once < amount) {
        AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::limitPayOnce);
        return false;
    }
    const int month = CurrentLimitPayAmountMonth();
    if (month < 0) return true;
    // Summed in 64 bits so a large amount cannot overflow into a pass. With a limit of 200 and 150
    // spent, 50 more is allowed and 51 is not.
    if ((int64_t)AntiSaveSystem::PayAmount() + amount <= month) return true;
    AntiAddictionWarningWindow::Open(AntiAddictionWarningWindow::WarningType::limitPayMonth);
    return false;
}

void AntiAddictionSystem::RecordPayAmount(int32_t amount) {
    if (IsAdult()) return;
    if (amount < 0) {
        eng::Log::Warning("AntiAddictionSystem: a negative purchase amount is not recorded");
        return;
    }
    // The total stops at the largest 32-bit value instead of wrapping to a negative sum, which
    // would reopen the monthly limit.
    const int64_t total = std::min<int64_t>((int64_t)AntiSaveSystem::PayAmount() + amount, std::numeric_limits<int32_t>::max());
    AntiSaveSystem::SetPayAmount((int32_t)total);
    AntiSaveSystem::SaveNow();
    eng::Log::Info("当月充值金额：" + std::to_string(total));
}

int AntiAddictionSystem::RemainPayAmount() const {
    const int month = CurrentLimitPayAmountMonth();
    if (month < 0) return -1;
    // Spending above the limit gives 0, not a negative number, because -1 already stands for no
    // limit: limit 200 and 250 spent gives 0.
    return (int)std::max<int64_t>(0, (int64_t)month - AntiSaveSystem::PayAmount());
}

int AntiAddictionSystem::PayAmountMonth() const { return AntiSaveSystem::PayAmount(); }

// ---- clearing ----

void AntiAddictionSystem::CleanRegisterInfo() {
    // An empty birthday is what makes IsRegistered false; the guest flag is not touched, so a
    // guest stays one.
    AntiSaveSystem::SetBirthDay("");
    AntiSaveSystem::SaveNow();
}

void AntiAddictionSystem::CleanPayInfo() {
    AntiSaveSystem::SetPayAmount(0);
    AntiSaveSystem::SaveNow();
}

void AntiAddictionSystem::CleanAllInfo() {
    AntiSaveSystem::CleanPlayInfo();
    CleanRegisterInfo();
    AntiSaveSystem::SetPayAmount(0);
    // CleanRegisterInfo has saved already, but before the amount was cleared, so this second save
    // is needed.
    AntiSaveSystem::SaveNow();
}

// ---- events ----

void AntiAddictionSystem::OnEnable() {
    // Added and removed with the enabled state, so a disabled component gets no scene notices.
    GUIControl::On_SceneChangeHandle.Add(ENG_BIND_ARGS(void(ScreenName, ScreenName), OnViewChanged));
}

void AntiAddictionSystem::OnDisable() {
    GUIControl::On_SceneChangeHandle.Remove(ENG_BIND_ARGS(void(ScreenName, ScreenName), OnViewChanged));
}

// IsCanShowTimeUI depends on the current scene, so a scene change has to make listeners ask again.
void AntiAddictionSystem::OnViewChanged(ScreenName, ScreenName) { OnTimeUIStateChanged.Raise(); }

// Nothing is callable by name: the guard is driven from C++ only.
ENG_REGISTER(AntiAddictionSystem) {
    eng::Reg<AntiAddictionSystem, eng::Behaviour>("AntiAddictionSystem")
        .Field("lastTime", &AntiAddictionSystem::lastTime)
        .Field("isTimeEnd", &AntiAddictionSystem::isTimeEnd);
    eng::RegisterEnum<AntiAddictionSystem::PayLimitType>("AntiAddictionSystem.PayLimitType",
                                                          {{"None", 0}, {"Once", 1}, {"Month", 2}});
}
