#pragma once
// The device's local wall clock: date and time of day as the player's phone
// shows them. By default the system's local time; a test or a developer run
// may set it (it then stands still) or start it at a given time (it then runs
// on with the world's real time, which is virtual and exact when headless).
//
//   eng::LocalClock::StartAt(*eng::LocalDateTime::Parse("2024-05-03T20:10:00"));
//   eng::LocalDateTime now = eng::LocalClock::Now();   // a Friday, 20:10:00 + run time

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A civil date and time without a time zone (the local one is meant).
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;

    DayOfWeek Weekday() const;
    // "yyyy-MM-dd".
    std::string DateText() const;
    // Seconds since 1970-01-01 00:00:00 of the same (zone-less) calendar.
    int64_t ToSeconds() const;
    static LocalDateTime FromSeconds(int64_t seconds);
    // "yyyy-MM-ddTHH:mm:ss" (a space in place of the T is accepted too); nothing
    // for another form or a date that does not exist (2023-02-30).
    static std::optional<LocalDateTime> Parse(std::string_view text);
    bool operator==(const LocalDateTime&) const = default;
};

// Whether year-month-day is a real date of the Gregorian calendar.
bool IsValidDate(int year, int month, int day);

class LocalClock {
public:
    // The local date and time now.
    static LocalDateTime Now();
    // From now on Now() is t until the clock is set again or reset.
    static void Set(const LocalDateTime& t);
    // From now on Now() runs from t with the world's real time since this call.
    static void StartAt(const LocalDateTime& t);
    // Back to the system's clock.
    static void Reset();
    // Whether the clock was set or started (not the system's).
    static bool IsOverridden();
};

} // namespace eng
