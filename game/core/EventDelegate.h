#pragma once
// EventDelegate: a serialisable reference to a parameterless action, kept in
// callback lists (the `...Handles` fields of components, `onClick`, `onFinished`).
// An entry either names a target behaviour and one of its registered methods,
// with optional argument bindings, or wraps a plain callback added by code.
//
//   std::vector<EventDelegate> turnOnHandles;            // a component field
//   EventDelegate::Add(turnOnHandles, ENG_BIND(Open));  // a named entry "Door/Open"
//   EventDelegate::Add(turnOnHandles, [&] { ++n; });    // a raw entry
//   EventDelegate::Execute(turnOnHandles);
//
// Scene JSON: {"target": {"ref": 5}, "method": "TurnOn", "arguments": [ARG...],
// "oneShot": false}, where ARG is {"obj": {"ref": 7}, "field": "name"} or
// {"value": V} (V: null, bool, number, string, or an array of 2..4 numbers for a
// vector; an optional "type" of "Color", "Vector2", "Vector3", "Vector4", "int"
// or "float" pins the kind).
//
// Names are resolved through the engine's registry on first use: only
// registered methods are callable by name, searched from the target's own class
// up its bases. A target counts as missing when it is empty or destroyed, also
// after the entry was resolved: nothing is called on a destroyed target.
//
// Entries are values. Copying an entry makes a new entry (with copies of its
// bindings); moving keeps its identity, which is what Execute(list) uses to
// notice that a callback changed the list it is running.

#include "engine/reflect/Codec.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Delegate.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class EventDelegate;
template <>
struct eng::Codec<EventDelegate>;

class EventDelegate {
public:
    // A callback taking no arguments and returning nothing.
    using Callback = eng::Delegate<void()>;
    using List = std::vector<EventDelegate>;

    // One argument binding: an explicit value, or the value of a public field or
    // property of an object (read anew at every call), or the object itself.
    class Parameter {
    public:
        eng::Ref<eng::Object> obj;
        std::string field;
        // Type name of the method parameter this binds; "void" until resolved.
        std::string expectedType = "void";

        Parameter() = default;
        Parameter(eng::Object* o, std::string fieldName) : obj(o), field(std::move(fieldName)) {}
        explicit Parameter(eng::Value value) : mValue(std::move(value)) {}

        // The explicit value when set; else obj's property or field named `field`;
        // else obj itself; else none.
        eng::Value value();
        void SetValue(eng::Value v) { mValue = std::move(v); }
        bool HasExplicitValue() const { return !mValue.IsNone(); }
        // Type name of the explicit value, "void" when obj is missing, else obj's type.
        std::string type() const;

    private:
        friend class EventDelegate;
        friend struct eng::Codec<EventDelegate>;
        eng::Value mValue;
        bool cached = false;
        const eng::TypeInfo* cachedOn = nullptr;  // the class the member was looked up on
        const eng::FieldInfo* propInfo = nullptr;
        const eng::FieldInfo* fieldInfo = nullptr;
    };

    // Remove the entry from its list after it ran once (whether or not it had anything to call).
    bool oneShot = false;

    EventDelegate();
    explicit EventDelegate(Callback callback);
    EventDelegate(eng::Behaviour* target, std::string methodName);
    EventDelegate(const EventDelegate& o);
    EventDelegate(EventDelegate&& o) noexcept;
    EventDelegate& operator=(const EventDelegate& o);
    EventDelegate& operator=(EventDelegate&& o) noexcept;
    ~EventDelegate();

    // ---- the entry ----
    // Target and method name; setting either forgets the resolution and the bindings.
    eng::Behaviour* target() const { return mTarget.Get(); }
    void SetTarget(eng::Behaviour* t);
    const std::string& methodName() const { return mMethodName; }
    void SetMethodName(std::string name);
    // The bindings, one per method parameter once resolved (resolves first).
    std::vector<Parameter>& parameters();
    // A raw callback that is alive, or a live target with a method name (resolves first;
    // does not check that the method exists).
    bool isValid();
    // A live raw callback; else the enabled flag of a live target; false without one.
    bool isEnabled();
    bool IsRaw() const { return mRawDelegate; }

    // From a callback: bound to a behaviour's registered method it becomes a named
    // entry (target and method name); any other live callback is kept as a raw entry;
    // an empty or dead callback leaves the entry empty. oneShot is kept.
    void Set(Callback callback);
    void Set(eng::Behaviour* t, std::string name);
    // Empties everything but oneShot.
    void Clear();

    // Runs the entry: true when something was called (also when the call's
    // arguments were refused, which is logged). A failure inside the called method
    // passes on to the caller. The entry must outlive the call; run entries of a
    // list through Execute(list), which copes with callbacks that change it.
    bool Execute();

    // Equality of lists: an empty callback equals an entry that is not valid; a
    // callback equals its raw entry, or the named entry of its bound behaviour and
    // method name; two entries are equal with the same target (two missing targets
    // are the same) and method name. Bindings and oneShot are not compared.
    bool Equals(const Callback& callback) const;
    bool Equals(const EventDelegate& other) const;
    bool operator==(const EventDelegate& other) const { return Equals(other); }

    // "Type/Method", "Type/[delegate]" without a method name, "[delegate]" for a raw entry, else "".
    std::string ToString() const;
    // The same for every entry, so hashed containers fall back on equality.
    static size_t HashCode();

    // ---- callbacks ----
    static std::string GetMethodName(const Callback& callback) { return callback.MethodName(); }
    // Present, with a live target when bound to an object.
    static bool IsValid(const Callback& callback) { return (bool)callback && callback.IsAlive(); }

    // ---- lists (a null list is an absent one) ----
    // Runs every entry in order; the length is read anew at every step. An entry that
    // removes itself lets the next one run; entries appended during the pass run in it;
    // a callback that shortens the list past the current position ends the pass; one-shot
    // entries are removed after their turn. A failure inside an entry is logged and the
    // pass goes on.
    static void Execute(List* list);
    static void Execute(List& list) { Execute(&list); }
    // True when some entry is valid.
    static bool IsValid(List* list);
    static bool IsValid(List& list) { return IsValid(&list); }
    // Clears the list and puts in a new entry made from the callback; returns it
    // (nullptr for a null list). The pointer lives until the list changes.
    static EventDelegate* Set(List* list, Callback callback);
    static EventDelegate* Set(List& list, Callback callback) { return Set(&list, std::move(callback)); }
    // Clears the list and puts in the entry.
    static void Set(List* list, EventDelegate entry);
    static void Set(List& list, EventDelegate entry) { Set(&list, std::move(entry)); }
    // Returns the first equal entry unchanged (its oneShot too) or appends a new one
    // (nullptr and a warning for a null list). The pointer lives until the list changes.
    static EventDelegate* Add(List* list, Callback callback, bool oneShot = false);
    static EventDelegate* Add(List& list, Callback callback, bool oneShot = false) { return Add(&list, std::move(callback), oneShot); }
    // Appends a copy of a named entry unless an equal one is present; a raw or
    // targetless entry is added as its callback.
    static void Add(List* list, const EventDelegate& entry, bool oneShot);
    static void Add(List* list, const EventDelegate& entry) { Add(list, entry, entry.oneShot); }
    static void Add(List& list, const EventDelegate& entry, bool oneShot) { Add(&list, entry, oneShot); }
    static void Add(List& list, const EventDelegate& entry) { Add(&list, entry, entry.oneShot); }
    // Removes the first equal entry; false when there is none.
    static bool Remove(List* list, const Callback& callback);
    static bool Remove(List& list, const Callback& callback) { return Remove(&list, callback); }
    static bool Remove(List* list, const EventDelegate& entry);
    static bool Remove(List& list, const EventDelegate& entry) { return Remove(&list, entry); }

private:
    friend struct eng::Codec<EventDelegate>;
    struct Invocation;

    void ResetResolution();
    void Resolve();
    bool IsValidNow() const;
    Invocation Prepare();
    bool Call(Invocation& inv);
    void WriteBack(const Invocation& inv);
    void LogRefusal(const std::string& why) const;
    static void RunAt(List& list, size_t index);

    eng::Ref<eng::Behaviour> mTarget;
    std::string mMethodName;
    std::vector<Parameter> mParameters;
    Callback mCachedCallback;  // the raw callback
    bool mRawDelegate = false;
    bool mCached = false;
    const eng::MethodInfo* mMethod = nullptr;
    std::vector<eng::ParamInfo> mParameterInfos;
    uint64_t serial = 0;  // identity within a list; kept by moves, fresh for copies
};

template <>
struct std::hash<EventDelegate> {
    size_t operator()(const EventDelegate&) const { return EventDelegate::HashCode(); }
};

// Scene JSON of one entry (see the top of this file). Raw entries are not saved.
template <>
struct eng::Codec<EventDelegate> {
    static void Load(const eng::Json& j, EventDelegate& out, eng::LoadContext& ctx);
    static eng::Json Save(const EventDelegate& v, eng::SaveContext& ctx);
};
