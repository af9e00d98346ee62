/*
 * Keeps one description per C++ type and per enumeration and answers lookups on them.
 * Registry::Get creates an entry on first use and owns it; Publish makes it findable by name, so a
 * type can be referred to before it is registered. Field and method searches start at the type
 * itself and climb the base pointers, and DefaultOf saves a fresh instance to learn its values.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/reflect/Codec.h"
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace eng {

static std::string Demangle(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = (status == 0 && d) ? d : mangled;
    std::free(d);
    if (s.rfind("eng::", 0) == 0) s = s.substr(5);
    return s;
}

std::string DemangledName(const std::type_info& t) { return Demangle(t.name()); }

TypeInfo::TypeInfo(std::type_index c) : cpp(c) { name = Demangle(c.name()); }

std::string TypeInfo::ShortName() const {
    size_t cut = std::string::npos;
    // The last separator wins: in "a.b::C" cut becomes 2 and then 5, giving "C".
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] == '.') cut = i + 1;
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return cut == std::string::npos ? name : name.substr(cut);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because the registry holds a single TypeInfo per C++ type.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const { return factory ? factory() : nullptr; }

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) {
            // a field redeclared by a subclass replaces the base's entry
            bool replaced = false;
            // The replacement keeps the base's position: base fields a, b and subclass fields b, c
            // give a, the subclass's b, then c.
            for (auto& o : out)
                if (o->name == f.name) { o = &f; replaced = true; }
            if (!replaced) out.push_back(&f);
        }
    return out;
}

std::vector<const MethodInfo*> TypeInfo::OwnMethodsNamed(std::string_view n) const {
    std::vector<const MethodInfo*> out;
    for (const MethodInfo& m : methods)
        if (m.name == n) out.push_back(&m);
    return out;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n, int argCount) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto own = t->OwnMethodsNamed(n);
        if (own.empty()) continue;
        if (argCount < 0) return own.front();
        // With no overload of that count here, the search goes on in the base: if the subclass has
        // F(int) and the base F(int, int), asking for two arguments finds the base's.
        for (const MethodInfo* m : own)
            if ((int)m->params.size() == argCount) return m;
    }
    return nullptr;
}

Json TypeInfo::DefaultOf(std::string_view field) const {
    const FieldInfo* f = FindField(field);
    if (!f || !f->save) return {};
    // One fresh instance fills the cache for the saveable fields at the first call, so fields
    // registered afterwards are missing from it. A type with neither factory nor makeRecord caches
    // an empty object.
    if (!defaults) {
        defaults = std::make_unique<Json>(Json::MakeObject());
        SaveContext ctx;
        ctx.writeRef = [](const Object*) { return Json(); };
        if (factory) {
            std::unique_ptr<Object> o = factory();
            for (const FieldInfo* x : AllFields())
                if (x->save) defaults->Set(x->name, x->save(o.get(), ctx));
        } else if (makeRecord) {
            std::shared_ptr<void> r = makeRecord();
            for (const FieldInfo* x : AllFields())
                if (x->save) defaults->Set(x->name, x->save(r.get(), ctx));
        }
    }
    return (*defaults)[field];
}

const TypeInfo& TypeInfo::ForUnregistered(const std::type_info& t) {
    return Registry::Instance().Get(std::type_index(t));
}

const std::string* EnumInfo::NameOf(int64_t value) const {
    auto it = byValue.find(value);
    return it == byValue.end() ? nullptr : &entries[it->second].name;
}

bool EnumInfo::ValueOf(std::string_view member, int64_t& out) const {
    auto it = byName.find(std::string(member));
    if (it == byName.end()) return false;
    out = entries[it->second].value;
    return true;
}

std::string EnumInfo::ToString(int64_t value) const {
    const std::string* n = NameOf(value);
    return n ? *n : std::to_string(value);
}

Registry& Registry::Instance() {
    // A function-local static is built on the first call, so registrations running during static
    // initialization find it ready in any order.
    static Registry r;
    return r;
}

TypeInfo& Registry::Get(std::type_index t) {
    auto it = byCpp.find(t);
    if (it != byCpp.end()) return *it->second;
    // The heap allocation keeps the address fixed when the map rehashes; TypeOf and the base
    // pointers hold on to it.
    auto info = std::make_unique<TypeInfo>(t);
    TypeInfo& ref = *info;
    byCpp.emplace(t, std::move(info));
    return ref;
}

const TypeInfo* Registry::FindType(std::string_view name) const {
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

void Registry::Publish(TypeInfo& t, std::string name) {
    t.name = std::move(name);
    t.registered = true;
    byName[t.name] = &t;
}

std::vector<const TypeInfo*> Registry::AllTypes() const {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : byName) out.push_back(t);
    return out;
}

EnumInfo& Registry::GetEnum(std::type_index t) {
    auto it = enumsByCpp.find(t);
    if (it != enumsByCpp.end()) return *it->second;
    auto e = std::make_unique<EnumInfo>();
    EnumInfo& ref = *e;
    enumsByCpp.emplace(t, std::move(e));
    return ref;
}

const EnumInfo* Registry::FindEnum(std::string_view name) const {
    auto it = enumsByName.find(std::string(name));
    return it == enumsByName.end() ? nullptr : it->second;
}

void Registry::PublishEnum(EnumInfo& e) {
    e.byName.clear();
    e.byValue.clear();
    // The maps store indexes, so entries must not change afterwards without publishing again. With
    // A=0, B=1, C=1, NameOf(1) gives B while ValueOf of C still gives 1.
    for (size_t i = 0; i < e.entries.size(); ++i) {
        e.byName.emplace(e.entries[i].name, i);
        e.byValue.emplace(e.entries[i].value, i);  // the first member of a value names it
    }
    enumsByName[e.name] = &e;
}

} // namespace eng
