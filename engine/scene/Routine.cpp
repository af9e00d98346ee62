/*
 * Records in a coroutine's promise what it is waiting for, so that its runner can decide when to
 * resume it. Each co_await passes through an await_transform overload that stores the wait kind
 * plus a deadline, condition or operation. An awaited child routine is started inside the parent's
 * suspend, and the parent stays suspended only if the child really has to wait.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

void Begin(Routine::promise_type& p, WaitKind k) {
    World* w = World::Current();
    p.wait = k;
    p.frame = w ? w->TimeNow().frameCount : 0;
}

} // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h) h.destroy();
        h = o.h;
        o.h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h) h.destroy();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    Begin(*this, WaitKind::Seconds);
    World* world = World::Current();
    // The deadline is absolute: at time 10, a wait of 1.5 seconds ends at 11.5. Without a world it
    // counts from 0.
    until = (world ? world->TimeNow().time : 0) + w.seconds;
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    Begin(*this, WaitKind::Realtime);
    World* world = World::Current();
    until = (world ? world->TimeNow().unscaledTime : 0) + w.seconds;
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    Begin(*this, WaitKind::Frame);
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::nullptr_t) {
    Begin(*this, WaitKind::Frame);
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    Begin(*this, WaitKind::EndOfFrame);
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    Begin(*this, WaitKind::FixedUpdate);
    World* world = World::Current();
    // Replaces the frame number stored by Begin: for this wait kind the field counts fixed steps
    // instead.
    frame = world ? world->TimeNow().fixedStepCount : 0;
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    Begin(*this, WaitKind::Until);
    condition = std::move(w.condition);
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    Begin(*this, WaitKind::While);
    condition = std::move(w.condition);
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOp> o) {
    Begin(*this, WaitKind::Async);
    op = std::move(o);
    return {};
}

// Release empties the temporary Routine, whose destructor would otherwise destroy the child before
// it ran.
Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) { return ChildAwaiter{child.Release()}; }

bool Routine::ChildAwaiter::await_suspend(Handle parentHandle) {
    parentHandle.promise().wait = WaitKind::Child;
    parentHandle.promise().child = child;
    // Both links are in place before the child runs, so if it suspends, parent and child can
    // already be found from each other.
    child.promise().parent = parentHandle;
    child.resume();
    if (!child.done()) return true;
    // finished without waiting: the parent goes on at once
    if (child.promise().error) {
        try {
            // The child's exception is logged here and not passed on, so the parent continues
            // after its co_await as if the child had ended normally.
            std::rethrow_exception(child.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Log::Error("Routine failed");
        }
    }
    parentHandle.promise().child = nullptr;
    parentHandle.promise().wait = WaitKind::None;
    // Destroyed only now because the stored exception lives in the child's promise. Returning
    // false then resumes the parent without waiting for a frame.
    child.destroy();
    return false;
}

} // namespace eng
