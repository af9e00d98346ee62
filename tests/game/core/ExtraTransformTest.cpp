/*
 * Checks the single-component transform helpers against real parented scene objects. A helper is
 * called on a child or a lone object, and the result is read back both through the matching getter
 * and from the full vector, so a write that disturbs a neighbouring component shows up. World and
 * local values differ here because the parent is moved and scaled. Null transforms and objects
 * that are not direct children are covered at the end.
 */
#include "game/core/ExtraTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using eng::Vector3;

namespace {

class ExtraTransformTest : public gktest::EngineTest {};

TEST_F(ExtraTransformTest, OneComponentChangesAndTheOthersStay) {
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    eng::SceneObject* child = eng::SceneObject::Create("Child", parent);
    parent->GetTransform()->SetPosition({10, 20, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    eng::Transform* t = child->GetTransform();
    t->SetLocalPosition({1, 2, 3});

    ExtraTransform::SetX(t, 0);  // world x: local x becomes -5 under a scale of 2 at x 10
    EXPECT_FLOAT_EQ(ExtraTransform::GetX(t), 0);
    EXPECT_FLOAT_EQ(ExtraTransform::GetLocalX(t), -5);
    EXPECT_FLOAT_EQ(ExtraTransform::GetLocalY(t), 2);
    // World y follows from the parent: 20 + 2 * 2 = 24, so writing world x has left y alone.
    EXPECT_FLOAT_EQ(ExtraTransform::GetY(t), 24);

    ExtraTransform::SetLocalY(t, 7);
    EXPECT_EQ(t->LocalPosition(), Vector3(-5, 7, 3));
    ExtraTransform::SetLocalZ(t, -1);
    EXPECT_FLOAT_EQ(ExtraTransform::GetLocalZ(t), -1);

    ExtraTransform::SetLocalScaleY(t, 3);
    EXPECT_EQ(t->LocalScale(), Vector3(1, 3, 1));
}

TEST_F(ExtraTransformTest, AnglesReadBackInZeroTo360) {
    eng::Transform* t = eng::SceneObject::Create("T")->GetTransform();
    ExtraTransform::SetLocalAngleZ(t, -90);
    // Angles come back wrapped into one turn: -90 + 360 = 270, and below 450 - 360 = 90.
    EXPECT_NEAR(ExtraTransform::GetLocalAngleZ(t), 270, 1e-3);
    ExtraTransform::SetLocalAngleZ(t, 450);
    EXPECT_NEAR(ExtraTransform::GetLocalAngleZ(t), 90, 1e-3);
    ExtraTransform::SetLocalAngleX(t, 30);
    EXPECT_NEAR(t->LocalEulerAngles().x, 30, 1e-3);
    // Writing the x angle must keep the 90 already set on z.
    EXPECT_NEAR(ExtraTransform::GetLocalAngleZ(t), 90, 1e-3);
}

TEST_F(ExtraTransformTest, ChildIndexCountsDirectChildrenOnly) {
    eng::SceneObject* root = eng::SceneObject::Create("Root");
    eng::SceneObject* a = eng::SceneObject::Create("A", root);
    eng::SceneObject* b = eng::SceneObject::Create("B", root);
    eng::SceneObject* grandChild = eng::SceneObject::Create("C", a);
    EXPECT_EQ(ExtraTransform::GetChildIndex(root->GetTransform(), a->GetTransform()), 0);
    EXPECT_EQ(ExtraTransform::GetChildIndex(root->GetTransform(), b->GetTransform()), 1);
    // The grandchild sits under A, so searching from the root does not find it and gives -1.
    EXPECT_EQ(ExtraTransform::GetChildIndex(root->GetTransform(), grandChild->GetTransform()), -1);
    EXPECT_EQ(ExtraTransform::GetChildIndex(nullptr, a->GetTransform()), -1);
    ExtraTransform::SetX(nullptr, 1);  // ignored
    EXPECT_EQ(ExtraTransform::GetX(nullptr), 0);
}

} // namespace
