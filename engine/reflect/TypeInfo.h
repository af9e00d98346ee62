#pragma once
// Runtime type descriptions: one TypeInfo per C++ type, registered by name with
// its base, its factory, its fields and its methods callable by name, and one
// EnumInfo per enumeration with its name <-> value table. The registry serves
// scene loading, templates, cloning, callback lists and messages by name.
// Only registered methods are callable by name.

#include "engine/reflect/Json.h"
#include "engine/reflect/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class LoadContext;
class SaveContext;
class Object;

// One field (or property) of a registered type. The void* handed to the
// accessors is the Object* of an object type, or the record's own address.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(void*, const Json&, LoadContext&)> load;
    std::function<Json(const void*, SaveContext&)> save;
    std::function<Value(const void*)> get;         // None when not a plain value
    std::function<bool(void*, const Value&)> set;  // false when the value does not fit
    bool isProperty = false;                       // read through a getter, not stored
};

struct ParamInfo {
    std::string typeName;
    bool byRef = false;  // written back after the call
};

struct InvokeResult {
    bool ok = true;
    std::string error;  // why the arguments were refused
    Value returned;
};

// One method callable by name. Overloads are separate entries with the same name.
struct MethodInfo {
    std::string name;
    std::vector<ParamInfo> params;
    std::string returnType;  // "void" for none
    bool returnsVoid = true;
    std::function<InvokeResult(Object*, std::vector<Value>&)> invoke;
};

class TypeInfo {
public:
    explicit TypeInfo(std::type_index cpp);

    const std::string& Name() const { return name; }
    // The name after its last "." or "::" (the whole name when it has none after its first char).
    std::string ShortName() const;
    bool IsRegistered() const { return registered; }
    const TypeInfo* Base() const { return base; }
    std::type_index CppType() const { return cpp; }
    bool IsObjectType() const { return isObject; }

    // True when this is other or derives from it.
    bool IsA(const TypeInfo& other) const;

    bool CanCreate() const { return (bool)factory; }
    std::unique_ptr<Object> Create() const;  // nullptr for abstract or record types

    const std::vector<FieldInfo>& OwnFields() const { return fields; }
    // Own class first, then up the base chain.
    const FieldInfo* FindField(std::string_view n) const;
    // Every field, base classes first, in registration order.
    std::vector<const FieldInfo*> AllFields() const;

    const std::vector<MethodInfo>& OwnMethods() const { return methods; }
    // Methods of that name declared on this very class.
    std::vector<const MethodInfo*> OwnMethodsNamed(std::string_view n) const;
    // The first class up the base chain that declares the name, then its overload
    // taking argCount arguments (or any when argCount < 0).
    const MethodInfo* FindMethod(std::string_view n, int argCount = -1) const;

    // Default value of a field as written by a fresh instance; null when unknown.
    Json DefaultOf(std::string_view field) const;

    // Record types: load and save through their fields.
    std::function<std::shared_ptr<void>()> makeRecord;

    static const TypeInfo& ForUnregistered(const std::type_info& t);

    // Filled by Reg<T>.
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Object>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool registered = false;
    bool isObject = false;

private:
    std::type_index cpp;
    mutable std::unique_ptr<Json> defaults;
};

struct EnumEntry {
    std::string name;
    int64_t value;
};

class EnumInfo {
public:
    std::string name;
    std::vector<EnumEntry> entries;  // in declaration order

    // The first member with that value; nullptr when none.
    const std::string* NameOf(int64_t value) const;
    bool ValueOf(std::string_view member, int64_t& out) const;
    // Member name, or the decimal value when no member has it.
    std::string ToString(int64_t value) const;

    std::unordered_map<int64_t, size_t> byValue;
    std::unordered_map<std::string, size_t> byName;
};

class Registry {
public:
    static Registry& Instance();

    // The description of a C++ type, created empty on first use.
    TypeInfo& Get(std::type_index t);
    const TypeInfo* FindType(std::string_view name) const;
    void Publish(TypeInfo& t, std::string name);
    std::vector<const TypeInfo*> AllTypes() const;

    EnumInfo& GetEnum(std::type_index t);
    const EnumInfo* FindEnum(std::string_view name) const;
    void PublishEnum(EnumInfo& e);

private:
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byCpp;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enumsByCpp;
    std::unordered_map<std::string, EnumInfo*> enumsByName;
};

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo& t = Registry::Instance().Get(std::type_index(typeid(T)));
    return t;
}

template <class E>
EnumInfo& EnumOf() {
    static EnumInfo& e = Registry::Instance().GetEnum(std::type_index(typeid(E)));
    return e;
}

// Readable name of a C++ type (demangled, without the "eng::" namespace).
std::string DemangledName(const std::type_info& t);

} // namespace eng
