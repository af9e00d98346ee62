#pragma once
// AntiAddictionSystem: the run-time guard of the minors' play-time protection.
// One behaviour on its own object "AntiAddictionSystem" that survives scene
// loads. It applies on a phone, or the Windows and macOS players, whose system
// language is Chinese or simplified Chinese (docs/protection.md).
//
// Life: Instance() makes it; StartSystem marks it started (once) and calls
// DelayCheck after 1 s: for a non-adult the holiday query, the general or
// curfew notice and the month check, then the consent window when consent is
// missing. From the holiday answer on, each frame (unscaled time, so a paused
// game counts) a guest or registered minor is counted in steps of more than 15 s.
//
// Registration state lives in AntiSaveSystem only: guest ("IsGuest" 1),
// registered (guest, or a birthday stored), adult (registered, birthday parses,
// age > 17). Rules are read from the store on each use.
//
// Money in fen; play time in whole seconds; dates "yyyy-MM-dd" of LocalClock.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "game/protection/AntiSetting.h"
#include "game/ui/ScreenName.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Transform;
}

class AntiAddictionSystem : public eng::Behaviour {
public:
    using SimpleHandle = eng::Event<>;
    enum class PayLimitType : int32_t { None = 0, Once = 1, Month = 2 };

    // Raised after each play-time tick.
    static inline SimpleHandle OnPlayTimeChanged;
    // Raised after a registration outcome or a scene change.
    static inline SimpleHandle OnTimeUIStateChanged;

    float lastTime = 0;     // unscaled seconds of the last tick; 0 = none yet
    bool isTimeEnd = false; // nothing in the system sets it (the allowance ends nothing)

    // ---- applicability and start-up ----
    // The single guard, made on first use (again when its object was destroyed).
    static AntiAddictionSystem* Instance();
    // The settings are loaded and ask for the guard; logs "StartSystemIfNecessary".
    static void StartSystemIfNecessary();
    static bool IsEnable() { return IsPlatformEnable() && IsLanguageEnable(); }
    // A phone, the Windows or the macOS player; or the run setting protection=on.
    static bool IsPlatformEnable();
    // Chinese or simplified Chinese (traditional Chinese does not count).
    static bool IsLanguageEnable();
    // Applies the run settings protection.clock (once per run); the service
    // address is the settings' own business.
    static void ApplyRunSettings();
    // Static state back to launch (tests).
    static void ResetForTests();

    void StartSystem();
    void ShowPrivacy();
    void CheckShowPrivacy();

    // ---- registration state (from the store) ----
    bool HasInit() const { return _hasInit; }
    bool IsRegistered() const;
    bool IsGuest() const;
    bool IsAdult() const;
    int CurrentAge() const;
    bool IsHoliday() const { return _isHoliday; }
    bool HasHolidayAnswer() const { return _hasRequestHoliday; }
    bool IsTimeLimit() const { return IsGuest() || !IsAdult(); }
    bool IsInLimitTime() const;
    bool IsCanShowTimeUI() const;
    eng::Transform* AntiUILayer() const;

    // ---- play time ----
    int AllowPlaySeconds() const;
    int AllowPlayMinutes() const;
    int PlayedSeconds() const;
    void SetPlayedSeconds(int seconds);
    int PlayedMinutes() const { return PlayedSeconds() / 60; }
    int RemainSeconds() const;
    int RemainMinutes() const;
    void CheckDay();
    // The curfew notice when a registered minor is in the limited time; true when asked for.
    bool CheckLimitTime();
    void CheckTimeEnd() {}
    void CheckShowTime() {}

    // ---- registration outcomes (the registration window and developer actions) ----
    void CheckRegister();
    // Registers the birthday of a number that passes AntiUtil::CheckIDCard; any
    // other number is refused with a warning and registers nothing.
    void Internal_RegisterSuccess(const std::string& id);
    void Internal_RegisterGuestSuccess(bool isRegister);

    // ---- spending (fen) ----
    void CheckMonth();
    bool CheckPayAvailable(int32_t amount);
    // Adds a purchase to the month; refuses a negative amount; the total stops at INT32_MAX.
    void RecordPayAmount(int32_t amount);
    int GetLimitPayAmount(int age, PayLimitType type) const;
    std::optional<AntiSetting::AntiPayRange> GetLimitPaySetting(int age) const;
    std::optional<AntiSetting::AntiPayRange> GetLimitPaySetting() const { return GetLimitPaySetting(CurrentAge()); }
    int CurrentLimitPayAmountOnce() const;
    int CurrentLimitPayAmountMonth() const;
    int RemainPayAmount() const;
    int PayAmountMonth() const;

    // ---- clearing ----
    void CleanAllInfo();
    void CleanRegisterInfo();
    void CleanPayInfo();

    // ---- engine steps ----
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Internal, public for tests: what DelayCheck and the holiday answer do.
    void DelayCheck();
    void OnHolidayAnswer(bool succeeded, const std::string& body, const std::string& failure);

private:
    eng::Routine RequestHoliday();
    void TimeChanged();
    void OnViewChanged(ScreenName oldState, ScreenName newState);

    static inline eng::Ref<AntiAddictionSystem> _instance;
    bool _isHoliday = false;
    bool _hasRequestHoliday = false;
    bool _hasInit = false;
};
