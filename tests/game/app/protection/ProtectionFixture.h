#pragma once
// The shipped main scene with the protection switched on (protection=on, a
// simplified Chinese system, the local clock set), the settings' service
// replaced by a stand-in on 127.0.0.1.

#include "tests/game/app/AppTestSupport.h"
#include "tests/game/app/protection/ProtectionService.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiSaveSystem.h"
#include "game/protection/AntiSetting.h"

#include "engine/core/RunSettings.h"
#include "engine/device/Device.h"
#include "engine/device/LocalClock.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"

#include <functional>

namespace prottest {

inline void ResetProtection() {
    AntiAddictionSystem::ResetForTests();
    AntiSetting::ResetForTests();
    eng::RunSettings::Clear();
    eng::LocalClock::Reset();
    eng::Device::SetLanguage(eng::SystemLanguage::English);
    eng::Device::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
}

class Protection : public apptest::ShippedContentTest {
protected:
    void SetUp() override {
        apptest::ResetRunState();
        ResetProtection();
        ASSERT_TRUE(service.Start());
        eng::RunSettings::Set("protection", "on");
        eng::RunSettings::Set("protection.service", service.Address());
        eng::Device::SetLanguage(eng::SystemLanguage::ChineseSimplified);
        eng::Screen::SetSize(270, 480);  // a quarter of the design size: frames render fast
        EngineTest::SetUp();
        eng::LocalClock::Set(*eng::LocalDateTime::Parse(clock));
    }
    void Boot() { ASSERT_TRUE(eng::SceneManager::LoadScene("MainScene")); }
    void TearDown() override {
        if (HasFailure())
            for (const auto& l : log.Lines()) std::printf("  log[%d] %s\n", (int)l.type, l.text.c_str());
        world.reset();
        apptest::ResetRunState();
        ResetProtection();
        eng::Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }
    AntiAddictionSystem& Guard() { return *AntiAddictionSystem::Instance(); }
    // Steps until pred holds, polling the network in between (it answers on its own thread).
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            if (auto* c = eng::Http::Client()) c->Poll(2);
            Step();
        }
        return pred();
    }
    void Tap(eng::Vector2 p) {
        eng::Input::FeedFingerDown(0, p);
        Step();
        eng::Input::FeedFingerUp(0, p);
        Step();
    }

    const char* clock = "2024-05-03T20:10:00";  // a Friday, in the allowed hour
    ProtectionService service;
};

} // namespace prottest
