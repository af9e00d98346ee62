/*
 * Converts between JSON and engine values, and reports bad content with its place in the source.
 * The Load functions write into an existing value, and a JSON null leaves that value as it was.
 * References cannot be looked up while objects are still being loaded, so DeferRef collects them
 * and ResolveRefs assigns them later. The ValueTraits functions at the end do a similar job for
 * values passed as Value, returning false on a type they do not take.
 */
#include "engine/reflect/Codec.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/reflect/JsonPosition.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

// Builds the place named at the front of a message. With a known position it reads like file:12:5:
// object "Door", field "size"; without one, the file name is followed by the object and field, as
// far as they are set.
std::string LoadContext::Where() const {
    std::string w = file.empty() ? std::string("<memory>") : file;
    std::optional<TextPosition> at;
    // A position needs the document root, the current node and the source text together.
    if (root && node && sourceText) at = LocateJson(sourceText(), *root, node, rootKey);
    if (at) {
        w = PositionPrefix(w, at);
        w += object.empty() ? std::string() : "object \"" + object + "\"";
        if (!field.empty()) w += std::string(object.empty() ? "" : ", ") + "field \"" + field + "\"";
        // With nothing to name after the prefix, its closing colon and space are cut off.
        if (object.empty() && field.empty()) w.resize(w.size() - 2);  // "file:line:column"
        return w;
    }
    if (!object.empty()) w += ", object \"" + object + "\"";
    if (!field.empty()) w += ", field \"" + field + "\"";
    return w;
}

void LoadContext::Error(const std::string& message) const { Log::Error(Where() + ": " + message); }
void LoadContext::Warning(const std::string& message) const { Log::Warning(Where() + ": " + message); }

// Accepts null, {"ref": id}, a bare number meaning the same local id, or {"ext": [slot,
// generation]}. Null and malformed input assign null at once; the others wait for ResolveRefs.
void LoadContext::DeferRef(const Json& j, Assign assign) {
    if (j.IsNull()) {
        assign(nullptr);
        return;
    }
    Pending p;
    // Worked out now, because the context will describe another field by the time the reference is
    // resolved.
    p.where = Where();
    p.assign = std::move(assign);
    if (const Json* r = j.Find("ref")) {
        p.local = r->AsInt();
    } else if (const Json* e = j.Find("ext")) {
        p.external = true;
        p.slot = (uint32_t)(*e)[0].AsInt();
        p.generation = (uint32_t)(*e)[1].AsInt();
    } else if (j.IsNumber()) {
        p.local = j.AsInt();
    } else {
        Error("expected a reference {\"ref\": id}");
        p.assign(nullptr);
        return;
    }
    pending.push_back(std::move(p));
}

// Call it once the objects that local ids may name exist. Each waiting assign runs exactly once,
// with null when nothing was found.
void LoadContext::ResolveRefs() {
    std::vector<Pending> todo;
    // The list is swapped out first, so an assign that defers another reference adds to the fresh
    // list and does not disturb this loop. Such a reference waits for the next call.
    todo.swap(pending);
    for (Pending& p : todo) {
        Object* o = nullptr;
        if (p.external) {
            // An external reference is looked up by slot and generation, and a null result is
            // passed on without an error, unlike a missing local id.
            o = detail::SlotLookup(p.slot, p.generation);
        } else {
            // Without a resolver each local id counts as not found.
            o = resolveLocal ? resolveLocal(p.local) : nullptr;
            if (!o) Log::Error(p.where + ": no object or component with id " + std::to_string(p.local));
        }
        p.assign(o);
    }
}

// Null becomes JSON null. A writeRef callback, when set, decides the form; otherwise the slot and
// generation pair is written in the order DeferRef reads it.
Json SaveContext::WriteRef(const Object* o) const {
    if (!o) return Json();
    if (writeRef) return writeRef(o);
    Json j = Json::MakeObject();
    Json e = Json::MakeArray();
    e.Push(Json((int64_t)o->SlotIndex()));
    e.Push(Json((int64_t)o->SlotGeneration()));
    j.Set("ext", std::move(e));
    return j;
}

void Codec<bool>::Load(const Json& j, bool& out, LoadContext& ctx) {
    if (j.IsBool() || j.IsNumber()) out = j.AsBool();
    else if (!j.IsNull()) ctx.Error("expected true or false");
}

void Codec<std::string>::Load(const Json& j, std::string& out, LoadContext& ctx) {
    // A number is accepted as text: 7 gives "7", while 1.5 gives "1.500000", since to_string
    // writes six decimals.
    if (j.IsString()) out = j.AsString();
    else if (j.IsNumber()) out = j.IsInt() ? std::to_string(j.AsInt()) : std::to_string(j.AsDouble());
    else if (!j.IsNull()) ctx.Error("expected a text");
}

namespace {

// Fills n floats from a list by position or from an object by name. What is not given keeps its
// value: [5] read into (1, 2, 3) gives (5, 2, 3), and extra list entries are ignored. False means
// nothing was read, either for null or, with an error logged, for another kind of value.
bool ReadFloats(const Json& j, float* out, int n, const char* const* names, LoadContext& ctx) {
    if (j.IsNull()) return false;
    if (j.IsArray()) {
        for (int i = 0; i < n && i < (int)j.Size(); ++i) out[i] = j[i].AsFloat(out[i]);
        return true;
    }
    if (j.IsObject()) {
        for (int i = 0; i < n; ++i)
            if (const Json* c = j.Find(names[i])) out[i] = c->AsFloat(out[i]);
        return true;
    }
    ctx.Error("expected a list of numbers");
    return false;
}

Json WriteFloats(const float* v, int n) {
    Json a = Json::MakeArray();
    for (int i = 0; i < n; ++i) a.Push(Json((double)v[i]));
    return a;
}

// The names must follow the order of the members in memory, because ReadFloats writes through a
// pointer to the first one.
const char* const kXYZW[] = {"x", "y", "z", "w"};
const char* const kRGBA[] = {"r", "g", "b", "a"};
const char* const kRect[] = {"x", "y", "width", "height"};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// The address of x is used as an array, so the components must be adjacent floats in this order.
// The other vectors, Color and Rect rely on the same.
void Codec<Vector2>::Load(const Json& j, Vector2& v, LoadContext& ctx) { ReadFloats(j, &v.x, 2, kXYZW, ctx); }
Json Codec<Vector2>::Save(const Vector2& v, SaveContext&) { return WriteFloats(&v.x, 2); }
void Codec<Vector3>::Load(const Json& j, Vector3& v, LoadContext& ctx) { ReadFloats(j, &v.x, 3, kXYZW, ctx); }
Json Codec<Vector3>::Save(const Vector3& v, SaveContext&) { return WriteFloats(&v.x, 3); }
void Codec<Vector4>::Load(const Json& j, Vector4& v, LoadContext& ctx) { ReadFloats(j, &v.x, 4, kXYZW, ctx); }
Json Codec<Vector4>::Save(const Vector4& v, SaveContext&) { return WriteFloats(&v.x, 4); }

void Codec<Vector2Int>::Load(const Json& j, Vector2Int& v, LoadContext& ctx) {
    // Starts from the current values so that a component left out is kept. The cast back drops the
    // fraction: 2.7 becomes 2.
    float f[2] = {(float)v.x, (float)v.y};
    if (ReadFloats(j, f, 2, kXYZW, ctx)) v = {(int)f[0], (int)f[1]};
}
Json Codec<Vector2Int>::Save(const Vector2Int& v, SaveContext&) {
    Json a = Json::MakeArray();
    a.Push(Json(v.x));
    a.Push(Json(v.y));
    return a;
}

// Four list entries are the quaternion itself as x, y, z, w, with w moved to the front for the
// constructor. Anything else is read as Euler angles, so 90 means (0, 0, 90).
void Codec<Quaternion>::Load(const Json& j, Quaternion& q, LoadContext& ctx) {
    if (j.IsArray() && j.Size() == 4) {
        q = Quaternion(j[3].AsFloat(1), j[0].AsFloat(), j[1].AsFloat(), j[2].AsFloat());
        return;
    }
    // Angles start at zero, not at the present rotation, so those left out become 0. Null or a
    // wrong kind of value returns before q is touched.
    Vector3 e(0);
    if (j.IsNumber()) e.z = j.AsFloat();  // a single number turns about z
    else if (!ReadFloats(j, &e.x, 3, kXYZW, ctx)) return;
    q = VecMath::Euler(e);
}
// Writes three angles, which Load takes through its Euler branch.
Json Codec<Quaternion>::Save(const Quaternion& q, SaveContext& ctx) { return Codec<Vector3>::Save(VecMath::ToEuler(q), ctx); }

void Codec<Color>::Load(const Json& j, Color& c, LoadContext& ctx) {
    if (j.IsString()) {
        const std::string& s = j.AsString();
        size_t start = (!s.empty() && s[0] == '#') ? 1 : 0;
        size_t n = s.size() - start;
        if (n != 6 && n != 8) { ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""); return; }
        // Alpha starts at 1 for the six-digit form. "#FF8000" gives 1, 128/255 (about 0.502), 0
        // and alpha 1.
        float ch[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < n / 2; ++i) {
            int hi = Hex(s[start + 2 * i]), lo = Hex(s[start + 2 * i + 1]);
            if (hi < 0 || lo < 0) { ctx.Error("bad colour \"" + s + "\""); return; }
            ch[i] = (hi * 16 + lo) / 255.0f;
        }
        // Assigned only after all digits have passed, so a bad text leaves the colour unchanged.
        c = {ch[0], ch[1], ch[2], ch[3]};
        return;
    }
    ReadFloats(j, &c.r, 4, kRGBA, ctx);
}
Json Codec<Color>::Save(const Color& c, SaveContext&) { return WriteFloats(&c.r, 4); }

void Codec<Rect>::Load(const Json& j, Rect& r, LoadContext& ctx) { ReadFloats(j, &r.x, 4, kRect, ctx); }
Json Codec<Rect>::Save(const Rect& r, SaveContext&) { return WriteFloats(&r.x, 4); }

// A list replaces the old contents whole, length included. Elements are set one by one because
// this vector packs its bits and has no bool to hand out by reference.
void Codec<std::vector<bool>>::Load(const Json& j, std::vector<bool>& out, LoadContext& ctx) {
    if (j.IsNull()) return;
    if (!j.IsArray()) { ctx.Error("expected a list"); return; }
    out.assign(j.Size(), false);
    for (size_t i = 0; i < j.Size(); ++i) out[i] = j[i].AsBool();
}
Json Codec<std::vector<bool>>::Save(const std::vector<bool>& v, SaveContext&) {
    Json a = Json::MakeArray();
    for (bool b : v) a.Push(Json(b));
    return a;
}

// The type must match exactly; a failed conversion leaves the output untouched, here and in the
// ones below.
bool ValueTraits<bool>::From(const Value& v, bool& out) {
    if (const bool* b = v.Get<bool>()) { out = *b; return true; }
    return false;
}
bool ValueTraits<int>::From(const Value& v, int& out) {
    if (const int* i = v.Get<int>()) { out = *i; return true; }
    return false;
}
bool ValueTraits<float>::From(const Value& v, float& out) {
    if (const float* f = v.Get<float>()) { out = *f; return true; }
    // An int widens to float, but the int version above does not take a float.
    if (const int* i = v.Get<int>()) { out = (float)*i; return true; }
    return false;
}
bool ValueTraits<std::string>::From(const Value& v, std::string& out) {
    if (const std::string* s = v.Get<std::string>()) { out = *s; return true; }
    // None counts as an empty text.
    if (v.IsNone()) { out.clear(); return true; }
    return false;
}

namespace detail {
// Only builds the message; reporting it is up to the caller.
std::string CannotConvert(const Value& v, const std::string& to) {
    return "Object of type '" + v.TypeName() + "' cannot be converted to type '" + to + "'.";
}
} // namespace detail

} // namespace eng
