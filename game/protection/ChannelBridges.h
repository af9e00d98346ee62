#pragma once
// Glue to distribution channels that bring their own login and age services on
// the phone. None of it is active: KvsCore destroys its own object when created,
// and nothing creates the login base, the platform base or the publisher's glue.
// A channel build switches them on; its numbers and key are settings of that
// build (PRGameScripts has no defaults).

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace eng {
class SceneObject;
class Transform;
}

// Bridge to a phone maker's services: login, play duration and the adult flag,
// written into the protection store.
class KvsCore : public eng::Behaviour {
public:
    float updateTime = 900;
    bool isAdult = false;
    int playerDuration = 0;  // minutes
    float _timer = 0;
    bool _isLogin = false;

    void Awake() override;  // destroys its own object

    void UpdateDuration();
    void LoginIn();
    void UpdatePlaySeconds();
    // Native callbacks (messages by name from the native side).
    void GetLoginState(const std::string& state);
    void GetPlayDurationFromKvs(const std::string& playerDurationStr);
    void GetIsAdultFromKvs(const std::string& isAdultStr);

    static bool ParseBool(const std::string& s, bool& out);

private:
    void UpdateAntiSettings();
};

class BaseLogin {
public:
    using SuccessHandle = std::function<void()>;
    using FailHandle = std::function<void(const std::string& reason)>;
    virtual ~BaseLogin() = default;

    SuccessHandle successHnadle;
    FailHandle failHandle;
    bool isBusy = false;
    bool isInit = false;

    void Init();
    void StartLogin(SuccessHandle success, FailHandle fail);

protected:
    virtual void OnInitHandle() {}
    virtual void OnLoginHandle() = 0;
    void LoginSuccessHandle();
    void LoginFailHandle(const std::string& reason);
};

class AndroidPlatformBase {
public:
    virtual ~AndroidPlatformBase() = default;
    virtual void Init(eng::SceneObject* /*obj*/) {}
    virtual void Run() {}

protected:
    // The first T on parent or below it, else a new object objName under parent with a T.
    template <class T>
    static T* AddChildObjectAndComponent(eng::Transform* parent, const std::string& objName);
};

class AndroidAddPlatformScript : public eng::Behaviour {};

class PRCallbackListerner : public eng::Behaviour {};
class PRGameSdk : public eng::Behaviour {};

class PRGameScripts : public eng::Behaviour {
public:
    std::string merchant_id;
    std::string appid;
    std::string serverid;
    std::string appkey;  // a secret of the channel build: a setting, never in the content
    std::string server_name = "marlo区";
    bool isLogIn = false;
    bool IsLogIn() const { return isLogIn; }
    void SetIsLogIn(bool v) { isLogIn = v; }
};

class MarloPlatform {
public:
    static MarloPlatform& Instance();
    void Init(eng::SceneObject* obj);
};
