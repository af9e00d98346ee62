// The settings resource: missing, read from a file, replaced by the run
// settings; the channel bridge that ends itself; what content cannot call.

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiSetting.h"
#include "game/protection/AntiService.h"
#include "game/protection/ChannelBridges.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/RunSettings.h"
#include "engine/device/Device.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace {

// The system, the setting and the run settings are static and outlive a test, so they are cleared
// both before and after each one. The device language goes back to English because a test here
// changes it.
class Settings : public gktest::EngineTest {
protected:
    void SetUp() override {
        AntiAddictionSystem::ResetForTests();
        AntiSetting::ResetForTests();
        eng::RunSettings::Clear();
        EngineTest::SetUp();
    }
    void TearDown() override {
        AntiAddictionSystem::ResetForTests();
        AntiSetting::ResetForTests();
        eng::RunSettings::Clear();
        eng::Device::SetLanguage(eng::SystemLanguage::English);
        EngineTest::TearDown();
    }
};

} // namespace

// Protection is switched on and the device language is Chinese, so the missing resource is what
// keeps the system from creating its object.
TEST_F(Settings, AMissingResourceIsAnErrorAndTheSystemStaysOff) {
    EXPECT_EQ(AntiSetting::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("项目未设置AntiSetting"));
    eng::RunSettings::Set("protection", "on");
    eng::Device::SetLanguage(eng::SystemLanguage::ChineseSimplified);
    AntiAddictionSystem::StartSystemIfNecessary();
    EXPECT_EQ(eng::SceneObject::Find("AntiAddictionSystem"), nullptr);
    WriteContent("resources/AntiSetting.json", R"({"projectName": "p"})");
    ASSERT_NE(AntiSetting::Instance(), nullptr) << "tried again while missing";
}

// The file gives a full holiday address but only a base for the others, so RealIdUrl is serviceUrl
// plus "/VerifyIdcard". Fields absent from the file, such as workdayLimitMinutes, keep their
// defaults.
TEST_F(Settings, FileValuesDefaultsAndTheServiceOverride) {
    WriteContent("resources/AntiSetting.json", R"({"serviceUrl": "https://svc.example", "isHolidayUrl": "https://h.example/x",
        "paySetting": {"limitSettings": [{"minAge": 8, "maxAge": 16, "limitMoneyOnce": 5000, "limitMoneyMonth": 20000}]}})");
    AntiSetting* s = AntiSetting::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->HolidayUrl(), "https://h.example/x");
    EXPECT_EQ(s->RealIdUrl(), "https://svc.example/VerifyIdcard");
    EXPECT_EQ(s->PrivacyUrl(), "https://svc.example/Privacy/Privacy_CN.txt");
    EXPECT_EQ(s->workdayLimitMinutes, 90);
    EXPECT_EQ(s->registerSuccessText, "恭喜您，提交的实名信息认证成功。");
    ASSERT_EQ(s->paySetting.limitSettings.size(), 1u);
    EXPECT_EQ(s->paySetting.limitSettings[0].limitMoneyMonth, 20000);
    // The loaded setting is kept, so it has to be dropped before the run setting can take effect.
    // The file is still there, and its own isHolidayUrl now loses to the override.
    AntiSetting::ResetForTests();
    eng::RunSettings::Set("protection.service", "http://127.0.0.1:9");
    s = AntiSetting::Instance();
    EXPECT_EQ(s->HolidayUrl(), "http://127.0.0.1:9/isHoliday") << "the override wins over every path";
    EXPECT_FALSE(log.Contains("127.0.0.1:9")) << "the address stays out of the log";
}

// Here the resource loads, unlike in the first test. StartSystem stops at the empty name, logs the
// reason and leaves HasInit false.
TEST_F(Settings, AnEmptyProjectNameLeavesTheGuardUnstarted) {
    WriteContent("resources/AntiSetting.json", R"({"projectName": ""})");
    AntiAddictionSystem::Instance()->StartSystem();
    EXPECT_FALSE(AntiAddictionSystem::Instance()->HasInit());
    EXPECT_TRUE(log.Contains("请填写项目名称AntiSetting.projectName(需要先在leanCloud后台注册)"));
}

// The bridge object must be gone after one frame. The second half looks up actions by name in the
// reflection data, where they must not appear.
TEST_F(Settings, TheChannelBridgeEndsItselfAndDeveloperActionsAreNotCallableByName) {
    eng::SceneObject* go = eng::SceneObject::Create("KvsCore");
    go->AddComponent<KvsCore>();
    Step();
    EXPECT_EQ(eng::SceneObject::Find("KvsCore"), nullptr);
    const eng::TypeInfo& guard = eng::TypeOf<AntiAddictionSystem>();
    // FindMethod returns null for any name it does not know, so when one of these methods is
    // renamed, this list has to follow or the check proves nothing.
    for (const char* m : {"Internal_RegisterSuccess", "Internal_RegisterGuestSuccess", "CleanAllInfo", "StartSystem"})
        EXPECT_EQ(guard.FindMethod(m), nullptr) << m;
    // 18 characters is the length of the long identity number format.
    EXPECT_TRUE(AntiSetting::SyntheticIdCard(2012).size() == 18);
}

// Any https host passes, while plain http needs a host written as a loopback number: 127.x.x.x or
// [::1]. The name localhost is refused because it is not a number. The host must match as a whole,
// so 127.0.0.1.evil.example fails, and in the address with '#' the host ends before that sign,
// which leaves evil.example.
TEST(AntiService, OnlyHttpsOrALoopbackLiteral) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {{"https://svc.example/VerifyIdcard", true}, {"http://127.0.0.1:8080/x", true},
                 {"http://127.1.2.3/x", true},              {"http://[::1]:99/x", true},
                 {"http://localhost/x", false},             {"http://10.0.0.1/x", false},
                 {"http://127.0.0.1.evil.example/x", false}, {"http://u@evil.example#@127.0.0.1/", false},
                 {"ftp://127.0.0.1/x", false},              {"", false}};
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(AntiService::AddressAllowed(c.url, why), c.ok) << c.url;
    }
}
