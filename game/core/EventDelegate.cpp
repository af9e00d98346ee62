/*
 * Runs callbacks kept as entries that hold either a raw callable or a target behaviour plus a
 * method name found through reflection. An entry is resolved lazily at its first use, and changing
 * its target or name drops the cached result. A run copies what it needs into an Invocation, makes
 * the call, then writes by-reference results back to the parameters. Callbacks may change the list
 * that is running them, so serial numbers, not addresses or indexes, tell whether an entry is
 * still the same one. The codecs at the end load and save the named form with its arguments.
 */
#include "game/core/EventDelegate.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"

#include <atomic>
#include <exception>
#include <functional>
#include <limits>
#include <type_traits>

using namespace eng;

// If the move could throw, std::vector would copy entries when it grows, and each copy takes a new
// serial, so a running list would no longer recognise its entry.
static_assert(std::is_nothrow_move_constructible_v<EventDelegate>,
              "lists rely on moves that keep an entry's identity when they grow");

namespace {

// Relaxed order is enough because only uniqueness matters, not ordering with other memory.
uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The method named `name` callable on a class: the first class from the own one
// up the bases that declares exactly one method of that name. A class with
// several overloads of the name counts as not having it.
const MethodInfo* FindMethodByName(const TypeInfo& type, const std::string& name) {
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        std::vector<const MethodInfo*> own = t->OwnMethodsNamed(name);
        // Several overloads in one class do not end the search: a base with exactly one method of
        // that name can still supply it.
        if (own.size() == 1) return own[0];
    }
    return nullptr;
}

// A property first, then a field, each searched from the own class up the bases.
const FieldInfo* FindMember(const TypeInfo& type, const std::string& name, bool property) {
    // Members without a getter are passed over, so callers can read through the result without
    // checking for one.
    for (const TypeInfo* t = &type; t; t = t->Base())
        for (const FieldInfo& f : t->OwnFields())
            if (f.isProperty == property && f.name == name && f.get) return &f;
    return nullptr;
}

// Null for a callback without a target and for a target that is not a Behaviour.
Behaviour* BoundBehaviour(const EventDelegate::Callback& callback) {
    return dynamic_cast<Behaviour*>(callback.Target());
}

} // namespace

// What one run calls, taken out of the entry so that the entry may go away
// (a callback that removes it from its list) while the call is on the stack.
struct EventDelegate::Invocation {
    enum class Kind { None, Raw, Method } kind = Kind::None;
    Callback callback;
    Ref<Behaviour> target;
    const MethodInfo* method = nullptr;
    std::vector<Value> args;
    // One flag per argument, true where the method takes it by reference; empty for raw calls and
    // for methods without parameters.
    std::vector<bool> byRef;
    // Set when the method rejected its arguments, so that WriteBack leaves the bindings as they
    // were.
    bool refused = false;
};

// ---- Parameter -----------------------------------------------------------------

Value EventDelegate::Parameter::value() {
    // A literal or a written-back result wins over the object binding; once mValue is set, obj and
    // field are no longer read.
    if (!mValue.IsNone()) return mValue;
    Object* o = obj.Get();
    const TypeInfo* type = o ? &o->Type() : nullptr;
    // the lookup is redone when obj now has another class than the cached member's
    if (!cached || cachedOn != type) {
        cached = true;
        cachedOn = type;
        propInfo = nullptr;
        fieldInfo = nullptr;
        if (type && !field.empty()) {
            propInfo = FindMember(*type, field, true);
            if (!propInfo) fieldInfo = FindMember(*type, field, false);
        }
    }
    if (!o) return {};
    if (propInfo) return propInfo->get(static_cast<const void*>(o));
    if (fieldInfo) return fieldInfo->get(static_cast<const void*>(o));
    // An empty field name ends here and passes the object itself, as does a name that matched no
    // readable member.
    return Value(o);
}

// Does not read the bound member, so no getter runs while an error is being reported.
std::string EventDelegate::Parameter::type() const {
    if (!mValue.IsNone()) return mValue.TypeName();
    Object* o = obj.Get();
    if (!o) return "void";
    return o->Type().Name();
}

// ---- construction --------------------------------------------------------------

EventDelegate::EventDelegate() : serial(NextSerial()) {}

EventDelegate::EventDelegate(Callback callback) : serial(NextSerial()) { Set(std::move(callback)); }

EventDelegate::EventDelegate(Behaviour* t, std::string name) : serial(NextSerial()) { Set(t, std::move(name)); }

// A copy is a separate entry: it keeps the parameters and the resolved method but gets its own
// serial.
EventDelegate::EventDelegate(const EventDelegate& o)
    : oneShot(o.oneShot),
      mTarget(o.mTarget),
      mMethodName(o.mMethodName),
      mParameters(o.mParameters),
      mCachedCallback(o.mCachedCallback),
      mRawDelegate(o.mRawDelegate),
      mCached(o.mCached),
      mMethod(o.mMethod),
      mParameterInfos(o.mParameterInfos),
      serial(NextSerial()) {}

// Moving keeps the serial, because this is the same entry in a new place, as when a list grows.
EventDelegate::EventDelegate(EventDelegate&& o) noexcept
    : oneShot(o.oneShot),
      mTarget(o.mTarget),
      mMethodName(std::move(o.mMethodName)),
      mParameters(std::move(o.mParameters)),
      mCachedCallback(std::move(o.mCachedCallback)),
      mRawDelegate(o.mRawDelegate),
      mCached(o.mCached),
      mMethod(o.mMethod),
      mParameterInfos(std::move(o.mParameterInfos)),
      serial(o.serial) {}

EventDelegate& EventDelegate::operator=(const EventDelegate& o) {
    if (this == &o) return *this;
    // The copy is made before anything here changes, so a copy that throws leaves this entry
    // intact; the move cannot throw.
    EventDelegate copy(o);
    *this = std::move(copy);
    serial = NextSerial();  // another entry now stands here
    return *this;
}

EventDelegate& EventDelegate::operator=(EventDelegate&& o) noexcept {
    if (this == &o) return *this;
    oneShot = o.oneShot;
    mTarget = o.mTarget;
    mMethodName = std::move(o.mMethodName);
    mParameters = std::move(o.mParameters);
    mCachedCallback = std::move(o.mCachedCallback);
    mRawDelegate = o.mRawDelegate;
    mCached = o.mCached;
    mMethod = o.mMethod;
    mParameterInfos = std::move(o.mParameterInfos);
    // Erasing from a list shifts later entries down through this assignment, so the serial found
    // at an index is that of the entry that moved in.
    serial = o.serial;
    return *this;
}

EventDelegate::~EventDelegate() = default;

// ---- the entry -----------------------------------------------------------------

void EventDelegate::ResetResolution() {
    // The parameters go too, since they were bound for the old method's signature; set them again
    // after changing the target or name.
    mCachedCallback = Callback();
    mRawDelegate = false;
    mCached = false;
    mParameters.clear();
    mMethod = nullptr;
    mParameterInfos.clear();
}

// Keeps the method name, so the same name is looked up on the new target at the next use.
void EventDelegate::SetTarget(Behaviour* t) {
    mTarget = t;
    ResetResolution();
}

void EventDelegate::SetMethodName(std::string name) {
    mMethodName = std::move(name);
    ResetResolution();
}

// Resolving first sizes the list to the signature of the method found, so callers can fill the
// slots by index.
std::vector<EventDelegate::Parameter>& EventDelegate::parameters() {
    if (!mCached) Resolve();
    return mParameters;
}

// A named entry is judged by its live target and non-empty name alone, not by whether Resolve
// found the method.
bool EventDelegate::IsValidNow() const {
    if (mRawDelegate) return mCachedCallback.IsAlive();
    return mTarget.Get() != nullptr && !mMethodName.empty();
}

bool EventDelegate::isValid() {
    if (!mCached) Resolve();
    return IsValidNow();
}

// A raw callback has no enabled state of its own, so being alive is enough; a named entry asks its
// target.
bool EventDelegate::isEnabled() {
    if (!mCached) Resolve();
    if (mRawDelegate) return mCachedCallback.IsAlive();
    Behaviour* t = mTarget.Get();
    return t && t->IsEnabled();
}

void EventDelegate::Set(Callback callback) {
    // Clearing first means that an invalid callback leaves the entry empty instead of keeping the
    // old one.
    Clear();
    if (!IsValid(callback)) return;
    Behaviour* b = BoundBehaviour(callback);
    // This refers into callback, so it must not be used after the move at the end.
    const std::string& name = callback.MethodName();
    // Only registered methods can be found again by name; any other method of a
    // behaviour stays callable as the callback itself.
    if (b && !name.empty() && FindMethodByName(b->Type(), name)) {
        // Stored as target and name, the entry can be saved with a scene; Resolve looks the method
        // up again later.
        mTarget = b;
        mMethodName = name;
        mRawDelegate = false;
        return;
    }
    mRawDelegate = true;
    mCachedCallback = std::move(callback);
}

// Nothing is checked here: an unknown name is reported only when the entry is first resolved.
void EventDelegate::Set(Behaviour* t, std::string name) {
    mTarget = t;
    mMethodName = std::move(name);
    ResetResolution();
}

// Leaves oneShot and the serial alone, so a running list still sees the same entry at this
// position.
void EventDelegate::Clear() {
    mTarget = nullptr;
    mMethodName.clear();
    ResetResolution();
}

void EventDelegate::Resolve() {
    mCached = true;  // a failed resolution is not retried until the entry changes
    if (mRawDelegate) return;
    Behaviour* t = mTarget.Get();
    if (!t || mMethodName.empty()) return;
    const TypeInfo& type = t->Type();
    const MethodInfo* m = FindMethodByName(type, mMethodName);
    if (!m) {
        Log::Error("Could not find method '" + mMethodName + "' on " + type.Name(), t);
        return;
    }
    mMethod = m;
    if (!m->returnsVoid) {
        Log::Error(type.Name() + "." + mMethodName + " must have a 'void' return type.", t);
        return;
    }
    mParameterInfos = m->params;
    if (mParameterInfos.empty()) {
        mParameters.clear();
        return;
    }
    // Bindings made earlier, such as those loaded from a scene, survive only when their count
    // fits. Two saved arguments for a method with three parameters give three blank bindings, not
    // two filled and one blank.
    if (mParameters.size() != mParameterInfos.size()) mParameters.assign(mParameterInfos.size(), Parameter());
    for (size_t i = 0; i < mParameters.size(); ++i) mParameters[i].expectedType = mParameterInfos[i].typeName;
}

EventDelegate::Invocation EventDelegate::Prepare() {
    Invocation inv;
    if (mRawDelegate) {
        if (mCachedCallback.IsAlive()) {
            inv.kind = Invocation::Kind::Raw;
            inv.callback = mCachedCallback;
        }
        return inv;
    }
    // Resolve must have run before this; without a method the kind stays None and nothing is
    // called.
    if (!mMethod) return inv;
    // checked at every run: the target may have been destroyed since it was resolved
    if (!mTarget.Get()) return inv;
    inv.kind = Invocation::Kind::Method;
    inv.target = mTarget;
    inv.method = mMethod;
    if (!mParameters.empty()) {
        inv.args.reserve(mParameters.size());
        // Object bindings are read at each run, so a bound property is passed with its present
        // value.
        for (Parameter& p : mParameters) inv.args.push_back(p.value());
        inv.byRef.assign(mParameters.size(), false);
        for (size_t i = 0; i < mParameters.size() && i < mParameterInfos.size(); ++i) inv.byRef[i] = mParameterInfos[i].byRef;
    }
    return inv;
}

// Touches the entry only when the arguments were refused, which happens before
// the method runs, so the entry is still there.
bool EventDelegate::Call(Invocation& inv) {
    switch (inv.kind) {
    case Invocation::Kind::None: return false;
    case Invocation::Kind::Raw: inv.callback(); return true;
    case Invocation::Kind::Method: {
        // Looked up again because the getters that ran while the arguments were collected may have
        // destroyed the target.
        Behaviour* t = inv.target.Get();
        if (!t) return false;
        InvokeResult r = inv.method->invoke(t, inv.args);
        if (!r.ok) {
            inv.refused = true;
            LogRefusal(r.error);
        }
        // False is kept for entries with nothing to call, so a refused call also gives true.
        return true;
    }
    }
    return false;
}

// Stores by-reference arguments in mValue, which then takes precedence at the next run. For a
// method taking an int and a float by reference, byRef is {false, true} and only slot 1 is
// written. The bound on mParameters matters because the callback may have cleared or re-targeted
// this entry, leaving fewer slots than arguments.
void EventDelegate::WriteBack(const Invocation& inv) {
    if (inv.refused) return;
    for (size_t i = 0; i < inv.byRef.size() && i < mParameters.size() && i < inv.args.size(); ++i)
        if (inv.byRef[i]) mParameters[i].mValue = inv.args[i];
}

// Writes the expected and received types as two lists in the same order, so a mismatch can be
// found by position.
void EventDelegate::LogRefusal(const std::string& why) const {
    Behaviour* t = mTarget.Get();
    std::string msg = "Error calling " + (t ? t->Type().Name() + "." + mMethodName : mMethodName) + ": " + why;
    msg += "\n  Expected: ";
    if (mParameterInfos.empty()) {
        msg += "no arguments";
    } else {
        for (size_t i = 0; i < mParameterInfos.size(); ++i) msg += (i ? ", " : "") + mParameterInfos[i].typeName;
    }
    msg += "\n  Received: ";
    if (mParameters.empty()) {
        msg += "no arguments";
    } else {
        for (size_t i = 0; i < mParameters.size(); ++i) msg += (i ? ", " : "") + mParameters[i].type();
    }
    msg += "\n";
    Log::Error(msg, t);
}

// Uses this entry again after the call, so the callback must not destroy it; list entries go
// through RunAt, which checks for that. An exception from the callback reaches the caller here,
// unlike in the list version.
bool EventDelegate::Execute() {
    if (!mCached) Resolve();
    Invocation inv = Prepare();
    const bool ran = Call(inv);
    WriteBack(inv);
    return ran;
}

bool EventDelegate::Equals(const Callback& callback) const {
    // An empty callback equals an entry that cannot run now, for instance one whose target was
    // destroyed.
    if (!callback) return !IsValidNow();
    if (mRawDelegate && mCachedCallback == callback) return true;
    const std::string& name = callback.MethodName();
    // a closure has no name: it equals only its own raw entry
    if (name.empty() || mMethodName.empty()) return false;
    // A named entry therefore matches a newly made callback to the same method of the same object,
    // which is how Add finds duplicates.
    return mTarget.Get() == BoundBehaviour(callback) && mMethodName == name;
}

// Parameters and oneShot play no part: the same method with other arguments counts as the same
// entry.
bool EventDelegate::Equals(const EventDelegate& other) const {
    return mTarget.Get() == other.mTarget.Get() && mMethodName == other.mMethodName;
}

// Method Open on a class whose short name is Door reads "Door/Open". Without a live target the
// text is "[delegate]" for a raw entry and empty otherwise.
std::string EventDelegate::ToString() const {
    if (Behaviour* t = mTarget.Get()) return t->Type().ShortName() + "/" + (mMethodName.empty() ? "[delegate]" : mMethodName);
    return mRawDelegate ? "[delegate]" : "";
}

// The value is the same for every entry, so equal entries hash alike even after a target or name
// changes; a hash container would put them all in one bucket.
size_t EventDelegate::HashCode() {
    static const size_t s_Hash = std::hash<std::string>()("EventDelegate");
    return s_Hash;
}

// ---- lists ---------------------------------------------------------------------

void EventDelegate::RunAt(List& list, size_t index) {
    // Do not use this reference after Call: the callback may have erased the entry or made the
    // list reallocate.
    EventDelegate& e = list[index];
    if (!e.mCached) e.Resolve();
    const uint64_t id = e.serial;
    Invocation inv = e.Prepare();
    e.Call(inv);
    // by-reference results go back to the bindings only while the entry is still there
    if (!inv.byRef.empty() && index < list.size() && list[index].serial == id) list[index].WriteBack(inv);
}

// Runs entries in order while callbacks may add or remove some; entries appended during the run
// are reached in the same pass. With A, B, C and i = 1, B removing itself moves C to slot 1; the
// serial there differs from the one noted, so the loop runs C without advancing and skips nobody.
void EventDelegate::Execute(List* list) {
    if (!list) return;
    for (size_t i = 0; i < list->size();) {
        const uint64_t id = (*list)[i].serial;
        // A failing callback is logged and the later ones still run; a one-shot entry that threw
        // is removed all the same.
        try {
            RunAt(*list, i);
        } catch (const std::exception& ex) {
            Log::Error(ex.what());
        } catch (...) {
            Log::Error("A callback failed with an unknown error");
        }
        // The callback may have cleared or shortened the list, leaving i past the end.
        if (i >= list->size()) break;
        if ((*list)[i].serial != id) continue;  // the list changed at or before i: look at i again
        if ((*list)[i].oneShot) {
            // Erasing brings the next entry to i, hence no increment.
            list->erase(list->begin() + (std::ptrdiff_t)i);
            continue;
        }
        ++i;
    }
}

// Stops at the first valid entry; entries checked on the way are resolved, which can log errors.
bool EventDelegate::IsValid(List* list) {
    if (!list) return false;
    for (EventDelegate& e : *list)
        if (e.isValid()) return true;
    return false;
}

// Replaces the whole list by one entry. The returned pointer is good only until the list next
// grows or loses entries.
EventDelegate* EventDelegate::Set(List* list, Callback callback) {
    if (!list) return nullptr;
    EventDelegate d(std::move(callback));
    list->clear();
    list->push_back(std::move(d));
    return &list->back();
}

// The entry is taken by value, so a copy of one from this very list outlives the clear.
void EventDelegate::Set(List* list, EventDelegate entry) {
    if (!list) return;
    list->clear();
    list->push_back(std::move(entry));
}

EventDelegate* EventDelegate::Add(List* list, Callback callback, bool oneShot) {
    if (!list) {
        Log::Warning("Attempting to add a callback to a list that's null");
        return nullptr;
    }
    // An equal entry already there is returned with its own oneShot flag unchanged, and nothing is
    // added.
    for (EventDelegate& e : *list)
        if (e.Equals(callback)) return &e;
    EventDelegate d(std::move(callback));
    d.oneShot = oneShot;
    list->push_back(std::move(d));
    return &list->back();
}

void EventDelegate::Add(List* list, const EventDelegate& entry, bool oneShot) {
    // Only a live target with a name can be rebuilt as a named entry; the others go in by their
    // callback, without their parameters.
    if (entry.mRawDelegate || !entry.mTarget.Get() || entry.mMethodName.empty()) {
        Add(list, entry.mCachedCallback, oneShot);
        return;
    }
    if (!list) {
        Log::Warning("Attempting to add a callback to a list that's null");
        return;
    }
    for (const EventDelegate& e : *list)
        if (e.Equals(entry)) return;
    // Built afresh, so the method is resolved again at first use; oneShot comes from the argument,
    // not from the entry passed in.
    EventDelegate copy(entry.mTarget.Get(), entry.mMethodName);
    copy.oneShot = oneShot;
    copy.mParameters = entry.mParameters;
    list->push_back(std::move(copy));
}

// Removes the first match only. Later entries move down, which a running Execute notices by their
// serials.
bool EventDelegate::Remove(List* list, const Callback& callback) {
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].Equals(callback)) {
            list->erase(list->begin() + (std::ptrdiff_t)i);
            return true;
        }
    return false;
}

bool EventDelegate::Remove(List* list, const EventDelegate& entry) {
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].Equals(entry)) {
            list->erase(list->begin() + (std::ptrdiff_t)i);
            return true;
        }
    return false;
}

// ---- scene JSON ----------------------------------------------------------------

namespace {

// Both bounds are inclusive, and a single element that is not a number rejects the whole array.
bool NumberArray(const Json& j, size_t minSize, size_t maxSize) {
    if (!j.IsArray() || j.Size() < minSize || j.Size() > maxSize) return false;
    for (size_t i = 0; i < j.Size(); ++i)
        if (!j[i].IsNumber()) return false;
    return true;
}

Value IntValue(const Json& j) {
    int v = 0;
    if (!j.GetIntOf(v)) return Value(j.AsFloat());  // past an int: kept as a number
    return Value(v);
}

// When kind is empty the JSON's own shape decides, so [1, 2, 3] becomes a Vector3. A kind settles
// what the shape leaves open: four numbers are a Vector4 unless it says Color, and 3 is an int
// unless it says float.
Value ValueFromJson(const Json& j, const std::string& kind, LoadContext& ctx) {
    if (kind == "Color") {
        Color c;
        Codec<Color>::Load(j, c, ctx);
        return Value(c);
    }
    if (kind == "int" || kind == "float") {
        if (!j.IsNumber()) {
            ctx.Error("expected a number for an argument of type " + kind);
            return {};
        }
        if (kind == "float") return Value(j.AsFloat());
        int v = 0;
        if (!j.GetIntOf(v)) {
            ctx.Error(j.Dump() + " is out of range for an argument of type int");
            return {};
        }
        return Value(v);
    }
    if (kind == "Vector2" || kind == "Vector3" || kind == "Vector4") {
        // The name ends in its count: for "Vector3", '3' - '0' gives 3 expected numbers.
        const size_t n = (size_t)(kind.back() - '0');
        if (!NumberArray(j, n, n)) {
            ctx.Error("expected " + std::to_string(n) + " numbers for a " + kind);
            return {};
        }
    } else if (!kind.empty()) {
        // Reported but not fatal: the value is still read by its shape below.
        ctx.Error("unknown argument type \"" + kind + "\"");
    }
    switch (j.GetKind()) {
    case Json::Kind::Null: return {};
    case Json::Kind::Bool: return Value(j.AsBool());
    case Json::Kind::Int: return IntValue(j);
    case Json::Kind::Float: return Value(j.AsFloat());
    case Json::Kind::String: return Value(j.AsString());
    case Json::Kind::Array:
        if (NumberArray(j, 2, 4)) {
            if (j.Size() == 2) return Value(Vector2(j[0].AsFloat(), j[1].AsFloat()));
            if (j.Size() == 3) return Value(Vector3(j[0].AsFloat(), j[1].AsFloat(), j[2].AsFloat()));
            return Value(Vector4(j[0].AsFloat(), j[1].AsFloat(), j[2].AsFloat(), j[3].AsFloat()));
        }
        // Arrays of another length, or with an element that is not a number, go on to the error
        // below.
        break;
    case Json::Kind::Object: break;
    }
    ctx.Error("an argument value must be null, a bool, a number, a text or 2 to 4 numbers");
    return {};
}

Json NumbersJson(std::initializer_list<float> xs) {
    Json a = Json::MakeArray();
    for (float x : xs) a.Push(Json(x));
    return a;
}

// An argument as saved; values of objects are written as object bindings.
Json ArgumentJson(const EventDelegate::Parameter& p, const Value& v, SaveContext& ctx) {
    Json a = Json::MakeObject();
    switch (v.GetKind()) {
    // Without a literal the binding itself is saved, not the value it would read now.
    case Value::Kind::None:
        a.Set("obj", ctx.WriteRef(p.obj.Get()));
        if (!p.field.empty()) a.Set("field", Json(p.field));
        return a;
    case Value::Kind::Bool: a.Set("value", Json(*v.Get<bool>())); break;
    case Value::Kind::Int: a.Set("value", Json(*v.Get<int>())); break;
    case Value::Kind::Float: a.Set("value", Json(*v.Get<float>())); break;
    case Value::Kind::String: a.Set("value", Json(*v.Get<std::string>())); break;
    case Value::Kind::Vector2: { auto x = *v.Get<Vector2>(); a.Set("value", NumbersJson({x.x, x.y})); break; }
    case Value::Kind::Vector3: { auto x = *v.Get<Vector3>(); a.Set("value", NumbersJson({x.x, x.y, x.z})); break; }
    case Value::Kind::Vector4: { auto x = *v.Get<Vector4>(); a.Set("value", NumbersJson({x.x, x.y, x.z, x.w})); break; }
    case Value::Kind::Color: {
        auto c = *v.Get<Color>();
        a.Set("value", NumbersJson({c.r, c.g, c.b, c.a}));
        // Without this tag the four numbers would load back as a Vector4.
        a.Set("type", Json("Color"));
        break;
    }
    // Loads back as obj without a field, which value() passes as the object itself.
    case Value::Kind::Object: a.Set("obj", ctx.WriteRef(v.GetObject())); break;
    }
    return a;
}

} // namespace

void eng::Codec<EventDelegate>::Load(const Json& j, EventDelegate& out, LoadContext& ctx) {
    // Null leaves the entry untouched, whereas an object clears it first; a missing "oneShot"
    // keeps the flag it had.
    if (j.IsNull()) return;
    if (!j.IsObject()) {
        ctx.Error("expected a callback {\"target\", \"method\", \"arguments\", \"oneShot\"}");
        return;
    }
    out.Clear();
    // Clear has left the entry unresolved, so the method is looked up at first use, not during
    // loading, when the target may not exist yet.
    Codec<Ref<Behaviour>>::Load(j["target"], out.mTarget, ctx);
    if (const Json* m = j.Find("method")) Codec<std::string>::Load(*m, out.mMethodName, ctx);
    if (const Json* one = j.Find("oneShot")) Codec<bool>::Load(*one, out.oneShot, ctx);
    const Json& args = j["arguments"];
    if (args.IsNull()) return;
    if (!args.IsArray()) {
        ctx.Error("\"arguments\" must be a list");
        return;
    }
    // sized first: the object bindings are filled in by address once every object exists
    out.mParameters.resize(args.Size());
    for (size_t i = 0; i < args.Size(); ++i) {
        const Json& a = args[i];
        EventDelegate::Parameter& p = out.mParameters[i];
        // A malformed argument keeps its slot, left blank, so the later ones still line up with
        // the method's parameters.
        if (!a.IsObject()) {
            ctx.Error("argument " + std::to_string(i) + " must be {\"value\": ...} or {\"obj\": ..., \"field\": ...}");
            continue;
        }
        // A "value" wins: obj and field beside it are not read.
        if (const Json* v = a.Find("value")) {
            p.mValue = ValueFromJson(*v, a["type"].AsString(), ctx);
            continue;
        }
        Codec<Ref<Object>>::Load(a["obj"], p.obj, ctx);
        if (const Json* f = a.Find("field")) Codec<std::string>::Load(*f, p.field, ctx);
    }
}

Json eng::Codec<EventDelegate>::Save(const EventDelegate& v, SaveContext& ctx) {
    // A raw callable has no registered name to be found by after loading, so it is saved as null.
    if (v.mRawDelegate) return Json();
    Json o = Json::MakeObject();
    o.Set("target", ctx.WriteRef(v.mTarget.Get()));
    o.Set("method", Json(v.mMethodName));
    if (!v.mParameters.empty()) {
        Json args = Json::MakeArray();
        // Results written back by a by-reference call sit in mValue and are therefore saved as
        // literals.
        for (const EventDelegate::Parameter& p : v.mParameters) args.Push(ArgumentJson(p, p.mValue, ctx));
        o.Set("arguments", std::move(args));
    }
    o.Set("oneShot", Json(v.oneShot));
    return o;
}
