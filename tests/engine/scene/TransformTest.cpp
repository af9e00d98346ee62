/*
 * Checks that a transform's local and world values agree after objects are reparented, reordered
 * among siblings or rotated. The tests build small trees of scene objects, change one object and
 * read the result back through the other set of values. Refused requests are looked up in the
 * fixture's log.
 */
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

using TransformTest = gktest::EngineTest;

static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocal) {
    SceneObject* p = SceneObject::Create("P");
    p->GetTransform()->SetPosition({10, 0, 0});
    p->GetTransform()->SetLocalScale({2, 2, 1});
    p->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    SceneObject* c = SceneObject::Create("C");
    c->GetTransform()->SetPosition({10, 4, 0});
    // With true the world pose is kept and the local one derived: the offset (0, 4, 0) turned back
    // by 90 degrees is (4, 0, 0), and divided by the parent's scale of 2 it is (2, 0, 0).
    c->SetParent(p, true);
    ExpectNear(c->GetTransform()->Position(), {10, 4, 0});
    ExpectNear(c->GetTransform()->LocalPosition(), {2, 0, 0});
    ExpectNear(c->GetTransform()->LossyScale(), {1, 1, 1});
    ExpectNear(c->GetTransform()->EulerAngles(), {0, 0, 0});

    SceneObject* d = SceneObject::Create("D");
    d->GetTransform()->SetLocalPosition({1, 0, 0});
    // With false the local values stay: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and
    // moved to (10, 2, 0).
    d->SetParent(p, false);
    ExpectNear(d->GetTransform()->LocalPosition(), {1, 0, 0});
    ExpectNear(d->GetTransform()->Position(), {10, 2, 0});
    ExpectNear(d->GetTransform()->Right(), {0, 1, 0});
    ExpectNear(d->GetTransform()->Up(), {-1, 0, 0});

    // moving the parent moves the cached world values of the children
    p->GetTransform()->SetPosition({0, 0, 0});
    ExpectNear(d->GetTransform()->Position(), {0, 2, 0});
}

TEST_F(TransformTest, SiblingIndexAndPathFind) {
    SceneObject* p = SceneObject::Create("P");
    SceneObject* a = SceneObject::Create("A", p);
    SceneObject* b = SceneObject::Create("B", p);
    SceneObject::Create("Deep", b);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(p->GetTransform()->Find("B/Deep")->GetObject()->GetName(), "Deep");
    EXPECT_EQ(SceneObject::Find("P/B/Deep")->GetName(), "Deep");
    EXPECT_EQ(p->FindChild("B/Nope"), nullptr);
    // no cycles
    p->SetParent(b);
    // b is a child of p, so the request is refused and p stays a root.
    EXPECT_EQ(p->GetParent(), nullptr);
    EXPECT_TRUE(log.Contains("child of itself"));
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    SceneObject* o = SceneObject::Create("O");
    o->GetTransform()->SetLocalEulerAngles({0, 0, -30});
    EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, 330, 1e-3);
    o->GetTransform()->Rotate({0, 0, 60});
    EXPECT_NEAR(o->GetTransform()->EulerAngles().z, 30, 1e-3);
}
