#pragma once
// AntiSaveSystem: the protection state in the preferences store, every key
// "AntiAddiction_" + name. Setters only write into the store; SaveNow flushes
// it. Bools are stored as 0 or 1 and read as true only at exactly 1.
//
// Keys: HasAgreePrivacy (int), BirthDay (string, empty = not registered),
// PayAmount (int, fen of the month PayMonth), PayMonth (int 1..12, 0 = none),
// PlayDay ("yyyy-MM-dd"), PlaySeconds (int), GuestPlaySeconds (int),
// IsGuest (int). Only the birthday of a registration is ever stored.

#include <cstdint>
#include <string>
#include <string_view>

class AntiSaveSystem {
public:
    AntiSaveSystem() = delete;

    static constexpr std::string_view kPrefix = "AntiAddiction_";
    static std::string ExchangeKey(std::string_view name) { return std::string(kPrefix) + std::string(name); }

    static bool HasAgreePrivacy();
    static void SetHasAgreePrivacy(bool v);
    static std::string BirthDay();
    static void SetBirthDay(const std::string& v);
    static int32_t PayAmount();
    static void SetPayAmount(int32_t v);
    static int32_t PayMonth();
    static void SetPayMonth(int32_t v);
    static std::string PlayDay();
    static void SetPlayDay(const std::string& v);
    static int32_t PlaySeconds();
    static void SetPlaySeconds(int32_t v);
    static int32_t GuestPlaySeconds();
    static void SetGuestPlaySeconds(int32_t v);
    static bool IsGuest();
    static void SetIsGuest(bool v);

    // Writes the store to disk now.
    static void SaveNow();
    // PlayDay empty, PlaySeconds, GuestPlaySeconds, IsGuest and HasAgreePrivacy 0;
    // no flush (the caller flushes).
    static void CleanPlayInfo();

private:
    static std::string GetString(std::string_view key, const std::string& fallback = "");
    static void SetString(std::string_view key, const std::string& v);
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static void SetInt(std::string_view key, int32_t v);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float v);
};
