#pragma once
// A comparable callback. Bound to an object's method it knows its target and
// method, so it can be unsubscribed with an equal delegate and it goes quiet once
// its target (an eng::Object) is destroyed. A lambda is equal only to copies of
// itself, or to delegates made with the same key.

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace eng {

template <class Sig>
class Delegate;

template <class... A>
class Delegate<void(A...)> {
public:
    using Fn = std::function<void(A...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A closure; key (any address) makes separately built delegates compare equal.
    Delegate(Fn fn, const void* key = nullptr) : fn_(std::move(fn)), key_(key) {
        if (!key_ && fn_) ownKey_ = std::make_shared<char>(0), key_ = ownKey_.get();
    }
    template <class F, class = std::enable_if_t<std::is_invocable_v<F, A...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
                                              !std::is_same_v<std::decay_t<F>, Fn> && !std::is_pointer_v<std::decay_t<F>>>>
    Delegate(F f) : Delegate(Fn(std::move(f))) {}

    // A free function.
    Delegate(void (*f)(A...)) : fn_(f), key_(reinterpret_cast<const void*>(f)) {}

    // A method of an object; methodName is what callback lists show and compare.
    template <class C, class M>
    Delegate(C* obj, M method, std::string methodName = {}) : name_(std::move(methodName)) {
        static_assert(std::is_member_function_pointer_v<M>);
        fn_ = [obj, method](A... a) { (obj->*method)(a...); };
        key_ = obj;
        static_assert(sizeof(M) <= sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, C>) target_ = static_cast<Object*>(obj);
        bound_ = std::is_base_of_v<Object, C>;
    }

    // Calls the function unless its bound target is gone.
    void operator()(A... a) const {
        if (!IsAlive()) return;
        fn_(a...);
    }
    // True when there is something to call: a function, and a live target when bound.
    bool IsAlive() const { return fn_ && (!bound_ || target_.Get() != nullptr); }
    explicit operator bool() const { return (bool)fn_; }

    Object* Target() const { return target_.Get(); }
    bool IsBoundToObject() const { return bound_; }
    const std::string& MethodName() const { return name_; }

    bool operator==(const Delegate& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        return key_ == o.key_ && method_ == o.method_;
    }

private:
    Fn fn_;
    const void* key_ = nullptr;
    std::shared_ptr<char> ownKey_;
    std::array<char, 16> method_{};
    Ref<Object> target_;
    bool bound_ = false;
    std::string name_;
};

using Action = Delegate<void()>;

// Binds a method of `this` with its name, e.g. ENG_BIND(OnLanguageChanged).
#define ENG_BIND(method) ::eng::Delegate<void()>(this, &std::remove_pointer_t<decltype(this)>::method, #method)
#define ENG_BIND_ARGS(Sig, method) ::eng::Delegate<Sig>(this, &std::remove_pointer_t<decltype(this)>::method, #method)

} // namespace eng
