/*
 * Keeps the protection state as named entries in the engine's Prefs. The named accessors go
 * through the typed getters and setters at the top, which pass the key through ExchangeKey, so
 * reads and writes agree on the stored name. Nothing is cached here.
 */
#include "game/protection/AntiSaveSystem.h"

#include "engine/storage/Prefs.h"

std::string AntiSaveSystem::GetString(std::string_view key, const std::string& fallback) {
    return eng::Prefs::GetString(ExchangeKey(key), fallback);
}
void AntiSaveSystem::SetString(std::string_view key, const std::string& v) { eng::Prefs::SetString(ExchangeKey(key), v); }
int32_t AntiSaveSystem::GetInt(std::string_view key, int32_t fallback) { return eng::Prefs::GetInt(ExchangeKey(key), fallback); }
void AntiSaveSystem::SetInt(std::string_view key, int32_t v) { eng::Prefs::SetInt(ExchangeKey(key), v); }
float AntiSaveSystem::GetFloat(std::string_view key, float fallback) { return eng::Prefs::GetFloat(ExchangeKey(key), fallback); }
void AntiSaveSystem::SetFloat(std::string_view key, float v) { eng::Prefs::SetFloat(ExchangeKey(key), v); }

// Flags are stored as the integers 1 and 0; any stored number other than 1 reads as false.
bool AntiSaveSystem::HasAgreePrivacy() { return GetInt("HasAgreePrivacy") == 1; }
void AntiSaveSystem::SetHasAgreePrivacy(bool v) { SetInt("HasAgreePrivacy", v ? 1 : 0); }
std::string AntiSaveSystem::BirthDay() { return GetString("BirthDay"); }
void AntiSaveSystem::SetBirthDay(const std::string& v) { SetString("BirthDay", v); }
int32_t AntiSaveSystem::PayAmount() { return GetInt("PayAmount"); }
void AntiSaveSystem::SetPayAmount(int32_t v) { SetInt("PayAmount", v); }
int32_t AntiSaveSystem::PayMonth() { return GetInt("PayMonth"); }
void AntiSaveSystem::SetPayMonth(int32_t v) { SetInt("PayMonth", v); }
std::string AntiSaveSystem::PlayDay() { return GetString("PlayDay"); }
void AntiSaveSystem::SetPlayDay(const std::string& v) { SetString("PlayDay", v); }
int32_t AntiSaveSystem::PlaySeconds() { return GetInt("PlaySeconds"); }
void AntiSaveSystem::SetPlaySeconds(int32_t v) { SetInt("PlaySeconds", v); }
// Guest time has its own entry, so it never mixes with the seconds kept under "PlaySeconds".
int32_t AntiSaveSystem::GuestPlaySeconds() { return GetInt("GuestPlaySeconds"); }
void AntiSaveSystem::SetGuestPlaySeconds(int32_t v) { SetInt("GuestPlaySeconds", v); }
bool AntiSaveSystem::IsGuest() { return GetInt("IsGuest") == 1; }
void AntiSaveSystem::SetIsGuest(bool v) { SetInt("IsGuest", v ? 1 : 0); }

// None of the setters calls this, so a caller that needs the values written out at a given moment
// must do it.
void AntiSaveSystem::SaveNow() { eng::Prefs::Save(); }

// Resets play time, the guest flag and the privacy consent, but leaves the birthday and the
// spending entries alone. Entries are overwritten with blank values, not removed.
void AntiSaveSystem::CleanPlayInfo() {
    SetPlayDay("");
    SetPlaySeconds(0);
    SetGuestPlaySeconds(0);
    SetIsGuest(false);
    SetHasAgreePrivacy(false);
}
