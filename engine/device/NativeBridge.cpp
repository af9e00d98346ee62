/*
 * Routes calls from the game to the current world's bridge, and messages from the native side back
 * to scene objects. Posted messages wait in a mutex-guarded, process-wide queue until the world's
 * system drains it in its async-completion step. Calls and delivery take no lock of their own and
 * belong on the main thread; posting is the part open to other threads.
 */
#include "engine/device/NativeBridge.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <deque>
#include <mutex>

namespace eng {
namespace {

struct PostedMessage {
    std::string object, method, message;
};

// Native callbacks may arrive on any thread, before or between worlds.
struct MessageQueue {
    std::mutex mutex;
    std::deque<PostedMessage> messages;
};

// Outside any world, so a message posted before one exists is kept until a later delivery.
MessageQueue& Queue() {
    static MessageQueue q;
    return q;
}

// Holds the world's bridge and hands posted messages to the game each frame.
class NativeBridgeSystem : public WorldSystem {
public:
    // Never null: it starts as a desktop bridge and Install replaces nullptr with another, which
    // is why Current dereferences it unchecked.
    std::unique_ptr<NativeBridge> bridge = std::make_unique<DesktopNativeBridge>();
    void OnAsyncCompletions() override { NativeBridge::DeliverPostedMessages(); }
};

// "MainActivity" and "ExitGame" give "MainActivity.ExitGame"; an empty class gives the bare
// method, without a leading dot.
std::string CallName(std::string_view className, std::string_view method) {
    return className.empty() ? std::string(method) : std::string(className) + "." + std::string(method);
}

} // namespace

NativeBridge& NativeBridge::Current() {
    if (World* w = World::Current())
        if (auto* s = w->GetSystem<NativeBridgeSystem>()) return *s->bridge;
    // Used when there is no world or the world lacks the bridge system.
    static DesktopNativeBridge fallback;
    return fallback;
}

void NativeBridge::Install(std::unique_ptr<NativeBridge> bridge) {
    World* w = World::Current();
    auto* s = w ? w->GetSystem<NativeBridgeSystem>() : nullptr;
    if (!s) return;
    // The assignment destroys the previous bridge, so a reference obtained from Current must not
    // be kept across Install.
    s->bridge = bridge ? std::move(bridge) : std::make_unique<DesktopNativeBridge>();
}

void NativeBridge::PostMessage(std::string objectName, std::string method, std::string message) {
    MessageQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    q.messages.push_back({std::move(objectName), std::move(method), std::move(message)});
}

int NativeBridge::DeliverMessage(std::string_view objectName, std::string_view method, std::string_view message) {
    SceneObject* o = SceneObject::Find(objectName);
    // A missing object and an object without a receiver both come to 0, so one warning covers the
    // two.
    int received = o ? o->SendMessage(method, {Value(std::string(message))}) : 0;
    if (received == 0)
        Log::Warning("native message not delivered: no active object \"" + std::string(objectName) +
                     "\" with a method " + std::string(method) + "(string)");
    return received;
}

void NativeBridge::DeliverPostedMessages() {
    std::deque<PostedMessage> batch;
    {
        MessageQueue& q = Queue();
        std::lock_guard lock(q.mutex);
        // Takes the whole queue and releases the lock before delivering. The mutex is not
        // recursive, so a receiver that posts a message would otherwise lock it twice.
        batch.swap(q.messages);
    }
    // a message posted by a receiver waits for the next frame
    for (const PostedMessage& m : batch) DeliverMessage(m.object, m.method, m.message);
}

std::optional<std::string> DesktopNativeBridge::Call(std::string_view className, std::string_view method,
                                                     const std::vector<std::string>&) {
    // Tested by method name alone, whatever the class. The reply is empty here as well as for an
    // unknown call, so callers cannot tell the two apart by it.
    if (method == "ExitGame") {
        Log::Info("native call " + CallName(className, method) + ": quitting");
        Application::Quit();
        return std::nullopt;
    }
    Log::Warning("native call not available on this platform: " + CallName(className, method));
    return std::nullopt;
}

std::optional<std::string> RecordingNativeBridge::Call(std::string_view className, std::string_view method,
                                                       const std::vector<std::string>& args) {
    // Recorded before the reply lookup, so calls without a prepared reply are listed too. The
    // views are copied into strings because the record outlives the call.
    calls.push_back({std::string(className), std::string(method), args});
    auto it = replies.find(std::string(method));
    if (it == replies.end()) return std::nullopt;
    return it->second;
}

namespace {
// The initialiser runs for its side effect: it registers the factory that makes a world's bridge
// system, with no explicit setup call.
[[maybe_unused]] const bool registered = [] {
    World::RegisterSystem(SystemOrder::NativeBridge, [](World&) { return std::make_unique<NativeBridgeSystem>(); });
    return true;
}();
} // namespace

} // namespace eng
