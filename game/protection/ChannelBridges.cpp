/*
 * Translates between string messages of a phone's native side and the protection store, and
 * provides the base for channel logins. Requests leave KvsCore through the native bridge, and
 * answers come back as text, which is parsed before any field changes. A play duration overwrites
 * the played seconds, while an adult flag is turned into a birth date; both paths save at once.
 * BaseLogin keeps one login at a time and hands its outcome to the stored callbacks. MarloPlatform
 * gathers its components on one child object.
 */
#include "game/protection/ChannelBridges.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiSaveSystem.h"

#include "engine/core/Log.h"
#include "engine/device/LocalClock.h"
#include "engine/device/NativeBridge.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <charconv>
#include <cstdio>

namespace {
const char* const kActivity = "com.kvs.MainActivity";
}

void KvsCore::Awake() { eng::Destroy(GetObject()); }

// Accepts just the three spellings of each value, so "1" or "true " fails. On failure out is
// untouched, which lets callers keep their previous state.
bool KvsCore::ParseBool(const std::string& s, bool& out) {
    if (s == "true" || s == "True" || s == "TRUE") out = true;
    else if (s == "false" || s == "False" || s == "FALSE") out = false;
    else return false;
    return true;
}

void KvsCore::UpdateDuration() {
    // Once the player is known to be an adult, no more duration requests are sent.
    if (isAdult) return;
    _timer += eng::Time::DeltaTime();
    if (_timer < updateTime) return;
    // Starts a fresh interval and drops the excess. The default of 900 s asks the native side
    // about every 15 minutes of accumulated frame time.
    _timer = 0;
    eng::NativeBridge::Current().Call(kActivity, "UpdatePlayDuration");
}

void KvsCore::LoginIn() { eng::NativeBridge::Current().Call(kActivity, "CallLoginIn"); }

void KvsCore::GetLoginState(const std::string& state) {
    bool v = false;
    if (ParseBool(state, v)) _isLogin = v;
}

void KvsCore::GetPlayDurationFromKvs(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a number: "12a" parses as 12 but stops before the end and is
    // refused, as are empty and overflowing input. A negative number passes here and is clamped to
    // 0 in UpdatePlaySeconds.
    if (ec != std::errc() || end != s.data() + s.size()) {
        eng::Log::Error("安卓端传入  playerDuration  参数错误");
        return;
    }
    playerDuration = v;
    UpdatePlaySeconds();
}

void KvsCore::UpdatePlaySeconds() {
    AntiAddictionSystem* guard = AntiAddictionSystem::Instance();
    const int old = guard->PlayedSeconds();
    // Widened before multiplying because minutes can overflow an int: 40,000,000 minutes are
    // 2,400,000,000 s, which the clamp cuts to 2,147,483,647.
    const int64_t seconds = (int64_t)playerDuration * 60;
    const int now = (int)std::clamp<int64_t>(seconds, 0, INT32_MAX);
    guard->SetPlayedSeconds(now);
    eng::Log::Info("游玩时间从" + std::to_string(old) + "s 更新到" + std::to_string(now) + " s");
    AntiSaveSystem::SaveNow();
}

void KvsCore::GetIsAdultFromKvs(const std::string& s) {
    bool v = false;
    if (!ParseBool(s, v)) {
        eng::Log::Error("安卓端传入 isAdult 参数错误");
        return;
    }
    isAdult = v;
    eng::Log::Info(std::string("玩家是否为成年人:") + (isAdult ? "True" : "False"));
    eng::Log::Info(std::string("是否注册实名:") + (AntiAddictionSystem::Instance()->IsRegistered() ? "True" : "False"));
    UpdateAntiSettings();
}

void KvsCore::UpdateAntiSettings() {
    eng::LocalDateTime today = eng::LocalClock::Now();
    // The channel sends a flag and no date, so the birth date is set to today 24 or 12 years back:
    // on 2024-05-10 an adult gets 2000-05-10, a minor 2012-05-10.
    int year = today.year - (isAdult ? 24 : 12);
    int day = today.day;
    // Both offsets are multiples of four, so a 29 February is normally valid there too; 2112 less
    // 12 gives 2100, which has none.
    if (!eng::IsValidDate(year, today.month, day)) day = 28;  // 29 February in a year without one
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, today.month, day);
    AntiSaveSystem::SetBirthDay(buf);
    AntiSaveSystem::SaveNow();
    eng::Log::Info(std::string("更新防沉迷系统: 是否为成年人：") + (isAdult ? "True" : "False"));
    AntiAddictionSystem::Instance()->CheckDay();
}

void BaseLogin::Init() {
    if (isInit) return;
    // Set before the hook, so an Init called from inside it returns at once.
    isInit = true;
    OnInitHandle();
}

void BaseLogin::StartLogin(SuccessHandle success, FailHandle fail) {
    // A second request during a login is dropped whole: its callbacks are neither stored nor
    // called.
    if (isBusy) return;
    successHnadle = std::move(success);
    failHandle = std::move(fail);
    // Must precede the hook. A login that finishes inside OnLoginHandle clears the flag, and
    // setting it afterwards would leave it busy for good.
    isBusy = true;
    OnLoginHandle();
}

void BaseLogin::LoginSuccessHandle() {
    isBusy = false;
    if (successHnadle) successHnadle();
}

void BaseLogin::LoginFailHandle(const std::string& reason) {
    isBusy = false;
    if (failHandle) failHandle(reason);
}

// Searching before creating keeps repeated calls from adding a second child. The body lives in
// this source file, so other source files cannot instantiate the template.
template <class T>
T* AndroidPlatformBase::AddChildObjectAndComponent(eng::Transform* parent, const std::string& objName) {
    if (!parent) return nullptr;
    if (T* found = parent->GetObject()->template GetComponentInChildren<T>(true)) return found;
    eng::SceneObject* go = eng::SceneObject::Create(objName, parent->GetObject());
    return go->template AddComponent<T>();
}

MarloPlatform& MarloPlatform::Instance() {
    static MarloPlatform instance;
    return instance;
}

void MarloPlatform::Init(eng::SceneObject* obj) {
    if (!obj) return;
    // The function is a protected static of a class MarloPlatform does not derive from; this local
    // subclass republishes it.
    struct Helper : AndroidPlatformBase {
        using AndroidPlatformBase::AddChildObjectAndComponent;
    };
    PRCallbackListerner* listener = Helper::AddChildObjectAndComponent<PRCallbackListerner>(obj->GetTransform(), "Marlo");
    if (!listener) return;
    listener->GetObject()->AddComponent<PRGameSdk>();
    listener->GetObject()->AddComponent<PRGameScripts>();
}

ENG_REGISTER(ChannelBridges) {
    // The three registered methods are the answers the native side sends by name, so renaming one
    // breaks that link.
    eng::Reg<KvsCore, eng::Behaviour>("KvsCore")
        .Field("updateTime", &KvsCore::updateTime)
        .Method("GetLoginState", &KvsCore::GetLoginState)
        .Method("GetPlayDurationFromKvs", &KvsCore::GetPlayDurationFromKvs)
        .Method("GetIsAdultFromKvs", &KvsCore::GetIsAdultFromKvs);
    eng::Reg<AndroidAddPlatformScript, eng::Behaviour>("AndroidAddPlatformScript");
    eng::Reg<PRCallbackListerner, eng::Behaviour>("PRCallbackListerner");
    eng::Reg<PRGameSdk, eng::Behaviour>("PRGameSdk");
    eng::Reg<PRGameScripts, eng::Behaviour>("PRGameScripts")
        .Field("merchant_id", &PRGameScripts::merchant_id)
        .Field("appid", &PRGameScripts::appid)
        .Field("serverid", &PRGameScripts::serverid)
        .Field("appkey", &PRGameScripts::appkey)
        .Field("server_name", &PRGameScripts::server_name);
}
