/*
 * Converts between calendar dates and seconds since 1970, and tells the local time in one of three
 * modes: the system's clock, a fixed second, or a base second plus the world's elapsed real time.
 * Set and StartAt store their time as seconds, and Now turns it back into a date. Mode and bases
 * share one mutex, so a reader never sees a half-made change.
 */
#include "engine/device/LocalClock.h"

#include "engine/scene/World.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace eng {
namespace {

// Days from 1970-01-01 to y-m-d of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so negative years are
    // shifted first: year -1 gives era -1 and year-of-era 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: April gives 155 /
    // 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 0000-03-01 to 1970-01-01, which makes the latter day 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years and eras.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing. Day 1460, a 29 February, gives 1459 /
    // 365 = 3; plain division would give 4, the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = (int)(doy - (153 * mp + 2) / 5 + 1);
    m = (int)(mp < 10 ? mp + 3 : mp - 9);
    y = (int)(yoe + era * 400 + (m <= 2));
}

double WorldRealtime() {
    World* w = World::Current();
    return w ? w->TimeNow().realtime : 0.0;
}

// baseSeconds serves Fixed and Running, baseRealtime Running alone; System reads neither, so Reset
// need not clear them.
struct ClockState {
    std::mutex mutex;
    enum class Mode { System, Fixed, Running } mode = Mode::System;
    int64_t baseSeconds = 0;
    double baseRealtime = 0;
};
ClockState& C() {
    static ClockState c;
    return c;
}

} // namespace

bool IsValidDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int max = month == 2 && leap ? 29 : kDays[month - 1];
    return day <= max;
}

DayOfWeek LocalDateTime::Weekday() const {
    const int64_t days = DaysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
    // Thursday is 4. The added 7 keeps the remainder from going negative: day -1 gives (-1 + 7 +
    // 4) % 7 = 3, Wednesday.
    return (DayOfWeek)(((days % 7) + 7 + 4) % 7);
}

std::string LocalDateTime::DateText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

int64_t LocalDateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t s) {
    // Rounds down for negative values too, so the rest stays within 0..86399: -1 gives day -1 and
    // rest 86399, which is 1969-12-31 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rest = s - days * 86400;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = (int)(rest / 3600);
    t.minute = (int)(rest % 3600 / 60);
    t.second = (int)(rest % 60);
    return t;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss, digits exactly where they belong
    if (text.size() != 19) return std::nullopt;
    // Takes digits alone, so signs and spaces fail. The length check above keeps every index in
    // range.
    auto num = [&](size_t at, size_t n, int& out) {
        out = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    LocalDateTime t;
    if (!num(0, 4, t.year) || text[4] != '-' || !num(5, 2, t.month) || text[7] != '-' || !num(8, 2, t.day) ||
        (text[10] != 'T' && text[10] != ' ') || !num(11, 2, t.hour) || text[13] != ':' || !num(14, 2, t.minute) ||
        text[16] != ':' || !num(17, 2, t.second))
        return std::nullopt;
    if (!IsValidDate(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

LocalDateTime LocalClock::Now() {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    if (c.mode == ClockState::Mode::Fixed) return LocalDateTime::FromSeconds(c.baseSeconds);
    // Floor gives whole elapsed seconds: started at realtime 2.5 and read at 4.4, the clock has
    // moved on by 1.
    if (c.mode == ClockState::Mode::Running)
        return LocalDateTime::FromSeconds(c.baseSeconds + (int64_t)std::floor(WorldRealtime() - c.baseRealtime));
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the caller's tm instead of a shared buffer. Its years count from 1900 and
    // its months from 0, hence the offsets below.
    localtime_r(&now, &tm);
    LocalDateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    return t;
}

void LocalClock::Set(const LocalDateTime& t) {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    c.mode = ClockState::Mode::Fixed;
    c.baseSeconds = t.ToSeconds();
}

void LocalClock::StartAt(const LocalDateTime& t) {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    c.mode = ClockState::Mode::Running;
    c.baseSeconds = t.ToSeconds();
    c.baseRealtime = WorldRealtime();
}

void LocalClock::Reset() {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    c.mode = ClockState::Mode::System;
}

bool LocalClock::IsOverridden() {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    return c.mode != ClockState::Mode::System;
}

} // namespace eng
