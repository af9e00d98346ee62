// The world skeleton component: loading by key, the set-up pose drawn in
// place, animation with the frame time, notices, visibility and bad content.

#include "engine/render/RenderCallbacks.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "tests/engine/skeleton/SkeletonComponentsFixture.h"

using namespace eng;
using skeltest::kBlue;
using skeltest::kGreen;
using skeltest::kRed;
using skeltest::kWhite;

namespace {

// Puts the component on the small pix skeleton. Its arm stands at y -4 in the set-up pose and
// raise lifts it by 8 over one second, which is where the heights in these tests come from.
class SkeletonAnimationTest : public skeltest::SkeletonSceneTest {
protected:
    // The fields are filled in after AddComponent. They still count because the skeleton is built
    // later, on first use.
    SkeletonAnimation* MakeSkeleton(Vector3 position = {0, 0, 0}, const std::string& animation = "", bool loop = false) {
        SceneObject* o = SceneObject::Create("Sprout");
        o->GetTransform()->SetPosition(position);
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->pixelsPerUnit = 10;
        s->startingAnimation = animation;
        s->loop = loop;
        s->skeletonData = SkeletonPlayer::LoadDataAsset("skeletons/pix.json");
        return s;
    }
    static SkeletonDataPtr Pix() {
        auto r = SkeletonJson::Parse(skeltest::kPix, "", "pix.json");
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has a
        // result; a failed parse gives null.
        EXPECT_TRUE(r.Ok()) << r.Error();
        return r.Ok() ? r.Value() : nullptr;
    }
    float ArmY(SkeletonAnimation* s) { return s->GetSkeleton()->FindBone("arm")->worldY; }
};

// Counts the renderer's visibility notices on its object.
class VisibilityProbe : public Behaviour, public IVisibilityHandler {
public:
    int visible = 0, invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

// Runs the skeleton only while its mesh is seen.
class RunWhileSeen : public Behaviour, public IVisibilityHandler {
public:
    // Awake syncs as well, because an object that starts off screen gets no notice that would
    // pause it.
    void Awake() override { Sync(); }
    void OnBecameVisible() override { Sync(); }
    void OnBecameInvisible() override { Sync(); }
    void Sync() {
        auto* anim = GetObject()->GetComponent<SkeletonAnimation>();
        auto* r = GetObject()->GetComponent<MeshRenderer>();
        // Reads the renderer's present state, so the callers need not say which notice came. If
        // either component is absent, nothing changes.
        if (anim && r) anim->SetEnabled(r->IsVisible());
    }
};

} // namespace

TEST_F(SkeletonAnimationTest, LoadsByResourcePathAndByAssetKey) {
    WriteSkeleton("resources/chars/pix.skel.json");
    auto byPath = Resources::Load<SkeletonData>("chars/pix");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->name, "pix");
    EXPECT_EQ(byPath->animations.size(), 2u);

    // The renderer is listed after the skeleton, so the component must not settle on a renderer of
    // its own before the scene's one is there.
    LoadScene(R"({"objects": [{"name": "S", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "skeletons/pix.json", "initialSkinName": "alt",
         "startingAnimation": "raise", "loop": true, "timeScale": 2, "pixelsPerUnit": 10},
        {"type": "MeshRenderer", "sortingOrder": 7}]}]})");
    auto* s = SceneObject::Find("S")->GetComponent<SkeletonAnimation>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->IsValid());
    EXPECT_EQ(s->SkinName(), "alt");
    EXPECT_EQ(s->AnimationName(), "raise");
    // the scene's own renderer is used, not a second one
    EXPECT_EQ(s->GetObject()->GetComponents<MeshRenderer>().size(), 1u);
    EXPECT_EQ(s->GetMeshRenderer()->sortingOrder, 7);
    EXPECT_EQ(s->PageTextures().size(), 2u);
    EXPECT_NE(s->PageTextures()[1], nullptr);
}

TEST_F(SkeletonAnimationTest, SetupPoseIsDrawnWhereTheObjectIs) {
    MakeCamera();
    struct Case {
        Vector3 position;
        int dx, dy;  // pixels
    };
    // At 10 pixels per unit a shift of 0.2 units moves both quads by 2 pixels, from x 4 to 6 and
    // from 12 to 14.
    for (const Case& c : {Case{{0, 0, 0}, 0, 0}, Case{{0.2f, 0.1f, 0}, 2, 1}, Case{{-0.3f, -0.2f, 0}, -3, -2}}) {
        SkeletonAnimation* s = MakeSkeleton(c.position);
        Step();
        ExpectQuads({{4 + c.dx, 12 + c.dy, kRed}, {12 + c.dx, 4 + c.dy, kGreen}}, "at " + std::to_string(c.dx));
        // Destroyed at once, so that it is not in the picture of the next case.
        DestroyImmediate(s->GetObject());
    }
}

TEST_F(SkeletonAnimationTest, SkinsColourAndMirroringReachThePicture) {
    MakeCamera();
    SkeletonAnimation* s = MakeSkeleton();
    ASSERT_TRUE(s->SetSkin("alt"));  // the arm from the second page
    Step();
    ExpectQuads({{4, 12, kRed}, {12, 4, kBlue}}, "alt skin");
    // Body and arm now come from different page textures, which takes one part for each.
    EXPECT_EQ(s->GetMeshRenderer()->Parts().size(), 2u);

    s->SetColor({0, 1, 1, 1});  // takes the red out: the body turns black
    Step();
    ExpectQuads({{12, 4, kBlue}}, "tinted");

    s->SetColor(Color::White());
    ASSERT_TRUE(s->SetAttachment("arm", ""));
    Step();
    ExpectQuads({{4, 12, kRed}}, "arm hidden");

    // Brings the hidden arm back but leaves the skin alone, so the arm is still blue.
    s->SetToSetupPose();
    // A scale of -1 swaps x 4 and x 12 around the object; the heights stay.
    s->GetObject()->GetTransform()->SetLocalScale({-1, 1, 1});
    Step();
    ExpectQuads({{12, 12, kRed}, {4, 4, kBlue}}, "mirrored");
}

TEST_F(SkeletonAnimationTest, AnimationAdvancesWithTheScaledFrameTime) {
    SkeletonAnimation* s = MakeSkeleton({0, 0, 0}, "raise", true);
    ASSERT_NE(s->GetSkeleton(), nullptr);  // built on first use
    EXPECT_TRUE(s->IsValid());
    EXPECT_FLOAT_EQ(ArmY(s), -4);
    Step(30);  // 0.5 s: half way up
    EXPECT_NEAR(ArmY(s), 0, 1e-3);
    // 0.5 s at half speed adds 0.25 s, and at 0.75 s the arm is at -4 + 8 * 0.75 = 2.
    s->timeScale = 0.5f;
    Step(30);  // another 0.25 s of animation
    EXPECT_NEAR(ArmY(s), 2, 1e-3);
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(ArmY(s), 2, 1e-3);
    // Put back before the component is disabled, so that the next standstill can come only from
    // SetEnabled.
    Time::SetTimeScale(1);
    s->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(ArmY(s), 2, 1e-3);
    // the disabled component still answers calls; UpdateAnimation steps it by hand
    s->UpdateAnimation(0.5f);
    // timeScale is still 0.5 and applies here too: 0.75 + 0.5 * 0.5 = 1.0 s, the top of raise.
    EXPECT_NEAR(ArmY(s), 4, 1e-3);
}

TEST_F(SkeletonAnimationTest, DrawnPoseFollowsTheAnimation) {
    MakeCamera();
    SkeletonAnimation* s = MakeSkeleton({0, 0, 0}, "raise");
    // Frozen, so that the drawn pose comes from the track time set by hand and not from the steps.
    s->timeScale = 0;
    Step();
    ExpectQuads({{4, 12, kRed}, {12, 4, kGreen}}, "frozen at the start");
    s->GetAnimationState()->GetCurrent(0)->trackTime = 0.5f;  // arm up by 4 pixels
    Step();
    ExpectQuads({{4, 12, kRed}, {12, 8, kGreen}}, "half way");
}

TEST_F(SkeletonAnimationTest, EventAndCompletionReachListenersOnce) {
    SkeletonAnimation* s = MakeSkeleton();
    std::vector<std::string> heard;
    // Subscribed before SetAnimation so that the start notice is heard too. These handlers belong
    // to the component and serve whichever entry plays.
    s->onEvent += [&](TrackEntry& e, const SkeletonEvent& ev) {
        heard.push_back(e.AnimationName() + ":" + ev.name + ":" + std::to_string(ev.intValue));
    };
    s->onComplete += [&](TrackEntry& e) { heard.push_back("complete:" + e.AnimationName()); };
    s->onStart += [&](TrackEntry& e) { heard.push_back("start:" + e.AnimationName()); };
    ASSERT_NE(s->SetAnimation(0, "beat", false), nullptr);
    // Two seconds, well past the end of beat, to show that a one-shot does not complete again.
    Step(120);
    EXPECT_EQ(heard, (std::vector<std::string>{"start:beat", "beat:ping:3", "complete:beat"}));
    // an ended one-shot stays current: the name still reads
    EXPECT_EQ(s->AnimationName(), "beat");
    s->SetAnimationName("");
    EXPECT_EQ(s->AnimationName(), "");
}

TEST_F(SkeletonAnimationTest, LoopingCompletionRunsEveryLoopAndQueuedAnimationsFollow) {
    SkeletonAnimation* s = MakeSkeleton();
    int completions = 0;
    s->onComplete += [&](TrackEntry&) { ++completions; };
    // SetAnimationName has no loop argument and goes by this field, so the field is set first.
    s->loop = true;
    s->SetAnimationName("beat");
    Step(150);  // 2.5 s
    EXPECT_EQ(completions, 2);
    s->SetAnimation(0, "beat", false);
    s->AddAnimation(0, "raise", false, 0);
    Step(90);
    EXPECT_EQ(s->AnimationName(), "raise");
}

TEST_F(SkeletonAnimationTest, HandlerMayRebuildTheSkeletonFromItsOwnNotice) {
    // From a listener of the component, and from the entry's own callback
    // (which runs first; the old state's listeners then hear nothing more).
    for (bool fromEntry : {false, true}) {
        SkeletonAnimation* s = MakeSkeleton();
        int listenerCalls = 0, entryCalls = 0;
        // Initialize(true) replaces the skeleton and its state while the old state is still
        // sending the notice. The entry that called belongs to that old state, so the handlers do
        // not touch it afterwards.
        auto rebuild = [s] {
            s->startingAnimation = "raise";
            s->Initialize(true);
        };
        s->onComplete += [&](TrackEntry&) {
            ++listenerCalls;
            rebuild();
        };
        TrackEntry* e = s->SetAnimation(0, "beat", false);
        ASSERT_NE(e, nullptr);
        if (fromEntry)
            e->onComplete = [&](TrackEntry&) {
                ++entryCalls;
                rebuild();
            };
        // 70 steps carry beat past its end but leave raise too little time to complete, so a
        // second listener call would be a repeated notice.
        Step(70);
        EXPECT_EQ(entryCalls, fromEntry ? 1 : 0);
        EXPECT_EQ(listenerCalls, fromEntry ? 0 : 1);
        ASSERT_TRUE(s->IsValid());
        EXPECT_EQ(s->AnimationName(), "raise");
        Step(10);
        EXPECT_GT(ArmY(s), -4);
        DestroyImmediate(s->GetObject());
    }
}

TEST_F(SkeletonAnimationTest, VisibilityNoticesFollowTheMesh) {
    MakeCamera();
    // 5 units are 50 skeleton pixels to the side, which puts the mesh out of view.
    SkeletonAnimation* s = MakeSkeleton({5, 0, 0});
    auto* probe = s->GetObject()->AddComponent<VisibilityProbe>();
    Step();
    EXPECT_EQ(probe->visible, 0);
    s->GetObject()->GetTransform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(probe->visible, 1);
    EXPECT_TRUE(s->GetMeshRenderer()->IsVisible());
    // a disabled skeleton keeps its mesh, so it still leaves the view
    s->SetEnabled(false);
    s->GetObject()->GetTransform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(probe->invisible, 1);
}

TEST_F(SkeletonAnimationTest, SkeletonEnabledOnlyWhileSeenStartsOffScreenPaused) {
    MakeCamera();
    SceneObject* o = SceneObject::Create("Prop");
    o->GetTransform()->SetPosition({5, 0, 0});
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->pixelsPerUnit = 10;
    s->skeletonData = Pix();
    s->loop = true;
    s->startingAnimation = "raise";
    // Initialised first so that the renderer is there when RunWhileSeen wakes; with none, Sync
    // would leave the skeleton running.
    ASSERT_TRUE(s->Initialize(false));
    o->AddComponent<RunWhileSeen>();
    EXPECT_FALSE(s->IsEnabled());
    Step(20);
    EXPECT_FLOAT_EQ(ArmY(s), -4);
    o->GetTransform()->SetPosition({0, 0, 0});  // scrolled into view
    // This step finds the mesh in view and sends the notice that enables the skeleton; the steps
    // after it move the arm.
    Step();
    EXPECT_TRUE(s->IsEnabled());
    Step(30);
    EXPECT_GT(ArmY(s), -4);
}

TEST_F(SkeletonAnimationTest, BrokenOrMissingContentLogsAndStaysInert) {
    // x names a parent that is not among the bones, and that makes the whole file fail to load.
    WriteContent("skeletons/broken.json", R"({"bones": [ {"name": "root"}, {"name": "x", "parent": "nowhere"} ]})");
    LoadScene(R"({"objects": [{"name": "B", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "skeletons/broken.json", "startingAnimation": "raise"}]}]})");
    auto* broken = SceneObject::Find("B")->GetComponent<SkeletonAnimation>();
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("broken.json"));
    EXPECT_FALSE(broken->IsValid());
    EXPECT_EQ(broken->SetAnimation(0, "raise", true), nullptr);
    EXPECT_FALSE(broken->SetSkin("alt"));
    EXPECT_EQ(broken->DefaultMix(), 0);
    Step(3);
    // Three frames and several calls leave a single line: the lack of data is reported once and
    // not per frame.
    EXPECT_EQ(log.CountContaining("no skeleton data"), 1);

    // a picture that is not there: logged, and the page is drawn untextured
    std::filesystem::remove(contentDir / "skeletons/pix2.png");
    MakeCamera();
    SkeletonAnimation* s = MakeSkeleton();
    ASSERT_TRUE(s->SetSkin("alt"));
    EXPECT_TRUE(log.Contains("pix2.png"));
    Step();
    ExpectQuads({{4, 12, kRed}, {12, 4, kWhite}}, "untextured page");

    // unknown names warn and change nothing
    log.Clear();
    EXPECT_EQ(s->SetAnimation(0, "nope", false), nullptr);
    EXPECT_FALSE(s->SetSkin("nope"));
    EXPECT_EQ(s->SkinName(), "alt");
    EXPECT_GE(log.Count(LogType::Warning), 2);
}

TEST_F(SkeletonAnimationTest, CloneHasItsOwnSkeletonAndOneRenderer) {
    MakeCamera();
    SkeletonAnimation* s = MakeSkeleton({-0.5f, 0, 0}, "raise", true);
    s->GetMeshRenderer()->sortingOrder = 3;
    Step(30);
    // The copy brings a renderer along, so the cloned component has to take that one over and not
    // add another.
    SceneObject* copy = Instantiate(s->GetObject());
    copy->GetTransform()->SetPosition({0.5f, 0, 0});
    auto* c = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(copy->GetComponents<MeshRenderer>().size(), 1u);
    EXPECT_EQ(c->GetMeshRenderer(), copy->GetComponent<MeshRenderer>());
    EXPECT_EQ(c->GetMeshRenderer()->sortingOrder, 3);
    ASSERT_NE(c->GetSkeleton(), s->GetSkeleton());
    EXPECT_EQ(c->AnimationName(), "raise");
    // Only the copy is frozen. If the two shared a skeleton or a state, their arms could not end
    // up at different heights.
    c->timeScale = 0;
    const float before = ArmY(c);
    Step(10);
    EXPECT_FLOAT_EQ(ArmY(c), before);
    EXPECT_GT(ArmY(s), before);
}

TEST_F(SkeletonAnimationTest, DestroyedSkeletonLeavesTheSystemAndClearsItsMesh) {
    SkeletonAnimation* s = MakeSkeleton({0, 0, 0}, "raise", true);
    Step();
    EXPECT_EQ(SkeletonSystem::Current()->Count(), 1u);
    // Taken before Destroy, since s must not be used afterwards. Only the component is destroyed,
    // so the renderer lives on.
    MeshRenderer* r = s->GetMeshRenderer();
    EXPECT_FALSE(r->Mesh().Empty());
    Destroy(s);
    Step();
    EXPECT_EQ(SkeletonSystem::Current()->Count(), 0u);
    // An emptied mesh keeps the last pose from staying on screen.
    EXPECT_TRUE(r->Mesh().Empty());
}
