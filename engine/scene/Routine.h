#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the world once per
// frame after the per-frame steps (end-of-frame waits after rendering). Inside a
// routine:
//   co_await WaitForSeconds{1.0f};           // scaled time
//   co_await WaitForSecondsRealtime{0.5f};   // unscaled time
//   co_await NextFrame{};  (or co_await nullptr;)
//   co_await WaitForEndOfFrame{};
//   co_await WaitForFixedUpdate{};
//   co_await WaitUntil{[&] { return done; }};  co_await WaitWhile{...};
//   co_await operation;                      // a std::shared_ptr to an AsyncOp
//   co_await OtherRoutine();                 // runs the child to its end first
// Every wait resumes no earlier than the next frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace eng {

// Anything a routine can wait for: scene loads, asset loads, web requests.
class AsyncOp {
public:
    virtual ~AsyncOp() = default;
    virtual bool IsDone() const = 0;
};

struct WaitForSeconds { float seconds = 0; };
struct WaitForSecondsRealtime { float seconds = 0; };
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

enum class WaitKind : uint8_t { None, Frame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Async, Child };

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;          // scaled or real time to resume at
        int64_t frame = 0;         // frame in which the wait began
        std::function<bool()> condition;
        std::shared_ptr<AsyncOp> op;
        Handle child;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(std::nullptr_t);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitForFixedUpdate);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        WaitAwaiter await_transform(std::shared_ptr<AsyncOp> op);
        template <class T>
        WaitAwaiter await_transform(const std::shared_ptr<T>& op) { return await_transform(std::shared_ptr<AsyncOp>(op)); }
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h(o.h) { o.h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return (bool)h; }
    // Hands the coroutine to whoever runs it.
    Handle Release() { Handle x = h; h = nullptr; return x; }

private:
    explicit Routine(Handle x) : h(x) {}
    Handle h;
};

} // namespace eng
