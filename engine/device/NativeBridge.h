#pragma once
// The bridge to the phone's native layer. The game calls methods of named native
// classes with string arguments; the native side answers by messages that reach
// a named scene object's registered method (SceneObject::SendMessage with the
// message text as the one argument).
//
// Each world starts with the desktop bridge, which knows a fixed set of calls
// ("ExitGame" quits through Application::Quit) and logs a warning for any other.
// No call ever runs a command or loads code. Tests install a RecordingNativeBridge.
//
//   eng::NativeBridge::Current().Call("MainActivity", "ExitGame");
//   eng::NativeBridge::PostMessage("KvsCore", "GetIsAdultFromKvs", "true");  // from the native side

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // Calls method of the native class className with args. The reply, or nothing
    // for a method without a result or one the platform does not have. Main thread.
    virtual std::optional<std::string> Call(std::string_view className, std::string_view method,
                                            const std::vector<std::string>& args = {}) = 0;

    // The current world's bridge; without a world, a process-wide desktop bridge.
    static NativeBridge& Current();
    // Replaces the current world's bridge (a platform layer, tests); nullptr puts the
    // desktop bridge back. Ignored without a world.
    static void Install(std::unique_ptr<NativeBridge> bridge);

    // A message from the native side: calls method(message) on the behaviours of the
    // active scene object named objectName. Any thread; delivered on the main thread
    // in the async-completion phase of the next frame, in posting order.
    static void PostMessage(std::string objectName, std::string method, std::string message);
    // The same at once, on the main thread. Returns how many behaviours received it;
    // none (no such object or method) logs a warning.
    static int DeliverMessage(std::string_view objectName, std::string_view method, std::string_view message);
    // Delivers every posted message now (the world does it each frame).
    static void DeliverPostedMessages();
};

// The desktop's fixed calls: "ExitGame" (any class) quits; every other call logs
// "native call not available on this platform: CLASS.METHOD" and returns nothing.
class DesktopNativeBridge : public NativeBridge {
public:
    std::optional<std::string> Call(std::string_view className, std::string_view method,
                                    const std::vector<std::string>& args = {}) override;
};

// Test double: records every call and answers from a table by method name.
class RecordingNativeBridge : public NativeBridge {
public:
    struct CallRecord {
        std::string className;
        std::string method;
        std::vector<std::string> args;
        bool operator==(const CallRecord&) const = default;
    };
    std::vector<CallRecord> calls;
    std::unordered_map<std::string, std::string> replies;  // method -> reply; others reply nothing

    std::optional<std::string> Call(std::string_view className, std::string_view method,
                                    const std::vector<std::string>& args = {}) override;
};

} // namespace eng
