/*
 * Each setter is a read-modify-write: a helper copies the whole vector out of the transform,
 * replaces the component at axis 0, 1 or 2 (x, y, z) and hands the vector back to the engine. The
 * getters read straight from the transform, and nothing is kept between calls. Setting two
 * components therefore takes two full round trips, the second starting from what the engine
 * reports after the first.
 */
#include "game/core/ExtraTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace eng;

namespace {

void SetWorld(Transform* t, int axis, float v) {
    if (!t) return;
    Vector3 p = t->Position();
    p[axis] = v;
    t->SetPosition(p);
}

void SetLocal(Transform* t, int axis, float v) {
    if (!t) return;
    Vector3 p = t->LocalPosition();
    p[axis] = v;
    t->SetLocalPosition(p);
}

// Rewrites all three angles from the engine's reading. An angle set to -90 reads back as 270, so
// changing another axis afterwards writes 270 in its place.
void SetAngle(Transform* t, int axis, float v) {
    if (!t) return;
    Vector3 e = t->LocalEulerAngles();
    e[axis] = v;
    t->SetLocalEulerAngles(e);
}

void SetScale(Transform* t, int axis, float v) {
    if (!t) return;
    Vector3 s = t->LocalScale();
    s[axis] = v;
    t->SetLocalScale(s);
}

} // namespace

void ExtraTransform::SetX(Transform* t, float x) { SetWorld(t, 0, x); }
void ExtraTransform::SetY(Transform* t, float y) { SetWorld(t, 1, y); }
void ExtraTransform::SetZ(Transform* t, float z) { SetWorld(t, 2, z); }
float ExtraTransform::GetX(const Transform* t) { return t ? t->Position().x : 0.0f; }
float ExtraTransform::GetY(const Transform* t) { return t ? t->Position().y : 0.0f; }
float ExtraTransform::GetZ(const Transform* t) { return t ? t->Position().z : 0.0f; }

void ExtraTransform::SetLocalX(Transform* t, float x) { SetLocal(t, 0, x); }
void ExtraTransform::SetLocalY(Transform* t, float y) { SetLocal(t, 1, y); }
void ExtraTransform::SetLocalZ(Transform* t, float z) { SetLocal(t, 2, z); }
float ExtraTransform::GetLocalX(const Transform* t) { return t ? t->LocalPosition().x : 0.0f; }
float ExtraTransform::GetLocalY(const Transform* t) { return t ? t->LocalPosition().y : 0.0f; }
float ExtraTransform::GetLocalZ(const Transform* t) { return t ? t->LocalPosition().z : 0.0f; }

void ExtraTransform::SetLocalAngleX(Transform* t, float degrees) { SetAngle(t, 0, degrees); }
void ExtraTransform::SetLocalAngleY(Transform* t, float degrees) { SetAngle(t, 1, degrees); }
void ExtraTransform::SetLocalAngleZ(Transform* t, float degrees) { SetAngle(t, 2, degrees); }
float ExtraTransform::GetLocalAngleZ(const Transform* t) { return t ? t->LocalEulerAngles().z : 0.0f; }

void ExtraTransform::SetLocalScaleX(Transform* t, float x) { SetScale(t, 0, x); }
void ExtraTransform::SetLocalScaleY(Transform* t, float y) { SetScale(t, 1, y); }
void ExtraTransform::SetLocalScaleZ(Transform* t, float z) { SetScale(t, 2, z); }

// Searches through the scene object that owns t and compares transforms by address, in Children()
// order. With children A, B and C, B's transform gives 1; a grandchild gives -1 because the search
// does not descend.
int ExtraTransform::GetChildIndex(const Transform* t, const Transform* child) {
    if (!t || !child) return -1;
    const SceneObject* parent = t->GetObject();
    if (!parent) return -1;
    const auto& kids = parent->Children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->GetTransform() == child) return (int)i;
    return -1;
}
