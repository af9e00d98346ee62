/*
 * Turns a Value into text: TypeName describes its type and ToString its content. Both switch on
 * the kind, which is the index of the variant's current alternative. Kind and the variant's type
 * list must therefore keep the same order, or Get would return null for the case chosen.
 */
#include "engine/reflect/Value.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/core/Object.h"

namespace eng {

std::string Value::TypeName() const {
    switch (GetKind()) {
    case Kind::None: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return enumType ? enumType->Name() : "int";
    case Kind::Float: return "float";
    case Kind::String: return "string";
    case Kind::Vector2: return "Vector2";
    case Kind::Vector3: return "Vector3";
    case Kind::Vector4: return "Vector4";
    case Kind::Color: return "Color";
    case Kind::Object: {
        // A reference that yields no object reads as null, like None.
        Object* o = GetObject();
        return o ? o->Type().Name() : "null";
    }
    }
    return "?";
}

std::string Value::ToString() const {
    switch (GetKind()) {
    case Kind::None: return "null";
    case Kind::Bool: return *Get<bool>() ? "True" : "False";
    // An enumeration value prints as its number here, not as a member name.
    case Kind::Int: return std::to_string(*Get<int>());
    case Kind::Float: {
        // std::to_string writes six decimals: 1.5f becomes 1.500000.
        std::string s = std::to_string(*Get<float>());
        return s;
    }
    case Kind::String: return *Get<std::string>();
    case Kind::Vector2: { auto v = *Get<Vector2>(); return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
    case Kind::Vector3: { auto v = *Get<Vector3>(); return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")"; }
    case Kind::Vector4: { auto v = *Get<Vector4>(); return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ", " + std::to_string(v.w) + ")"; }
    case Kind::Color: return Get<Color>()->ToString();
    case Kind::Object: { Object* o = GetObject(); return o ? o->DescribeForLog() : "null"; }
    }
    return {};
}

} // namespace eng
