#pragma once
// The transform of canvas elements: a rectangle placed against its parent's
// rectangle by anchors, a pivot and offsets.
//
// Units and spaces: everything is in the parent's local units (canvas units on
// a canvas). anchorMin / anchorMax are fractions (0..1) of the parent's rect,
// from its bottom-left corner; pivot is a fraction of this rect. The rect's size
// is parentSize * (anchorMax - anchorMin) + sizeDelta; anchoredPosition is the
// pivot's offset from the anchor reference point (the point between the anchors
// that the pivot fractions pick). The Transform's local position is derived:
//   localPosition.xy = parentRect.min + parentRect.size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// so a parent that changes size moves and resizes its children (their world
// matrices stay correct). Without a RectTransform parent the parent rect is
// empty and localPosition.xy == anchoredPosition.
//
// Writing the position through Transform (SetLocalPosition, SetPosition, a
// tween, a reparent that keeps the world position) is allowed: the new local
// position is taken as the new anchoredPosition. A reparent that keeps the
// local values keeps anchoredPosition and sizeDelta instead, so a stretched
// element fills its new parent. One corner case follows from this: an explicit
// local position of exactly (0, 0) written before the element is first laid
// out reads as anchoredPosition (0, 0).
//
// A scene object gets a RectTransform by "transform": {"type": "RectTransform"}
// in scene JSON, by RectTransform::Ensure, or by CreateObject.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

#include <array>
#include <string>

namespace eng {

class SceneObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    // The object's RectTransform, replacing a plain Transform (its local
    // position, rotation and scale carry over). Null for a null object.
    static RectTransform* Ensure(SceneObject* object);
    // A new active object with a RectTransform under parent (null: scene root),
    // anchoredPosition (0, 0).
    static SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // The parent's RectTransform, or null.
    RectTransform* ParentRect() const;

    // ---- layout values ----
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 SizeDelta() const { return sizeDelta; }
    Vector2 AnchoredPosition() const;
    // Changing anchors or pivot keeps anchoredPosition and sizeDelta (the rect moves).
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // 3D form: z is the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);

    // Offsets of the rect's lower-left / upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rect in this element's local space: x, y = -pivot * size.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().size(); }

    // Corners bottom-left, top-left, top-right, bottom-right, local or world.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along an axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of the parent, inset from it, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings the derived local position up to date now (it is otherwise done on use).
    void ForceUpdateRectTransforms() const { Sync(); }

    void Awake() override { Sync(); }
    void OnParentChanged() override;

protected:
    void ComputeLocalMatrix(Matrix4x4& out) const override;

private:
    Vector2 AnchorReference() const;
    // Reconciles anchoredPosition with the local position: adopts a local
    // position written through Transform, else re-derives it from the anchors.
    void Sync() const;
    void SetDerivedPosition(Vector2 localXY) const;
    // Elements whose anchor reference depends on this rect: the children, and
    // recursively the children of stretched children.
    void SyncDependents() const;
    bool Stretched() const { return anchorMin.x != anchorMax.x || anchorMin.y != anchorMax.y; }
    template <class F> void ChangeShape(F&& change);

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    mutable Vector2 anchored{0.0f};
    mutable Vector2 syncedLocal{0.0f};  // the local x, y this class last wrote or adopted
};

} // namespace eng
