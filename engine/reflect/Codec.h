#pragma once
// How field values travel between C++ members, scene JSON and Values.
// Codec<T> loads and saves a member from and to JSON; ValueTraits<T> converts it
// to and from a Value for calls and field access by name. Both are templates that
// other headers specialise for their own types (references, assets, callback lists).

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

// State of one load: where we are (for messages) and references waiting for
// their targets, which are resolved after every object of the file exists.
class LoadContext {
public:
    using Assign = std::function<void(Object*)>;

    std::string file;
    std::string object;  // the object's path in the file's tree ("Canvas/Panel/Label")
    std::string field;

    // For "file:line:column" in messages: the document being loaded, the value
    // being loaded inside it, and its text, read only when a message needs it.
    // Without them messages name file, object and field only.
    const Json* root = nullptr;
    const Json* node = nullptr;
    std::string rootKey;  // root is this member of the document ("object" of a template)
    std::function<std::string()> sourceText;

    std::string Where() const;
    void Error(const std::string& message) const;
    void Warning(const std::string& message) const;

    // j is null, {"ref": localId} or {"ext": [slot, generation]} (live objects, clones).
    void DeferRef(const Json& j, Assign assign);
    // Runs every deferred assignment; unknown ids log and assign nullptr.
    void ResolveRefs();

    std::function<Object*(int64_t localId)> resolveLocal;

private:
    struct Pending {
        int64_t local = 0;
        uint32_t slot = 0, generation = 0;
        bool external = false;
        std::string where;
        Assign assign;
    };
    std::vector<Pending> pending;
};

class SaveContext {
public:
    // Writes a reference: a local id inside what is being saved, else external.
    std::function<Json(const Object*)> writeRef;
    Json WriteRef(const Object* o) const;
};

// ---- JSON codecs -------------------------------------------------------------

template <class T, class Enable = void>
struct Codec {
    // Record types: through the fields of their registration.
    static void Load(const Json& j, T& out, LoadContext& ctx);
    static Json Save(const T& v, SaveContext& ctx);
};

template <>
struct Codec<bool> {
    static void Load(const Json& j, bool& out, LoadContext& ctx);
    static Json Save(const bool& v, SaveContext&) { return Json(v); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Load(const Json& j, T& out, LoadContext& ctx) {
        if (j.IsNumber()) {
            // out of range (or NaN) keeps the default: a cast would be undefined
            if (!j.GetIntOf(out)) ctx.Error(j.Dump() + " is out of range for this whole number");
        } else if (j.IsBool()) out = j.AsBool() ? 1 : 0;
        else if (!j.IsNull()) ctx.Error("expected a whole number");
    }
    static Json Save(const T& v, SaveContext&) { return Json((int64_t)v); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Load(const Json& j, T& out, LoadContext& ctx) {
        if (j.IsNumber()) out = (T)j.AsDouble();
        else if (!j.IsNull()) ctx.Error("expected a number");
    }
    static Json Save(const T& v, SaveContext&) { return Json((double)v); }
};

template <>
struct Codec<std::string> {
    static void Load(const Json& j, std::string& out, LoadContext& ctx);
    static Json Save(const std::string& v, SaveContext&) { return Json(v); }
};

template <> struct Codec<Vector2> { static void Load(const Json&, Vector2&, LoadContext&); static Json Save(const Vector2&, SaveContext&); };
template <> struct Codec<Vector3> { static void Load(const Json&, Vector3&, LoadContext&); static Json Save(const Vector3&, SaveContext&); };
template <> struct Codec<Vector4> { static void Load(const Json&, Vector4&, LoadContext&); static Json Save(const Vector4&, SaveContext&); };
template <> struct Codec<Vector2Int> { static void Load(const Json&, Vector2Int&, LoadContext&); static Json Save(const Vector2Int&, SaveContext&); };
// Quaternions are written as Euler angles [x, y, z]; [x, y, z, w] is read too.
template <> struct Codec<Quaternion> { static void Load(const Json&, Quaternion&, LoadContext&); static Json Save(const Quaternion&, SaveContext&); };
// Colours: [r, g, b, a] in 0..1 or "#RRGGBB" / "#RRGGBBAA".
template <> struct Codec<Color> { static void Load(const Json&, Color&, LoadContext&); static Json Save(const Color&, SaveContext&); };
template <> struct Codec<Rect> { static void Load(const Json&, Rect&, LoadContext&); static Json Save(const Rect&, SaveContext&); };

// Enumerations by member name; numbers are accepted.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(const Json& j, E& out, LoadContext& ctx) {
        if (j.IsNumber()) {
            std::underlying_type_t<E> v{};
            if (j.GetIntOf(v)) out = (E)v;
            else ctx.Error(j.Dump() + " is out of range for " + EnumOf<E>().name);
            return;
        }
        if (j.IsString()) {
            int64_t v;
            if (EnumOf<E>().ValueOf(j.AsString(), v)) out = (E)v;
            else ctx.Error("unknown member \"" + j.AsString() + "\" of " + EnumOf<E>().name);
            return;
        }
        if (!j.IsNull()) ctx.Error("expected a member name of " + EnumOf<E>().name);
    }
    static Json Save(const E& v, SaveContext&) {
        const std::string* n = EnumOf<E>().NameOf((int64_t)v);
        return n ? Json(*n) : Json((int64_t)v);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Load(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (j.IsNull()) return;
        if (!j.IsArray()) { ctx.Error("expected a list"); return; }
        out.clear();
        out.resize(j.Size());  // sized first so that deferred references keep stable addresses
        for (size_t i = 0; i < j.Size(); ++i) Codec<T>::Load(j[i], out[i], ctx);
    }
    static Json Save(const std::vector<T>& v, SaveContext& ctx) {
        Json a = Json::MakeArray();
        for (const T& x : v) a.Push(Codec<T>::Save(x, ctx));
        return a;
    }
};

template <>
struct Codec<std::vector<bool>> {
    static void Load(const Json& j, std::vector<bool>& out, LoadContext& ctx);
    static Json Save(const std::vector<bool>& v, SaveContext& ctx);
};

template <class T, class E>
void Codec<T, E>::Load(const Json& j, T& out, LoadContext& ctx) {
    if (j.IsNull()) return;
    const TypeInfo& t = TypeOf<T>();
    if (!t.IsRegistered() || t.IsObjectType()) {
        ctx.Error("no loader for a field of type " + t.ShortName());
        return;
    }
    if (!j.IsObject()) { ctx.Error("expected an object for " + t.ShortName()); return; }
    for (const FieldInfo* f : t.AllFields()) {
        const Json* fj = j.Find(f->name);
        if (fj && f->load) f->load(&out, *fj, ctx);
    }
}

template <class T, class E>
Json Codec<T, E>::Save(const T& v, SaveContext& ctx) {
    Json o = Json::MakeObject();
    for (const FieldInfo* f : TypeOf<T>().AllFields())
        if (f->save && f->load) o.Set(f->name, f->save(&v, ctx));
    return o;
}

// References to objects and components of the same file (or, in clones, to
// live objects outside the copied tree). A reference to an object where a
// component is wanted takes that object's first component of the type, and the
// other way round.
namespace detail {
Object* ReferenceFallback(Object* o, bool (*accept)(Object*));
template <class T>
T* RefTarget(Object* o) {
    if (!o) return nullptr;
    if (T* t = dynamic_cast<T*>(o)) return t;
    return dynamic_cast<T*>(ReferenceFallback(o, [](Object* x) { return dynamic_cast<T*>(x) != nullptr; }));
}
// Assets by key (a path under the content root), through the resource loaders.
std::shared_ptr<const void> LoadAssetByKey(std::type_index type, const std::string& key, LoadContext& ctx);
std::string AssetKeyOf(const void* asset);
} // namespace detail

template <class T>
struct Codec<Ref<T>> {
    static void Load(const Json& j, Ref<T>& out, LoadContext& ctx) {
        Ref<T>* slot = &out;
        ctx.DeferRef(j, [slot](Object* o) {
            T* t = detail::RefTarget<T>(o);
            if constexpr (std::is_base_of_v<Object, T>) *slot = t;
        });
    }
    static Json Save(const Ref<T>& v, SaveContext& ctx) { return ctx.WriteRef(v.Get()); }
};

template <class T>
struct Codec<std::shared_ptr<const T>> {
    static void Load(const Json& j, std::shared_ptr<const T>& out, LoadContext& ctx) {
        if (j.IsNull() || (j.IsString() && j.AsString().empty())) { out = nullptr; return; }
        if (!j.IsString()) { ctx.Error("expected an asset key"); return; }
        out = std::static_pointer_cast<const T>(detail::LoadAssetByKey(std::type_index(typeid(T)), j.AsString(), ctx));
    }
    static Json Save(const std::shared_ptr<const T>& v, SaveContext&) {
        if (!v) return Json();
        return Json(detail::AssetKeyOf(v.get()));
    }
};

// ---- Value conversions ---------------------------------------------------------

// Primary template: not a plain value.
template <class T, class Enable = void>
struct ValueTraits {
    static constexpr bool convertible = false;
    static std::string Name() { return DemangledName(typeid(T)); }
    static Value To(const T&) { return {}; }
    static bool From(const Value&, T&) { return false; }
};

template <> struct ValueTraits<bool> {
    static constexpr bool convertible = true;
    static std::string Name() { return "bool"; }
    static Value To(const bool& v) { return Value(v); }
    static bool From(const Value& v, bool& out);
};
template <> struct ValueTraits<int> {
    static constexpr bool convertible = true;
    static std::string Name() { return "int"; }
    static Value To(const int& v) { return Value(v); }
    static bool From(const Value& v, int& out);
};
template <> struct ValueTraits<float> {
    static constexpr bool convertible = true;
    static std::string Name() { return "float"; }
    static Value To(const float& v) { return Value(v); }
    static bool From(const Value& v, float& out);
};
template <> struct ValueTraits<double> {
    static constexpr bool convertible = true;
    static std::string Name() { return "double"; }
    static Value To(const double& v) { return Value(v); }
    static bool From(const Value& v, double& out) {
        float f;
        if (!ValueTraits<float>::From(v, f)) return false;
        out = f;
        return true;
    }
};
template <> struct ValueTraits<std::string> {
    static constexpr bool convertible = true;
    static std::string Name() { return "string"; }
    static Value To(const std::string& v) { return Value(v); }
    static bool From(const Value& v, std::string& out);
};
template <class T>
struct PlainValueTraits {
    static constexpr bool convertible = true;
    static Value To(const T& v) { return Value(v); }
    static bool From(const Value& v, T& out) {
        const T* p = v.Get<T>();
        if (!p) return false;
        out = *p;
        return true;
    }
};
template <> struct ValueTraits<Vector2> : PlainValueTraits<Vector2> { static std::string Name() { return "Vector2"; } };
template <> struct ValueTraits<Vector3> : PlainValueTraits<Vector3> { static std::string Name() { return "Vector3"; } };
template <> struct ValueTraits<Vector4> : PlainValueTraits<Vector4> { static std::string Name() { return "Vector4"; } };
template <> struct ValueTraits<Color> : PlainValueTraits<Color> { static std::string Name() { return "Color"; } };

template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool convertible = true;
    static std::string Name() { return EnumOf<E>().name.empty() ? DemangledName(typeid(E)) : EnumOf<E>().name; }
    static Value To(const E& v) { return Value::Enum((int)v, nullptr); }
    static bool From(const Value& v, E& out) {
        if (const int* i = v.Get<int>()) { out = (E)*i; return true; }
        if (const std::string* s = v.Get<std::string>()) {
            int64_t x;
            if (EnumOf<E>().ValueOf(*s, x)) { out = (E)x; return true; }
        }
        return false;
    }
};

// Pointers to objects travel as object Values; the target must be of the right type.
template <class T>
struct ValueTraits<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr bool convertible = true;
    static std::string Name() { return TypeOf<T>().IsRegistered() ? TypeOf<T>().Name() : DemangledName(typeid(T)); }
    static Value To(T* const& v) { return Value(static_cast<Object*>(v)); }
    static bool From(const Value& v, T*& out) {
        if (v.IsNone()) { out = nullptr; return true; }
        if (v.GetKind() != Value::Kind::Object) return false;
        Object* o = v.GetObject();
        if (!o) { out = nullptr; return true; }
        out = dynamic_cast<T*>(o);
        return out != nullptr;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr bool convertible = true;
    static std::string Name() { return ValueTraits<T*>::Name(); }
    static Value To(const Ref<T>& v) { return Value(static_cast<Object*>(v.Get())); }
    static bool From(const Value& v, Ref<T>& out) {
        T* p = nullptr;
        if (!ValueTraits<T*>::From(v, p)) return false;
        out = p;
        return true;
    }
};

} // namespace eng
