#pragma once
// A small JSON document type for the engine's own files (scenes, templates,
// settings, prefs). Objects keep their members in file order. Parsing and
// writing live in the .cpp so that game headers never see a JSON library.

#include "engine/core/Result.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Float, String, Array, Object };
    using Members = std::vector<std::pair<std::string, Json>>;
    using Items = std::vector<Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : v(b) {}
    Json(int i) : v((int64_t)i) {}
    Json(unsigned i) : v((int64_t)i) {}
    Json(int64_t i) : v(i) {}
    Json(uint64_t i) : v((int64_t)i) {}
    Json(float f) : v((double)f) {}
    Json(double d) : v(d) {}
    Json(const char* s) : v(std::string(s)) {}
    Json(std::string s) : v(std::move(s)) {}
    Json(std::string_view s) : v(std::string(s)) {}
    static Json MakeArray() { Json j; j.v = Items{}; return j; }
    static Json MakeObject() { Json j; j.v = Members{}; return j; }

    Kind GetKind() const { return (Kind)v.index(); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsFloat() const { return GetKind() == Kind::Float; }
    bool IsNumber() const { return IsInt() || IsFloat(); }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Readers with a fallback for a value of another kind; numbers convert.
    bool AsBool(bool fallback = false) const;
    int64_t AsInt(int64_t fallback = 0) const;  // fallback too for NaN and values past int64
    // Whole numbers (a fraction is cut off) within [lo, hi]: false, with out untouched, for
    // another kind, NaN or a value out of range. Every narrowing of a parsed number goes here.
    bool GetInt(int64_t& out, int64_t lo = INT64_MIN, int64_t hi = INT64_MAX) const;
    template <class T>
    bool GetIntOf(T& out) const {
        int64_t v = 0;
        if (!GetInt(v, (int64_t)std::numeric_limits<T>::min(),
                    std::numeric_limits<T>::max() > (uint64_t)INT64_MAX ? INT64_MAX : (int64_t)std::numeric_limits<T>::max()))
            return false;
        out = (T)v;
        return true;
    }
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return (float)AsDouble(fallback); }
    const std::string& AsString() const;  // "" for a non-string
    std::string AsString(const std::string& fallback) const { return IsString() ? AsString() : fallback; }

    // Arrays. Size() is 0 for a non-array, non-object.
    size_t Size() const;
    const Json& operator[](size_t i) const;  // null when out of range
    const Json& operator[](int i) const { return (*this)[(size_t)(i < 0 ? Size() : (size_t)i)]; }
    const Items& GetItems() const;           // empty for a non-array
    Items& GetItems();                       // turns the value into an array
    void Push(Json j);

    // Objects.
    const Json* Find(std::string_view key) const;  // nullptr when missing
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;  // null when missing
    const Json& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Json& Set(std::string_view key, Json value);         // turns the value into an object
    bool Erase(std::string_view key);
    const Members& GetMembers() const;  // empty for a non-object
    Members& GetMembers();

    bool operator==(const Json& o) const = default;

    // Parses UTF-8 text; the error names line and column.
    static Result<Json> Parse(std::string_view text);
    // indent < 0 writes one line; floats keep a fraction ("1.0"), so their kind survives.
    // Strings are always valid JSON: bytes that are not UTF-8 are written as U+FFFD.
    std::string Dump(int indent = -1) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> v;
};

} // namespace eng
