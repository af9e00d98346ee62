// VeskTool: scene objects, angles, numbers and text, randomness. Picking and the
// screen are in VeskToolScreen.cpp, sound and platform in VeskToolPlatform.cpp.
#include "game/core/VeskTool.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

using namespace eng;

namespace {

constexpr float kPi = 3.1415927f;

// The bit of a layer or an enumeration value, 0 outside 0..31.
uint32_t BitOf(int index) { return index >= 0 && index < 32 ? 1u << index : 0u; }

} // namespace

// ---- scene objects ----

SceneObject* VeskTool::Instance(const SceneObject* obj, SceneObject* parent) {
    if (!obj) {
        Log::Error("VeskTool.Instance: nothing to copy");
        return nullptr;
    }
    SceneObject* copy = Instantiate(obj, parent, false);
    if (!copy) return nullptr;
    // Local values are written once the copy is under its parent, so it sits there as obj sits
    // under its own parent; the world pose differs when the two parents do.
    const Transform* from = obj->GetTransform();
    Transform* to = copy->GetTransform();
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    return copy;
}

SceneObject* VeskTool::Instance(const Template& obj, SceneObject* parent) { return Instantiate(obj, parent); }

void VeskTool::CleanChildren(Transform* transform) {
    // Takes child 0 on each pass: detaching it lowers the count, which is what ends the loop. A
    // null transform skips the loop.
    while (transform && transform->ChildCount() > 0) {
        Transform* child = transform->GetChild(0);
        // detached first: destruction waits for the end of the frame
        child->SetParent(nullptr);
        DestroyObject(child->GetObject());
    }
}

void VeskTool::DestroyObject(Object* obj) {
    if (obj) Destroy(obj);
}

void VeskTool::ResetRectTransformOffset(Transform* child) {
    // The cast gives nullptr both for a missing child and for a transform that is no rectangle, so
    // one test covers both.
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect) return;
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
}

void VeskTool::SetActive(SceneObject* go, bool state, bool compatibilityMode) {
    if (!go) return;
    // Compatibility mode is on by default here but off by default in Activate, so the two calls
    // treat inactive children differently unless the argument is given.
    if (state) Activate(go->GetTransform(), compatibilityMode);
    else Deactivate(go->GetTransform());
}

void VeskTool::Activate(Transform* t, bool compatibilityMode) {
    if (!t) return;
    SceneObject* go = t->GetObject();
    go->SetActive(true);
    if (!compatibilityMode) return;
    // Read after the object's own activation, whose notices may already have switched a child on.
    // One child active in itself leaves them all as they are: with children off, on, off nothing
    // more happens, while with all three off each is activated and its own children are checked in
    // turn.
    for (size_t i = 0; i < t->ChildCount(); ++i)
        if (t->GetChild(i)->GetObject()->ActiveSelf()) return;
    // refs: activating a child runs its notices, which may change the children
    std::vector<Ref<Transform>> children;
    for (size_t i = 0; i < t->ChildCount(); ++i) children.emplace_back(t->GetChild(i));
    for (const Ref<Transform>& c : children)
        if (Transform* child = c.Get()) Activate(child, compatibilityMode);
}

void VeskTool::Deactivate(Transform* t) {
    if (t) t->GetObject()->SetActive(false);
}

// Unlike SetActive with its default mode, this leaves the active flags of the children alone.
void VeskTool::SetActiveSelf(SceneObject* go, bool state) {
    if (go) go->SetActive(state);
}

void VeskTool::SetActiveChildren(SceneObject* go, bool state) {
    if (!go) return;
    // Refs are collected first, as in Activate, because switching one child can run code that
    // removes or moves others. A child that is gone by its turn reads as nullptr and is skipped.
    std::vector<Ref<Transform>> children;
    for (size_t i = 0; i < go->ChildCount(); ++i) children.emplace_back(go->GetChild(i)->GetTransform());
    for (const Ref<Transform>& c : children) {
        Transform* child = c.Get();
        if (!child) continue;
        if (state) Activate(child, false);
        else Deactivate(child);
    }
}

bool VeskTool::IsActive(const SceneObject* go) { return go && go->ActiveInHierarchy(); }

bool VeskTool::IsActive(const Behaviour* behaviour) {
    return behaviour && behaviour->IsEnabled() && behaviour->GetObject() && behaviour->GetObject()->ActiveInHierarchy();
}

bool VeskTool::IsChild(const Transform* parent, const Transform* child) {
    if (!parent || !child) return false;
    // The walk starts at child itself, so IsChild(t, t) is true.
    for (const Transform* t = child; t; t = t->GetParent())
        if (t == parent) return true;
    return false;
}

void VeskTool::SetColliderTrigger(SceneObject* go, bool trigger, bool includeChildren) {
    if (!go) return;
    if (auto* own = go->GetComponent<Collider2D>()) own->isTrigger = trigger;
    if (!includeChildren) return;
    for (Collider2D* c : go->GetComponentsInChildren<Collider2D>()) c->isTrigger = trigger;
}

void VeskTool::SetLayer(SceneObject* obj, std::string_view layerName) {
    if (!obj) return;
    const int layer = Layers::NameToLayer(layerName);
    if (layer < 0) {
        Log::Warning("VeskTool.SetLayer: no layer named \"" + std::string(layerName) + "\" for " + obj->HierarchyPath(),
                     obj);
        return;
    }
    obj->SetLayer(layer);
}

std::string VeskTool::GetHierarchy(const SceneObject* obj) {
    if (!obj) return "";
    std::string path = obj->GetName();
    // Walks upward and puts each ancestor's name in front: for C under B under A the path grows
    // from "C" to "B\C" to "A\B\C".
    for (const SceneObject* p = obj->GetParent(); p; p = p->GetParent()) path = p->GetName() + "\\" + path;
    return path;
}

void VeskTool::OzloSendMessage(std::string_view goName, std::string_view handleName, Value param) {
    SceneObject* go = SceneObject::Find(goName);
    if (!go) return;
    std::vector<Value> args;
    // A none param leaves the list empty, so the method is called with no arguments and not with
    // one none value.
    if (!param.IsNone()) args.push_back(std::move(param));
    go->SendMessage(handleName, std::move(args));
}

Vector2 VeskTool::TransformToVec2(const Transform* t) {
    if (!t) return Vector2(0.0f);
    const Vector3 p = t->Position();
    return {p.x, p.y};
}

Vector2 VeskTool::TransformToVec2Local(const Transform* t) {
    if (!t) return Vector2(0.0f);
    const Vector3 p = t->LocalPosition();
    return {p.x, p.y};
}

// ---- angles and directions ----

float VeskTool::Rotation2Radian(float deg) { return deg * kPi / 180.0f; }

float VeskTool::Radian2Rotation(float rad) { return rad * 180.0f / kPi; }

Vector2 VeskTool::Rotation2Point(Vector2 point, float deg) {
    const float r = Rotation2Radian(deg);
    const float c = std::cos(r), s = std::sin(r);
    // The standard rotation matrix: (1, 0) turned by 90 gives (0, 1), up to rounding.
    return {point.x * c - point.y * s, point.y * c + point.x * s};
}

float VeskTool::PointToAnger(Vector2 fromPoint, Vector2 toPoint) {
    const Vector2 d = toPoint - fromPoint;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // the unsigned angle to (-1, 0); a zero difference has no direction and reads 0
    float angle = 0;
    // -d.x / len is the cosine of the angle to (-1, 0). Rounding can push it just past 1, where
    // acos would give NaN, hence the clamp.
    if (len > 1e-15f) angle = std::acos(std::clamp(-d.x / len, -1.0f, 1.0f)) * 180.0f / kPi;
    // acos covers only 0 to 180 and can't tell up from down, so the upper half is mirrored: (0,
    // -1) stays 90, while (0, 1) goes from 90 to 270.
    if (d.y > 0) angle = 360.0f - angle;
    return angle;
}

float VeskTool::RotationBetween360(float rot) {
    // fmod keeps the sign of rot: -450 gives -90, which the next step lifts to 270.
    float r = std::fmod(rot, 360.0f);
    if (r < 0) r += 360.0f;
    // -1e-6 + 360 rounds to 360 in float
    if (r >= 360.0f) r = 0;
    return r;
}

float VeskTool::GetNearestRotation(float rot, float checkRot) {
    const float c = std::fmod(checkRot, 360.0f);
    // The two candidates lie 360 apart. With rot -30 and checkRot 300 they are 300 and -60, at
    // distances 330 and 30, so -60 is returned. A remainder of 0 gives 360 and 0. rot itself is
    // not wrapped, so it should lie roughly within -360 to 360 for the result to be near it.
    const float cPos = c > 0 ? c : c + 360.0f;
    const float cNeg = c > 0 ? c - 360.0f : c;
    return std::fabs(cPos - rot) < std::fabs(cNeg - rot) ? cPos : cNeg;
}

float VeskTool::GetZAngleByDirection(Vector2 dir) {
    // The quotient loses the quadrant: (1, 1) and (-1, -1) both give -45, and the step for a
    // negative y turns the second into -225. Results therefore run from -270 to 90 and are not
    // wrapped.
    float z = -std::atan(dir.x / dir.y) * 180.0f / kPi;
    if (dir.y < 0) z -= 180.0f;
    // Only a zero direction with finite input gets here as NaN, from 0 / 0.
    if (std::isnan(z)) z = 0;
    return z;
}

void VeskTool::LookAtDirection(Transform* trans, Vector2 direction, float zAngleOffset) {
    if (!trans) return;
    const Vector3 euler = trans->EulerAngles();
    float z = GetZAngleByDirection(direction);
    // Level directions are set by hand because the division by y would take its side from the sign
    // of the zero, and a zero direction would read 0 instead of keeping the current angle.
    if (direction.y == 0) {
        if (direction.x > 0) z = -90.0f;
        else if (direction.x < 0) z = 90.0f;
        else z = euler.z;
    }
    trans->SetEulerAngles(Vector3(euler.x, euler.y, z + zAngleOffset));
}

// atan2 spans -180 to 180, so the result spans 180 to 540 and is not wrapped: up gives 360, right
// 270, left 450.
float VeskTool::GetRotationZ(Vector2 normal) { return -std::atan2(normal.x, normal.y) * 180.0f / kPi + 360.0f; }

VeskDirection VeskTool::GetReverseDir(VeskDirection dir) {
    switch (dir) {
    case VeskDirection::left: return VeskDirection::right;
    case VeskDirection::right: return VeskDirection::left;
    case VeskDirection::up: return VeskDirection::down;
    case VeskDirection::down: return VeskDirection::up;
    // Any value but the four above, none included, has no reverse.
    default: return VeskDirection::none;
    }
}

// ---- numbers, bits, masks and text ----

bool VeskTool::BitCheck(int state, int pos) { return ((uint32_t)state >> ((uint32_t)(pos - 1) & 31u)) & 1u; }

// Unsigned arithmetic lets position 32 reach the sign bit: BitAdd(0, 3) is 4, while BitAdd(0, 32)
// is negative. The & 31 keeps the shift within the width of the type.
int VeskTool::BitAdd(int state, int pos) { return (int)((uint32_t)state | (1u << ((uint32_t)(pos - 1) & 31u))); }

// BitDel(5, 1) is 4; clearing a bit that is not set changes nothing.
int VeskTool::BitDel(int state, int pos) { return (int)((uint32_t)state & ~(1u << ((uint32_t)(pos - 1) & 31u))); }

// checkEnum is a bit index, not a bit value: index 2 tests the value 4, so mask 6 gives true.
bool VeskTool::IsEnumValueInMask(int maskValue, int checkEnum) { return ((uint32_t)maskValue & BitOf(checkEnum)) != 0; }

// checkValue is itself a set of bits: mask 6 holds 4 but not 5, since 6 & 5 is 4. A checkValue of
// 0 is in every mask.
bool VeskTool::IsValueInMask(int maskValue, int checkValue) { return (maskValue & checkValue) == checkValue; }

// The layer's bit tested as a bit, so that layer 31 (the sign bit) counts too.
bool VeskTool::IsInLayerMask(int layer, int layerMask) { return ((uint32_t)layerMask & BitOf(layer)) != 0; }

bool VeskTool::IsInLayerMask(int layer, std::string_view layerName) {
    return IsInLayerMask(layer, (int)Layers::GetMask({layerName}));
}

bool VeskTool::IsInLayerMask(const SceneObject* obj, int layerMask) {
    return obj && IsInLayerMask(obj->GetLayer(), layerMask);
}

bool VeskTool::IsInLayerMask(const SceneObject* obj, std::string_view layerName) {
    return obj && IsInLayerMask(obj->GetLayer(), layerName);
}

int VeskTool::AddToLayerMask(int sourceLayer, int value) { return (int)((uint32_t)sourceLayer | BitOf(value)); }

// Outside 0..31 BitOf gives 0, whose complement keeps every bit.
int VeskTool::RemoveFromLayerMask(int sourceLayer, int value) { return (int)((uint32_t)sourceLayer & ~BitOf(value)); }

std::string VeskTool::FillZero(int num, int zeroNum) {
    std::string s = std::to_string(num);
    // Compared as int, so that a negative zeroNum adds nothing instead of turning into a huge
    // size. FillZero(7, 3) is "007"; longer numbers are never cut.
    if (zeroNum > (int)s.size()) s.insert(0, (size_t)zeroNum - s.size(), '0');
    return s;
}

std::string VeskTool::FixZero(int num, int zeroNum) { return FillZero(num, zeroNum); }

std::string VeskTool::GetAbbreLevelName(const std::string& levelName) {
    static const std::string kLevel = "Level";
    if (levelName.size() <= 4 || levelName.compare(0, kLevel.size(), kLevel) != 0) return levelName;
    std::string out;
    for (size_t i = 0; i < levelName.size();) {
        // A single pass: "LevelA0Level2" becomes "A02", and "Level" alone becomes empty. Text that
        // only joins up to "Level" through a removal stays.
        if (levelName.compare(i, kLevel.size(), kLevel) == 0) i += kLevel.size();
        else out += levelName[i++];
    }
    return out;
}

std::string VeskTool::GetFuncName(const Object* obj, const std::string& method) {
    if (!obj) return "<null>";
    std::string type = obj->Type().Name();
    const size_t slash = type.rfind('/');
    // A slash at the very start does not count as a separator: "a/b/C" becomes "C", but "/C" stays
    // whole.
    if (slash != std::string::npos && slash > 0) type = type.substr(slash + 1);
    if (!method.empty()) type += "/" + method;
    return type;
}

// ---- randomness ----

int VeskTool::DefaultSeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // 100 ns ticks from 0001-01-01 in local time
    const int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // tm_gmtoff is in seconds, hence the factor of 10000000 ticks; the last term moves the start
    // from 1970 back to year 1.
    const int64_t ticks = unixTicks + (int64_t)local.tm_gmtoff * 10000000 + 621355968000000000LL;
    const uint64_t u = (uint64_t)ticks;
    // The lower half changes with every tick, the upper one only about every 429 seconds. Calls
    // within the same tick get the same seed.
    return (int)(uint32_t)((u >> 32) | (u & 0xFFFFFFFFu));
}

int VeskTool::RandomRange(int min, int max, int seed) {
    // A new generator for each call, so a nonzero seed repeats its number for the same bounds. 0
    // can't serve as a fixed seed, because it selects the clock.
    RandomGenerator gen(seed == 0 ? DefaultSeed() : seed);
    return gen.Range(min, max);
}

float VeskTool::RandomRange(float min, float max, int seed) {
    RandomGenerator gen(seed == 0 ? DefaultSeed() : seed);
    // Divides by 2 to the 32nd in double; in float the largest integers would round up and give 1.
    const double unit = gen.NextUInt() / 4294967296.0;  // [0, 1)
    return (float)(min + (double)(max - min) * unit);
}

// Draws from the shared generator, not a freshly seeded one. GetRandomValuesFromList uses the
// result as an index and calls this only while elements remain, so count is at least 1 there.
int VeskTool::RandomIndex(int count) { return Random::Range(0, count); }
