#pragma once
// The value or the reason it could not be made. Fallible loaders return it.

#include <optional>
#include <string>
#include <utility>

namespace eng {

template <class T>
class [[nodiscard]] Result {
public:
    static Result Ok(T v) { Result r; r.value_.emplace(std::move(v)); return r; }
    static Result Fail(std::string why) { Result r; r.error_ = std::move(why); return r; }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& Value() { return *value_; }
    const T& Value() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T ValueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }
    // Why it failed; empty on success.
    const std::string& Error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

} // namespace eng
