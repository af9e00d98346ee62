// The guard's rules on a set local clock: curfew, holiday answers, the tick,
// the day change, allowances, spending and clearing.

#include "tests/game/app/protection/ProtectionFixture.h"

#include "game/protection/AntiAddictionWarningWindow.h"
#include "game/ui/GUIControl.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasTextBase.h"

using namespace prottest;
using WT = AntiAddictionWarningWindow::WarningType;

namespace {

// Checks the guard's decisions by handing it facts and reading back its answers, without waiting
// for the web service. Facts go in through AntiSaveSystem, the local clock and OnHolidayAnswer;
// results come out of the guard's queries or the same store. Each test starts from the booted main
// scene with consent stored, on a Friday at 20:10 and with no birthday, so a test about a minor
// has to register one first. Amounts of money are in fen.
const char* const kMinor = "11010120120304001X";  // born 2012-03-04

class GuardRules : public Protection {
protected:
    void SetUp() override {
        // The base class sets the run settings, language and clock first, so the scene loads with
        // them in place.
        Protection::SetUp();
        Boot();
        AntiSaveSystem::SetHasAgreePrivacy(true);
    }
    // Writes the birthday straight into the store, bypassing the registration; on the fixture's
    // date it makes the player 12.
    void RegisterMinor() { AntiSaveSystem::SetBirthDay("2012-03-04"); }
    // The text must parse, because the result is dereferenced at once: a full date and time such
    // as 2024-05-02T20:30:00.
    void At(const char* t) { eng::LocalClock::Set(*eng::LocalDateTime::Parse(t)); }
};

} // namespace

TEST_F(GuardRules, Applicability) {
    EXPECT_TRUE(AntiAddictionSystem::IsEnable());
    eng::Device::SetLanguage(eng::SystemLanguage::ChineseTraditional);
    EXPECT_FALSE(AntiAddictionSystem::IsEnable());
    eng::RunSettings::Set("protection", "off");
    // The language goes back to one that qualifies, so that the platform alone decides the answers
    // below.
    eng::Device::SetLanguage(eng::SystemLanguage::Chinese);
    EXPECT_FALSE(AntiAddictionSystem::IsPlatformEnable());  // Linux without the override
    for (auto p : {eng::RuntimePlatform::WindowsPlayer, eng::RuntimePlatform::OSXPlayer, eng::RuntimePlatform::Android}) {
        eng::Device::SetPlatform(p);
        EXPECT_TRUE(AntiAddictionSystem::IsEnable());
    }
    // ResetProtection restores the language but not the platform, so the test puts it back itself.
    eng::Device::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
}

// The open hour includes its start and excludes its end: 20:00:00 and 20:59:59 are free, 21:00:00
// is limited.
TEST_F(GuardRules, CurfewByDayAndHour) {
    RegisterMinor();
    struct Case {
        const char* at;
        bool limited;
    } cases[] = {
        {"2024-05-02T20:30:00", true},   // Thursday: all day
        {"2024-05-03T19:59:59", true},   // Friday before 20:00
        {"2024-05-03T20:00:00", false},
        {"2024-05-03T20:59:59", false},
        {"2024-05-03T21:00:00", true},
        {"2024-05-05T20:15:00", false},  // Sunday
    };
    for (const Case& c : cases) {
        At(c.at);
        EXPECT_EQ(Guard().IsInLimitTime(), c.limited) << c.at;
    }
    AntiSaveSystem::SetIsGuest(true);
    At("2024-05-02T20:30:00");
    EXPECT_FALSE(Guard().IsInLimitTime()) << "never for a guest";
    // Guest mode has to end first, or it would explain the next false by itself. The clock still
    // stands at Thursday 20:30.
    AntiSaveSystem::SetIsGuest(false);
    Guard().OnHolidayAnswer(true, "1", "");
    EXPECT_FALSE(Guard().IsInLimitTime()) << "a Thursday holiday allows hour 20";
}

// Only the body "1" makes a holiday. An empty body or a failed request counts as an ordinary day,
// yet still as an answer, and each new answer replaces the last: the empty body after "1" turns
// the holiday off again.
TEST_F(GuardRules, HolidayAnswers) {
    struct Case {
        bool ok;
        const char* body;
        bool holiday;
    } cases[] = {{true, "0", false}, {true, "0\n", false}, {true, "1", true}, {true, "", false}, {false, "", false}};
    for (const Case& c : cases) {
        Guard().OnHolidayAnswer(c.ok, c.body, c.ok ? "" : "time-out");
        EXPECT_EQ(Guard().IsHoliday(), c.holiday) << "\"" << c.body << "\" ok=" << c.ok;
        EXPECT_TRUE(Guard().HasHolidayAnswer());
    }
    // This line comes from the "0\n" case: the log shows the line break as a backslash and an n,
    // so the entry stays on one line.
    EXPECT_TRUE(log.Contains("今天是否是节假日：False=====0\\n"));
}

TEST_F(GuardRules, TickAddsWholeSecondsAfterMoreThanFifteen) {
    RegisterMinor();
    Guard().OnHolidayAnswer(true, "0", "");
    int raised = 0;
    eng::Delegate<void()> h([&] { ++raised; });
    AntiAddictionSystem::OnPlayTimeChanged.Add(h);
    Step();  // the first tick frame notes the time
    // The margin of 1e-6 in the loops absorbs rounding in the summed frame times, which could
    // otherwise cost one frame too many.
    const double start = eng::Time::UnscaledSeconds();
    while (eng::Time::UnscaledSeconds() - start < 15.0 - 1e-6) Step();
    EXPECT_EQ(AntiSaveSystem::PlaySeconds(), 0) << "15.0 s is not enough";
    while (eng::Time::UnscaledSeconds() - start < 15.7 - 1e-6) Step();
    // The fraction is dropped: a little over 15 s have passed and 15 are stored, with a single
    // event raised.
    EXPECT_EQ(AntiSaveSystem::PlaySeconds(), 15);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(AntiSaveSystem::PlayDay(), "2024-05-03");
    // The event is static and outlives the test, while the handler writes to a local variable, so
    // it must be removed here.
    AntiAddictionSystem::OnPlayTimeChanged.Remove(h);
}

TEST_F(GuardRules, PausedGameStillCounts) {
    RegisterMinor();
    Guard().OnHolidayAnswer(true, "0", "");
    eng::Time::SetTimeScale(0);
    // At 60 frames a second this is 16 s and two frames, enough to pass the fifteen-second mark.
    // With the time scale at 0, only unscaled time can have moved the count.
    Step(16 * 60 + 2);
    eng::Time::SetTimeScale(1);
    EXPECT_GE(AntiSaveSystem::PlaySeconds(), 15);
}

TEST_F(GuardRules, UnregisteredPlayersAndAdultsAreNotCounted) {
    Guard().OnHolidayAnswer(true, "0", "");
    // 17 s would be enough for one addition if the player were counted.
    Step(17 * 60);
    EXPECT_EQ(AntiSaveSystem::PlaySeconds(), 0);
    AntiSaveSystem::SetBirthDay("1990-01-01");
    Step(17 * 60);
    EXPECT_EQ(AntiSaveSystem::PlaySeconds(), 0);
}

// The stored day differs from the clock's, so CheckDay moves it on and zeroes the registered
// seconds. Guest seconds stay, so a new day gives a guest no fresh hour.
TEST_F(GuardRules, DayChangeResetsOnlyTheRegisteredCount) {
    AntiSaveSystem::SetPlayDay("2024-05-02");
    AntiSaveSystem::SetPlaySeconds(500);
    AntiSaveSystem::SetGuestPlaySeconds(300);
    Guard().CheckDay();
    EXPECT_EQ(AntiSaveSystem::PlayDay(), "2024-05-03");
    EXPECT_EQ(AntiSaveSystem::PlaySeconds(), 0);
    EXPECT_EQ(AntiSaveSystem::GuestPlaySeconds(), 300);
}

TEST_F(GuardRules, Allowances) {
    RegisterMinor();
    EXPECT_EQ(Guard().AllowPlayMinutes(), 90);
    Guard().OnHolidayAnswer(true, "1", "");
    EXPECT_EQ(Guard().AllowPlayMinutes(), 180);
    AntiSaveSystem::SetIsGuest(true);
    // The guest's hour wins over both the holiday and the stored birthday.
    EXPECT_EQ(Guard().AllowPlayMinutes(), 60);
    AntiSaveSystem::SetIsGuest(false);
    // The ordinary day has to come back before the sums below: 90 - 95 is below zero and is held
    // at 0, whereas a holiday would leave 85.
    Guard().OnHolidayAnswer(true, "0", "");
    AntiSaveSystem::SetPlaySeconds(95 * 60);
    EXPECT_EQ(Guard().PlayedMinutes(), 95);
    EXPECT_EQ(Guard().RemainMinutes(), 0);
    AntiSaveSystem::SetPlaySeconds(61);
    // Opposite rounding keeps the two figures adding up to the allowance: 1 + 89 = 90.
    EXPECT_EQ(Guard().PlayedMinutes(), 1);       // down
    EXPECT_EQ(Guard().RemainMinutes(), 89);      // 5339 s up
    AntiSaveSystem::SetBirthDay("1990-01-01");
    // For an adult, 0 does not mean a used-up allowance; adults' play is not counted at all.
    EXPECT_EQ(Guard().AllowPlaySeconds(), 0);
}

TEST_F(GuardRules, SpendingLimits) {
    RegisterMinor();  // 12 years: once 5000, month 20000
    Guard().StartSystem();
    // The limit itself may be spent; one fen more is refused, and the refusal opens a notice.
    EXPECT_TRUE(Guard().CheckPayAvailable(5000));
    EXPECT_FALSE(Guard().CheckPayAvailable(5001));
    Step();
    EXPECT_TRUE(GUIControl::IsWindowShow(AntiAddictionWarningWindow::WINDOW_NAME));
    GUIControl::CloseAllWindows();
    // Gives the closed notice time to go before further refusals ask for one.
    Step(60);
    AntiSaveSystem::SetPayAmount(15000);
    // 15000 + 5000 lands exactly on the monthly 20000, which is still allowed.
    EXPECT_TRUE(Guard().CheckPayAvailable(5000));
    EXPECT_FALSE(Guard().CheckPayAvailable(5001));
    EXPECT_FALSE(Guard().CheckPayAvailable(-1));
    Guard().RecordPayAmount(-100);
    EXPECT_EQ(AntiSaveSystem::PayAmount(), 15000) << "a negative amount lowers nothing";
    // The sum would pass the largest int, so it stops there; a wrapped, negative total would make
    // the month look unspent.
    AntiSaveSystem::SetPayAmount(INT32_MAX - 10);
    Guard().RecordPayAmount(1000);
    EXPECT_EQ(AntiSaveSystem::PayAmount(), INT32_MAX);
    AntiSaveSystem::SetIsGuest(true);
    EXPECT_FALSE(Guard().CheckPayAvailable(1));
}

// The limits apply once the guard has been started. Before that even 1000000 fen passes, 200 times
// the single limit of a 12-year-old.
TEST_F(GuardRules, AnUnstartedGuardAllowsEveryPurchase) {
    RegisterMinor();
    AntiAddictionSystem::ResetForTests();  // a guard nobody started
    EXPECT_FALSE(Guard().HasInit());
    EXPECT_TRUE(Guard().CheckPayAvailable(1000000));
}

TEST_F(GuardRules, PayNoticeTexts) {
    // Each range holds the lower age, the upper age, the single limit and the monthly limit.
    // Notices show whole yuan, rounded down: 99 fen become 0, which selects the sentence refusing
    // top-ups altogether, and 150 fen become 1 yuan. A lower age of 0 is left out of the text.
    AntiSetting::AntiPayRange young{0, 8, 0, 0}, mid{8, 16, 5000, 20000}, odd{8, 16, 99, 150};
    EXPECT_EQ(AntiAddictionWarningWindow::PayLimitText(WT::limitPayOnce, young),
              "为保护未成年人身心健康成长，根据相关政策要求，未满8周岁的用户不得提供游戏充值服务。");
    EXPECT_EQ(AntiAddictionWarningWindow::PayLimitText(WT::limitPayMonth, mid),
              "为保护未成年人身心健康成长，根据相关政策要求，8周岁以上未满16周岁的用户，每月充值金额累计不得超过200元人民币。");
    EXPECT_EQ(AntiAddictionWarningWindow::PayLimitText(WT::limitPayOnce, odd),
              "为保护未成年人身心健康成长，根据相关政策要求，8周岁以上未满16周岁的用户不得提供游戏充值服务。");
    EXPECT_EQ(AntiAddictionWarningWindow::PayLimitText(WT::limitPayMonth, odd),
              "为保护未成年人身心健康成长，根据相关政策要求，8周岁以上未满16周岁的用户，每月充值金额累计不得超过1元人民币。");
    // Without a range there is nothing to state, so the text is empty.
    EXPECT_EQ(AntiAddictionWarningWindow::PayLimitText(WT::limitPayMonth, std::nullopt), "");
}

TEST_F(GuardRules, CleanAllInfoKeepsThePayMonth) {
    AntiSaveSystem::SetIsGuest(true);
    AntiSaveSystem::SetBirthDay("2012-03-04");
    AntiSaveSystem::SetPayAmount(300);
    AntiSaveSystem::SetPayMonth(5);
    AntiSaveSystem::SetPlaySeconds(20);
    AntiSaveSystem::SetGuestPlaySeconds(20);
    Guard().CleanAllInfo();
    EXPECT_FALSE(AntiSaveSystem::HasAgreePrivacy());
    EXPECT_FALSE(AntiSaveSystem::IsGuest());
    EXPECT_EQ(AntiSaveSystem::BirthDay(), "");
    EXPECT_EQ(AntiSaveSystem::PayAmount(), 0);
    EXPECT_EQ(AntiSaveSystem::PayMonth(), 5);
    EXPECT_EQ(AntiSaveSystem::PlaySeconds(), 0);
    EXPECT_EQ(AntiSaveSystem::GuestPlaySeconds(), 0);
    // Writes the raw key, since the setter takes a bool and could not store a 2.
    eng::Prefs::SetInt("AntiAddiction_IsGuest", 2);
    EXPECT_FALSE(AntiSaveSystem::IsGuest()) << "true only at 1";
}

TEST_F(GuardRules, ARegistrationWithABadNumberRegistersNothing) {
    Guard().Internal_RegisterSuccess("12345");
    EXPECT_EQ(AntiSaveSystem::BirthDay(), "");
    // The birthday is read from the number itself, whose seventh to fourteenth digits are
    // 20120304.
    Guard().Internal_RegisterSuccess(kMinor);
    EXPECT_EQ(AntiSaveSystem::BirthDay(), "2012-03-04");
    EXPECT_FALSE(log.Contains("2012-03-04")) << "the birthday stays out of the log";
}

TEST_F(GuardRules, DeveloperActionsUseSyntheticNumbers) {
    AntiSetting::SetGuest();
    Step(2);
    EXPECT_TRUE(Guard().IsGuest());
    auto* notice = dynamic_cast<AntiAddictionWarningWindow*>(GUIControl::GetWindow(AntiAddictionWarningWindow::WINDOW_NAME));
    // The cast gives null for an absent window or one of another type, so the test must stop here
    // before using it.
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->CurrentType(), WT::guestWarning);
    EXPECT_NE(notice->contentText.Get()->GetText().find("60分钟"), std::string::npos);
    AntiSetting::SetAdult();
    EXPECT_FALSE(Guard().IsGuest()) << "a registration ends guest mode";
    EXPECT_TRUE(Guard().IsAdult());
    // -1 marks no limit, unlike 0, which in the notice texts means no top-ups.
    EXPECT_EQ(Guard().CurrentLimitPayAmountOnce(), -1);
    AntiSetting::SetNoAdult();
    EXPECT_EQ(Guard().CurrentAge(), 12);
    // The argument is in yuan and the store in fen: 10 becomes 1000.
    AntiSetting::TestPayAmount(10);
    EXPECT_EQ(AntiSaveSystem::PayAmount(), 1000);
}
