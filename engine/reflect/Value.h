#pragma once
// A dynamically typed value for calls and field access by name: method
// arguments of callback lists, messages by name, fields read by name.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <variant>

namespace eng {

class TypeInfo;

class Value {
public:
    enum class Kind : uint8_t { None, Bool, Int, Float, String, Vector2, Vector3, Vector4, Color, Object };

    Value() = default;
    Value(bool b) : v(b) {}
    Value(int i) : v(i) {}
    Value(float f) : v(f) {}
    Value(double d) : v((float)d) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(Vector2 x) : v(x) {}
    Value(Vector3 x) : v(x) {}
    Value(Vector4 x) : v(x) {}
    Value(Color c) : v(c) {}
    Value(Object* o) : v(Ref<Object>(o)) {}
    Value(Ref<Object> o) : v(o) {}

    // An integer that came from an enumeration keeps its enumeration's type.
    static Value Enum(int i, const TypeInfo* enumType) { Value x(i); x.enumType = enumType; return x; }

    Kind GetKind() const { return (Kind)v.index(); }
    bool IsNone() const { return GetKind() == Kind::None; }
    const TypeInfo* EnumType() const { return enumType; }

    template <class T> const T* Get() const { return std::get_if<T>(&v); }
    Object* GetObject() const { auto* r = std::get_if<Ref<Object>>(&v); return r ? r->Get() : nullptr; }

    // Name of the value's type for messages ("int", "string", "SceneObject", ...).
    std::string TypeName() const;
    std::string ToString() const;
    bool operator==(const Value& o) const { return v == o.v; }

private:
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Vector4, Color, Ref<Object>> v;
    const TypeInfo* enumType = nullptr;
};

} // namespace eng
