#pragma once
// VeskDragAndDrop: drags a world object (dragTarget, else its own object), or a
// copy of it with cloneOnDrag, under the finger, and reports what lies under
// the finger on dropLayerMask:
//   begin  the moved transform (a copy under the same parent, its colliders
//          off), the grab offset with useOffset (else it jumps to the finger),
//          DragBegin(moved)
//   move   follows the finger, DragMove(moved, under the finger); the drag
//          trigger switches on when the travel changed
//   end    the copy is destroyed; DragEnd(moved, under the drop point): the
//          finger, or checkAnchor's screen point when set
// With useRigidbody the own 2D rigid body is moved (MovePosition); without a
// body the position is set and that is logged once.

#include "game/input/VeskDragInput.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}

class VeskDragAndDrop : public VeskDragInput {
public:
    bool cloneOnDrag = false;
    bool useOffset = true;
    bool useRigidbody = false;
    int dropLayerMask = -1;
    eng::Ref<eng::Transform> checkAnchor;
    eng::Ref<BaseObject> OnDragingTrigger;  // a TriggerObject (TriggerSwitch.h)
    eng::Ref<eng::SceneObject> dragTarget;  // set by code
    eng::Ref<eng::Collider2D> dragColl;     // set by code
    eng::Ref<eng::Transform> mTransform;    // moved in the current (or last) drag

    eng::Vector3 offset{0};
    eng::Vector3 originalPos{0};  // the drag transform's local position when created
    eng::Vector3 curMoveDis{0}, lastMoveDis{0};
    eng::Vector2 beginPos{0};

    eng::Transform* DragTransform() const;
    // The first object with a 2D collider under the screen point on dropLayerMask (main camera), or nullptr.
    eng::SceneObject* GetObjectByScreenPos(eng::Vector2 screenPos) const;
    // dragColl when set, else the moved object's 3D and 2D colliders.
    void SetColliderEnable(bool enable);
    void ResetToOriginalPos();
    // World position of the moved transform, or through the rigid body.
    void SetPos(eng::Vector3 pos);

    virtual void DragBegin(eng::SceneObject* /*from*/) {}
    virtual void DragMove(eng::SceneObject* /*from*/, eng::SceneObject* /*to*/) {}
    virtual void DragEnd(eng::SceneObject* /*from*/, eng::SceneObject* /*to*/) {}

    void OnAwake() override;
    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;
    void OnDragEndHandle(eng::Vector2 fingerPos) override;

private:
    eng::Ref<eng::Rigidbody2D> body;
    bool warnedBody = false;
};
