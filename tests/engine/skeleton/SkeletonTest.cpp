/*
 * Exercises the posed skeleton and the mesh made from it. The tests parse a description into
 * SkeletonData, build a Skeleton on it and change that Skeleton's own state: bones, skin,
 * attachments, colour and draw order. Bone fields are local values, so after a change
 * UpdateWorldTransform has to run before world positions are read. SkeletonMesh::Build then walks
 * the slots in draw order and yields vertices, indices and batches.
 */
#include "SkeletonFixtures.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonMesh.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

} // namespace

TEST(Skeleton, SetupPoseWorldTransformsFollowTheParents) {
    auto data = skeltest::LoadArm();
    ASSERT_TRUE(data);
    struct Case {
        const char* what;
        // Applied to the upper bone only; the flip and position below apply to the whole skeleton.
        float rotation, scaleX, shearX;
        bool flipX;
        Vector2 position;
        Vector2 lowerAt;   // lower bone's world origin
        float lowerTurn;   // lower bone's world rotation
    };
    // The lower bone sits 10 units along upper's x axis, so its origin shows what upper passes on.
    // A shear of 30 degrees tilts that axis to (10 cos 30, 10 sin 30) = (8.66, 5). The flip
    // negates x before the position is added, so 10 becomes -10 + 5 = -5 and the axis points at
    // 180 degrees.
    const Case cases[] = {
        {"set-up", 0, 1, 0, false, {0, 0}, {10, 0}, 0},
        {"upper turned", 90, 1, 0, false, {0, 0}, {0, 10}, 90},
        {"upper stretched", 0, 2, 0, false, {0, 0}, {20, 0}, 0},
        {"upper sheared", 0, 1, 30, false, {0, 0}, {8.660254f, 5}, 30},
        {"moved", 0, 1, 0, false, {5, 3}, {15, 3}, 0},
        {"mirrored about the position", 0, 1, 0, true, {5, 3}, {-5, 3}, 180},
    };
    for (const Case& c : cases) {
        // A new pose for each case keeps one case's changes out of the next; the parsed data is
        // shared.
        Skeleton sk(data);
        EXPECT_EQ(sk.Bones().size(), 3u);
        Bone* upper = sk.FindBone("upper");
        ASSERT_NE(upper, nullptr);
        upper->rotation = c.rotation;
        upper->scaleX = c.scaleX;
        upper->shearX = c.shearX;
        sk.flipX = c.flipX;
        sk.position = c.position;
        sk.UpdateWorldTransform();
        const Bone& lower = *sk.FindBone("lower");
        ExpectNear(lower.WorldPosition(), c.lowerAt, c.what);
        // Compares angles around the circle, so 180 and -180 count as equal.
        EXPECT_NEAR(Mathf::DeltaAngle(lower.WorldRotation(), c.lowerTurn), 0, 1e-3f) << c.what;
        // A point at the end of lower, there and back.
        Vector2 tip = lower.LocalToWorld({10, 0});
        ExpectNear(lower.WorldToLocal(tip), {10, 0}, c.what);
    }
    Skeleton sk(data);
    EXPECT_EQ(sk.FindBone("nope"), nullptr);
    EXPECT_EQ(sk.FindSlot("nope"), nullptr);
}

TEST(Skeleton, ABoneScaledToNothingHasNoInverse) {
    Skeleton sk(skeltest::LoadArm());
    // The zero scale is inherited, so lower's world matrix collapses to a point and its
    // determinant is 0. Inverting it would divide by zero; the agreed answer is the bone's origin.
    sk.FindBone("upper")->scaleX = 0;
    sk.FindBone("upper")->scaleY = 0;
    sk.UpdateWorldTransform();
    ExpectNear(sk.FindBone("lower")->WorldToLocal({3, 4}), {0, 0}, "degenerate");
}

TEST(Skeleton, SkinsAndAttachmentsByName) {
    auto data = skeltest::LoadArm();
    ASSERT_TRUE(data);
    Skeleton sk(data);
    const int lower = data->FindSlot("lower");
    // Gives "-" for a slot that shows nothing, so a missing attachment fails as a readable text
    // and not as a null dereference.
    auto region = [&](int slot) { return sk.GetAttachment(slot) ? sk.GetAttachment(slot)->region : std::string("-"); };
    EXPECT_EQ(sk.SkinName(), "");
    EXPECT_EQ(region(lower), "b");

    // The skin's own attachment wins; what it lacks comes from the default skin.
    ASSERT_TRUE(sk.SetSkin("red"));
    EXPECT_EQ(sk.SkinName(), "red");
    // The slot still holds the name "b", but the red skin maps that name to region "c".
    EXPECT_EQ(region(lower), "c");
    EXPECT_EQ(sk.GetAttachment(lower)->color, Color::Red());
    EXPECT_EQ(region(data->FindSlot("upper")), "a");

    EXPECT_FALSE(sk.SetSkin("blue"));  // unknown: nothing changes
    EXPECT_EQ(sk.SkinName(), "red");

    // Only the default skin has "c" for this slot, so a name is accepted through the fallback
    // while another skin is worn.
    EXPECT_TRUE(sk.SetAttachment("lower", "c"));
    EXPECT_EQ(sk.AttachmentName(lower), "c");
    EXPECT_FALSE(sk.SetAttachment("lower", "zz"));
    EXPECT_FALSE(sk.SetAttachment("elbow", "a"));
    EXPECT_FALSE(sk.SetAttachment("lower", "a"));  // "a" belongs to the other slot
    EXPECT_EQ(sk.AttachmentName(lower), "c");

    // An empty name is a valid request that hides the slot, so it returns true.
    EXPECT_TRUE(sk.SetAttachment("lower", ""));
    EXPECT_EQ(sk.GetAttachment(lower), nullptr);
    // Restores the attachment names but not the skin.
    sk.SetSlotsToSetupPose();
    EXPECT_EQ(region(lower), "c");  // "b" again, drawn by the red skin

    ASSERT_TRUE(sk.SetSkin(""));
    EXPECT_EQ(region(lower), "b");
}

TEST(Skeleton, MeshHasAQuadPerShownAttachmentInDrawOrder) {
    auto data = skeltest::LoadArm();
    ASSERT_TRUE(data);
    Skeleton sk(data);
    sk.color = {1, 1, 1, 0.5f};
    SkeletonMesh m;
    m.Build(sk);

    // Two quads of four vertices and six indices each. They share a page and a blend mode, so one
    // batch covers both.
    ASSERT_EQ(m.mesh.vertices.size(), 8u);
    ASSERT_EQ(m.mesh.indices.size(), 12u);
    ASSERT_EQ(m.batches.size(), 1u);
    EXPECT_EQ(m.batches[0].indexCount, 12u);
    const Vector2 upper[4] = {{0, -1}, {0, 1}, {10, 1}, {10, -1}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(m.mesh.vertices[i].position, upper[i], "upper");
        ExpectNear(m.mesh.vertices[4 + i].position, upper[i] + Vector2(10, 0), "lower");
    }
    EXPECT_EQ(m.mesh.vertices[4].uv, Vector2(0.5f, 0.5f));  // "b": top-right quarter
    EXPECT_EQ(m.mesh.vertices[6].uv, Vector2(1, 1));
    // skeleton 0.5 x slot 0x80 x attachment 1
    EXPECT_EQ(m.mesh.vertices[0].color, (Color32{255, 255, 255, 128}));
    // The lower slot's alpha of 128 is halved by the skeleton's alpha to 64. The upper slot is
    // opaque, so its 255 x 0.5 = 127.5 rounds up to 128.
    EXPECT_EQ(m.mesh.vertices[4].color, (Color32{255, 255, 255, 64}));
    // Two triangles sharing the diagonal from corner 4 to corner 6. The second quad's indices
    // start at 4 because the first quad used vertices 0 to 3.
    const uint32_t quad[6] = {4, 5, 6, 6, 7, 4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.mesh.indices[6 + i], quad[i]);

    ASSERT_TRUE(m.bounds);
    EXPECT_NEAR(m.bounds->xMin(), 0, 1e-5f);
    EXPECT_NEAR(m.bounds->yMin(), -1, 1e-5f);
    EXPECT_NEAR(m.bounds->xMax(), 20, 1e-5f);
    EXPECT_NEAR(m.bounds->yMax(), 1, 1e-5f);
    // The bounds computed straight from the pose must agree with those gathered while building the
    // mesh.
    EXPECT_EQ(sk.ComputeBounds(), m.bounds);

    // Draw order decides what comes first; an invisible skeleton keeps its place.
    sk.DrawOrder() = {1, 0};
    sk.color.a = 0;
    m.Build(sk);
    // Still 8 and not 16: a rebuild replaces the earlier contents, so one mesh object can be used
    // again for each pose.
    ASSERT_EQ(m.mesh.vertices.size(), 8u);
    ExpectNear(m.mesh.vertices[0].position, {10, -1}, "lower first");
    EXPECT_EQ(m.mesh.vertices[0].color.a, 0);
    EXPECT_TRUE(m.bounds);

    sk.SetAttachment("upper", "");
    sk.SetAttachment("lower", "");
    m.Build(sk);
    EXPECT_TRUE(m.mesh.Empty());
    EXPECT_TRUE(m.batches.empty());
    // With nothing shown the bounds are absent, which keeps an empty skeleton apart from one of
    // zero size at the origin.
    EXPECT_FALSE(m.bounds);
    EXPECT_FALSE(sk.ComputeBounds());
}

TEST(Skeleton, BatchesBreakOnPageAndBlendChanges) {
    auto r = SkeletonJson::Parse(R"({
      "atlas": { "pages": [
        { "image": "one.png", "width": 2, "height": 2, "regions": { "p": { "width": 2, "height": 2 } } },
        { "image": "two.png", "width": 2, "height": 2, "regions": { "q": { "width": 2, "height": 2 } } } ] },
      "bones": [ { "name": "r" } ],
      "slots": [ { "name": "a", "bone": "r", "attachment": "p" }, { "name": "b", "bone": "r", "attachment": "p" },
                 { "name": "c", "bone": "r", "attachment": "q" }, { "name": "d", "bone": "r", "attachment": "q", "blend": "additive" },
                 { "name": "e", "bone": "r", "attachment": "p" } ],
      "skins": { "default": { "a": { "p": {} }, "b": { "p": {} }, "c": { "q": {} }, "d": { "q": {} }, "e": { "p": {} } } } })");
    ASSERT_TRUE(r.Ok()) << r.Error();
    Skeleton sk(*r);
    SkeletonMesh m;
    m.Build(sk);
    struct Want { int page; BlendMode blend; uint32_t first, count; };
    // Slots a and b merge into 12 indices. Slot d shares c's page but differs in blend mode. Slot
    // e matches the first batch again, yet cannot join it, because it would then be drawn behind c
    // and d. Each first index is the sum of the counts before it: 12, 18, 24.
    const Want want[] = {{0, BlendMode::Alpha, 0, 12}, {1, BlendMode::Alpha, 12, 6}, {1, BlendMode::Additive, 18, 6}, {0, BlendMode::Alpha, 24, 6}};
    ASSERT_EQ(m.batches.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.batches[i].page, want[i].page) << i;
        EXPECT_EQ(m.batches[i].blend, want[i].blend) << i;
        EXPECT_EQ(m.batches[i].firstIndex, want[i].first) << i;
        EXPECT_EQ(m.batches[i].indexCount, want[i].count) << i;
    }
}
