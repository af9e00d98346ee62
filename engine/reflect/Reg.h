/*
 * Turns member pointers into type-erased accessors kept in a class's TypeInfo, so code that knows
 * a type only at run time can load, save and call it. ENG_REGISTER runs a block during static
 * initialization, where Reg<T> fetches the registry's shared TypeInfo, sets base and factory and
 * publishes the name; the chained calls then append members. A later call by name goes through the
 * stored invoke, which checks count and target, converts the arguments and writes reference
 * parameters back.
 */
#pragma once
// Registration of types, fields, properties, methods and enumerations.
// Each class's .cpp ends with its registration:
//
//   ENG_REGISTER(TriggerObject) {
//       eng::Reg<TriggerObject, BaseObject>("TriggerObject")
//           .Field("turnOnDelay", &TriggerObject::turnOnDelay)
//           .Method("TurnOn", &TriggerObject::TurnOn);
//   }
//
// Fields load from scene JSON through Codec<M> and are read and written by name
// through ValueTraits<M>; methods take 0..n arguments of Value-convertible types.

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"

#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace eng {

namespace detail {

// For object types the void* came from an Object*, so it returns to Object* before the downcast,
// letting the compiler adjust the address if Object is not at the start of T. The cast is
// unchecked: p must really point to a T.
template <class T>
T* SelfAs(void* p) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(static_cast<Object*>(p));
    else return static_cast<T*>(p);
}
template <class T>
const T* SelfAs(const void* p) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const T*>(static_cast<const Object*>(p));
    else return static_cast<const T*>(p);
}

// True for int&, false for int, const int& and int&&: only a non-const lvalue reference hands a
// result back.
template <class A>
constexpr bool kByRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

std::string CannotConvert(const Value& v, const std::string& to);

// Unpacks args into a tuple of plain values and calls fn on them. For a method taking (int& n,
// float f), args[0] is rewritten after the call and args[1] is left alone. Decayed parameter types
// must be default constructible, as the tuple exists before the conversions.
template <class R, class C, class F, class... A, size_t... I>
InvokeResult CallWith(C* target, F fn, std::vector<Value>& args, std::index_sequence<I...>) {
    std::tuple<std::decay_t<A>...> vals;
    InvokeResult res;
    bool ok = true;
    (
        [&] {
            // The comma fold runs left to right, so after a failure the later arguments are
            // skipped and the error describes the first bad one.
            if (!ok) return;
            using D = std::decay_t<A>;
            if (!ValueTraits<D>::From(args[I], std::get<I>(vals))) {
                ok = false;
                res.ok = false;
                res.error = CannotConvert(args[I], ValueTraits<D>::Name());
            }
        }(),
        ...);
    if (!ok) return res;
    if constexpr (std::is_void_v<R>) {
        (target->*fn)(std::get<I>(vals)...);
    } else {
        R r = (target->*fn)(std::get<I>(vals)...);
        // A result that Value cannot hold is dropped without an error, and returned stays None.
        if constexpr (ValueTraits<std::decay_t<R>>::convertible) res.returned = ValueTraits<std::decay_t<R>>::To(r);
    }
    ((kByRef<A> ? (void)(args[I] = ValueTraits<std::decay_t<A>>::To(std::get<I>(vals))) : (void)0), ...);
    return res;
}

template <class C, class R, class F, class... A>
MethodInfo MakeMethod(std::string name, F fn) {
    static_assert((ValueTraits<std::decay_t<A>>::convertible && ...),
                  "methods callable by name take plain values, scene objects or components");
    MethodInfo m;
    m.name = std::move(name);
    m.params = {ParamInfo{ValueTraits<std::decay_t<A>>::Name(), kByRef<A>}...};
    m.returnsVoid = std::is_void_v<R>;
    if constexpr (std::is_void_v<R>) m.returnType = "void";
    else m.returnType = ValueTraits<std::decay_t<R>>::Name();
    m.invoke = [fn](Object* self, std::vector<Value>& args) -> InvokeResult {
        // The count must match exactly, as C++ default arguments do not apply through a member
        // pointer, and CallWith indexes args without a bounds check.
        if (args.size() != sizeof...(A)) return {false, "Parameter count mismatch.", {}};
        // C is the class named in the member pointer, which may be a base of the registered type.
        // A null self gives a null target and the same error.
        C* target = dynamic_cast<C*>(self);
        if (!target) return {false, "Object does not match target type.", {}};
        return CallWith<R, C, F, A...>(target, fn, args, std::index_sequence_for<A...>{});
    };
    return m;
}

} // namespace detail

// The builder holds just a reference to the registry's TypeInfo, so a temporary Reg may end with
// its statement. Field, Property and Method append, so register a type once.
template <class T, class Base = void>
class Reg {
public:
    explicit Reg(std::string name) : type(TypeOf<T>()) {
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
            // TypeOf creates an empty entry when Base is not registered yet, and Base's own
            // registration later fills that same entry, so their order does not matter.
            type.base = &TypeOf<Base>();
        }
        type.isObject = std::is_base_of_v<Object, T>;
        if constexpr (std::is_base_of_v<Object, T>) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                TypeInfo* self = &type;
                type.factory = [self]() -> std::unique_ptr<Object> {
                    auto o = std::make_unique<T>();
                    o->SetType(self);
                    return o;
                };
            }
        } else if constexpr (std::is_default_constructible_v<T>) {
            type.makeRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
        Registry::Instance().Publish(type, std::move(name));
    }

    // A stored member. C is T or a base of T.
    template <class M, class C>
    Reg& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = ValueTraits<M>::Name();
        f.load = [member](void* p, const Json& j, LoadContext& ctx) { Codec<M>::Load(j, detail::SelfAs<T>(p)->*member, ctx); };
        f.save = [member](const void* p, SaveContext& ctx) { return Codec<M>::Save(detail::SelfAs<T>(p)->*member, ctx); };
        // Types without a Value form still load and save, but get and set stay empty, so test them
        // before calling.
        if constexpr (ValueTraits<M>::convertible) {
            f.get = [member](const void* p) { return ValueTraits<M>::To(detail::SelfAs<T>(p)->*member); };
            f.set = [member](void* p, const Value& v) { return ValueTraits<M>::From(v, detail::SelfAs<T>(p)->*member); };
        }
        type.fields.push_back(std::move(f));
        return *this;
    }

    // A value read through a getter and written through a setter (setter may be null).
    template <class R, class C, class V = R>
    Reg& Property(std::string name, R (C::*getter)() const, void (C::*setter)(V) = nullptr) {
        using M = std::decay_t<R>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = ValueTraits<M>::Name();
        f.isProperty = true;
        f.save = [getter](const void* p, SaveContext& ctx) { return Codec<M>::Save((detail::SelfAs<T>(p)->*getter)(), ctx); };
        if (setter)
            f.load = [setter](void* p, const Json& j, LoadContext& ctx) {
                // The value is built in a temporary that starts from V's default, not from the
                // property's current value, and the setter then gets it in one call.
                std::decay_t<V> tmp{};
                Codec<std::decay_t<V>>::Load(j, tmp, ctx);
                (detail::SelfAs<T>(p)->*setter)(tmp);
            };
        if constexpr (ValueTraits<M>::convertible) {
            f.get = [getter](const void* p) { return ValueTraits<M>::To((detail::SelfAs<T>(p)->*getter)()); };
            if (setter)
                f.set = [setter](void* p, const Value& v) {
                    std::decay_t<V> tmp{};
                    // A value that does not fit returns false before the setter runs, so the
                    // object keeps its state.
                    if (!ValueTraits<std::decay_t<V>>::From(v, tmp)) return false;
                    (detail::SelfAs<T>(p)->*setter)(tmp);
                    return true;
                };
        }
        type.fields.push_back(std::move(f));
        return *this;
    }

    // A method callable by name; register each overload separately.
    template <class R, class C, class... A>
    Reg& Method(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        type.methods.push_back(detail::MakeMethod<C, R, R (C::*)(A...), A...>(std::move(name), fn));
        return *this;
    }
    template <class R, class C, class... A>
    Reg& Method(std::string name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        type.methods.push_back(detail::MakeMethod<C, R, R (C::*)(A...) const, A...>(std::move(name), fn));
        return *this;
    }

    TypeInfo& Info() { return type; }

private:
    TypeInfo& type;
};

// An enumeration's name <-> value table.
template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, int64_t>> members) {
    EnumInfo& e = EnumOf<E>();
    e.name = std::move(name);
    e.entries.clear();
    for (auto& [n, v] : members) e.entries.push_back({n, v});
    Registry::Instance().PublishEnum(e);
}

// The same from any range of {name, value} pairs (e.g. a constexpr table).
template <class E, class Range>
void RegisterEnumRange(std::string name, const Range& members) {
    EnumInfo& e = EnumOf<E>();
    e.name = std::move(name);
    e.entries.clear();
    for (const auto& m : members) e.entries.push_back({std::string(m.name), (int64_t)m.value});
    Registry::Instance().PublishEnum(e);
}

} // namespace eng

// Two levels are needed because ## pastes its operands unexpanded; the outer macro expands them
// first. ENG_REGISTER(TriggerObject) yields EngRegister_TriggerObject, so Tag must be a single
// identifier without ::.
#define ENG_REGISTER_CAT2(a, b) a##b
#define ENG_REGISTER_CAT(a, b) ENG_REGISTER_CAT2(a, b)
// Runs the following block once at start-up. Tag names the registration (usually the class).
#define ENG_REGISTER(Tag)                                                             \
    static void ENG_REGISTER_CAT(EngRegister_, Tag)();                                \
    namespace {                                                                       \
    struct ENG_REGISTER_CAT(EngRegistrar_, Tag) {                                     \
        ENG_REGISTER_CAT(EngRegistrar_, Tag)() { ENG_REGISTER_CAT(EngRegister_, Tag)(); } \
    } ENG_REGISTER_CAT(engRegistrarInstance_, Tag);                                   \
    }                                                                                 \
    static void ENG_REGISTER_CAT(EngRegister_, Tag)()
