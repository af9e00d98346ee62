/*
 * Drives calls out of the engine through the installed bridge, and messages back in by object and
 * method name. Outgoing calls go to NativeBridge::Current(), the desktop bridge unless Install has
 * put another in its place. Incoming messages wait after PostMessage until the next Step, whereas
 * DeliverMessage hands one over at once and reports whether it arrived.
 */
#include "engine/device/NativeBridge.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/EngineFixture.h"

#include <thread>

using namespace eng;

namespace {

class Receiver : public Behaviour {
public:
    std::vector<std::string> got;
    void GetIsAdultFromKvs(std::string value) {
        got.push_back("adult:" + value + "@" + std::to_string(Time::FrameCount()));
        // Posts from inside a delivery, to show that the reply waits a frame. "echoed" is not
        // "echo", so the chain ends after one reply.
        if (value == "echo") NativeBridge::PostMessage("Kvs", "GetIsAdultFromKvs", "echoed");
    }
    void GetLoginState(std::string value) { got.push_back("login:" + value); }
};

using NativeBridgeTest = gktest::EngineTest;

} // namespace

ENG_REGISTER(NativeBridgeTestTypes) {
    // Messages find their method by these strings, so they must match the names the tests post.
    Reg<Receiver, Behaviour>("NativeBridgeTestReceiver")
        .Method("GetIsAdultFromKvs", &Receiver::GetIsAdultFromKvs)
        .Method("GetLoginState", &Receiver::GetLoginState);
}

TEST_F(NativeBridgeTest, TheDesktopQuitsOnExitGameAndKnowsNothingElse) {
    ASSERT_NE(dynamic_cast<DesktopNativeBridge*>(&NativeBridge::Current()), nullptr);
    struct Case { const char* cls; const char* method; const char* line; };
    // An empty class name drops the dot too, so the second line names UpdatePlayDuration alone.
    const Case unknown[] = {
        {"MainActivity", "CallLoginIn", "native call not available on this platform: MainActivity.CallLoginIn"},
        {"", "UpdatePlayDuration", "native call not available on this platform: UpdatePlayDuration"},
        {"java.lang.Runtime", "exec", "native call not available on this platform: java.lang.Runtime.exec"},
    };
    for (const Case& c : unknown) {
        EXPECT_EQ(NativeBridge::Current().Call(c.cls, c.method, {"rm -rf /"}), std::nullopt) << c.method;
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    // ExitGame returns nullopt just as the unknown calls do, so only the quit flag tells them
    // apart.
    EXPECT_FALSE(world->QuitRequested());
    EXPECT_EQ(NativeBridge::Current().Call("GameActivity", "ExitGame"), std::nullopt);
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(NativeBridgeTest, ATestDoubleRecordsCallsAndEachWorldStartsOnTheDesktop) {
    auto fake = std::make_unique<RecordingNativeBridge>();
    // Ownership moves into Install below, so this raw pointer is good only until the next Install
    // replaces the bridge.
    RecordingNativeBridge* bridge = fake.get();
    bridge->replies["GetChannel"] = "marlo";
    NativeBridge::Install(std::move(fake));
    EXPECT_EQ(NativeBridge::Current().Call("MainActivity", "GetChannel"), std::optional<std::string>("marlo"));
    // No reply is set for ExitGame, so the result is nullopt. The call is recorded but not acted
    // on, and the world keeps running.
    EXPECT_EQ(NativeBridge::Current().Call("MainActivity", "ExitGame", {"now"}), std::nullopt);
    EXPECT_FALSE(world->QuitRequested());
    EXPECT_EQ(bridge->calls, (std::vector<RecordingNativeBridge::CallRecord>{
                                 {"MainActivity", "GetChannel", {}}, {"MainActivity", "ExitGame", {"now"}}}));
    NativeBridge::Install(nullptr);
    EXPECT_NE(dynamic_cast<DesktopNativeBridge*>(&NativeBridge::Current()), nullptr);
    // Left installed on purpose, so that MakeWorld has to be what brings the desktop bridge back.
    NativeBridge::Install(std::make_unique<RecordingNativeBridge>());
    MakeWorld();
    EXPECT_NE(dynamic_cast<DesktopNativeBridge*>(&NativeBridge::Current()), nullptr);
}

TEST_F(NativeBridgeTest, MessagesFromAnyThreadReachTheNamedObjectOnTheNextFrame) {
    SceneObject* o = SceneObject::Create("Kvs");
    Receiver* r = o->AddComponent<Receiver>();
    std::thread native([] {
        NativeBridge::PostMessage("Kvs", "GetLoginState", "true");
        NativeBridge::PostMessage("Kvs", "GetIsAdultFromKvs", "echo");
    });
    // Joining first makes sure both messages are queued, in posting order, before the frame runs.
    native.join();
    // Still empty: PostMessage does not run the receiver on the posting thread.
    EXPECT_TRUE(r->got.empty());
    Step();
    EXPECT_EQ(r->got, (std::vector<std::string>{"login:true", "adult:echo@1"}));
    Step();  // what a receiver posts waits for the next frame
    EXPECT_EQ(r->got.back(), "adult:echoed@2");

    EXPECT_EQ(NativeBridge::DeliverMessage("Kvs", "GetLoginState", "false"), 1);
    EXPECT_EQ(r->got.back(), "login:false");
    // One message names an unknown object and the other an unknown method; each logs one line,
    // which makes the 2 below.
    NativeBridge::PostMessage("Nobody", "GetLoginState", "true");
    NativeBridge::PostMessage("Kvs", "NoSuchMethod", "x");
    Step();
    EXPECT_EQ(log.CountContaining("native message not delivered"), 2);
    o->SetActive(false);  // like the native layer's messages, only active objects receive them
    EXPECT_EQ(NativeBridge::DeliverMessage("Kvs", "GetLoginState", "true"), 0);
}
