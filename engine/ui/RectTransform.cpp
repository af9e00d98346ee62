/*
 * Places a rectangle against its parent's by keeping two values in step: the anchored position,
 * which is the source of truth, and the Transform's local x and y, derived from it. Sync settles
 * which of them changed last by comparing the local position with the one this class last wrote.
 * Setters that alter the rect go through ChangeShape, which syncs before the change and re-derives
 * this element and its dependents after it. Readers and the matrix computation call Sync first, so
 * pending writes are picked up on use.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

namespace eng {

RectTransform* RectTransform::Ensure(SceneObject* object) {
    if (!object) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(object->GetTransform())) return rt;
    return static_cast<RectTransform*>(object->AddComponent(TypeOf<RectTransform>()));
}

SceneObject* RectTransform::CreateObject(std::string name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(std::move(name), parent);
    // The explicit zero replaces whatever Sync adopts from the new transform and puts the pivot on
    // the anchor reference point.
    if (RectTransform* rt = Ensure(o)) rt->SetAnchoredPosition({0, 0});
    return o;
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(GetParent()); }

// Recurses up the chain of RectTransform parents. With a parent 800 wide, anchors 0 to 1 and
// sizeDelta -20, the width is 780; a pivot of 0.5 then puts the left edge at -390. Position plays
// no part, so moving an element leaves its rect as it was.
Rect RectTransform::GetRect() const {
    const RectTransform* p = ParentRect();
    Vector2 parentSize = p ? p->GetRect().size() : Vector2(0);
    Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect();
    if (!p) return Vector2(0);
    Rect pr = p->GetRect();
    Vector2 a = anchorMin + (anchorMax - anchorMin) * pivot;
    return pr.min() + pr.size() * a;
}

// Writes the fields directly, and records the value in syncedLocal first, so that the next Sync
// doesn't mistake it for an outside write.
void RectTransform::SetDerivedPosition(Vector2 xy) const {
    auto* self = const_cast<RectTransform*>(this);
    syncedLocal = xy;
    if (localPosition.x == xy.x && localPosition.y == xy.y) return;
    self->localPosition.x = xy.x;
    self->localPosition.y = xy.y;
    self->MarkDirty();
}

void RectTransform::Sync() const {
    Vector2 local(localPosition);
    Vector2 ref = AnchorReference();
    // Exact comparison, as any difference means somebody else wrote the position. With a reference
    // of 5 and a local x written as 30, anchored x becomes 25.
    if (local != syncedLocal) {
        // written through Transform since we last looked
        anchored = local - ref;
        syncedLocal = local;
        return;
    }
    SetDerivedPosition(anchored + ref);
}

void RectTransform::SyncDependents() const {
    SceneObject* o = GetObject();
    if (!o) return;
    for (const auto& c : o->Children())
        if (auto* rt = dynamic_cast<RectTransform*>(c->GetTransform())) {
            rt->Sync();
            // A child whose anchors coincide keeps its size when the parent's changes, so the
            // references of its own children hold and the walk can stop there.
            if (rt->Stretched()) rt->SyncDependents();
        }
}

template <class F>
void RectTransform::ChangeShape(F&& change) {
    // Must come before change(), which may edit anchored: a later adoption would overwrite that
    // edit.
    Sync();
    SyncDependents();  // adopt pending writes against the old rect
    change();
    SetDerivedPosition(anchored + AnchorReference());
    MarkDirty();       // the size may change without the position
    SyncDependents();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchored;
}

// Children need no sync here, because their references depend on this rect and not on where it
// sits.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchored = v;
    SetDerivedPosition(anchored + AnchorReference());
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition(Vector2(v));
    // Anchors don't govern z and Sync ignores it, so it is stored directly.
    if (localPosition.z != v.z) {
        localPosition.z = v.z;
        MarkDirty();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) { ChangeShape([&] { anchorMin = v; }); }
void RectTransform::SetAnchorMax(Vector2 v) { ChangeShape([&] { anchorMax = v; }); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeShape([&] {
        anchorMin = min;
        anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) { ChangeShape([&] { pivot = v; }); }
void RectTransform::SetSizeDelta(Vector2 v) { ChangeShape([&] { sizeDelta = v; }); }

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (Vector2(1) - pivot); }

// Moves the lower-left corner and holds the upper-right one. With sizeDelta 100, pivot 0.5 and
// anchored 0, OffsetMin is -50; setting -30 gives sizeDelta 80 and anchored 10, so OffsetMax stays
// 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    ChangeShape([&] {
        sizeDelta -= offset;
        anchored += offset * (Vector2(1) - pivot);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    ChangeShape([&] {
        sizeDelta += offset;
        anchored += offset * pivot;
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    const Matrix4x4& m = LocalToWorldMatrix();
    for (Vector3& p : c) p = Vector3(m * Vector4(p, 1));
    return c;
}

// The axis value doubles as the vector index. For size 300 in a parent 800 wide with anchors 0 and
// 1, sizeDelta becomes -500.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = (int)axis;
    const RectTransform* p = ParentRect();
    float parentSize = p ? p->GetRect().size()[i] : 0.0f;
    ChangeShape([&] { sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float a = far ? 1.0f : 0.0f;
    ChangeShape([&] {
        anchorMin[i] = a;
        anchorMax[i] = a;
        sizeDelta[i] = size;
        // Offsets the pivot so that the near edge lands at the inset. Right edge, inset 10, size
        // 100, pivot 0.5 gives -60, and the rect's right side is at -10.
        anchored[i] = far ? -inset - size * (1 - pivot[i]) : inset + size * pivot[i];
    });
}

void RectTransform::OnParentChanged() {
    // A reparent that kept the world position wrote the local position (adopted
    // here); one that kept the local values leaves it, and the anchors place the
    // element in its new parent.
    Sync();
    // Needed even if Sync moved nothing, since a stretched rect takes its size from the new
    // parent.
    MarkDirty();
    SyncDependents();
}

void RectTransform::ComputeLocalMatrix(Matrix4x4& out) const {
    Sync();
    Transform::ComputeLocalMatrix(out);
}

} // namespace eng

ENG_REGISTER(RectTransform) {
    using eng::RectTransform;
    eng::RegisterEnum<RectTransform::Axis>("RectTransform.Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    eng::RegisterEnum<RectTransform::Edge>("RectTransform.Edge", {{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3}});
    eng::Reg<RectTransform, eng::Transform>("RectTransform")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("rect", &RectTransform::GetRect)
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &RectTransform::SetInsetAndSizeFromParentEdge);
}
