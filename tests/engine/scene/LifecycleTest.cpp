/*
 * Records the notices that behaviours get from the engine and compares their order with the
 * expected one, from scene load through frames, activation, destruction and copying. Recording
 * behaviours append labelled strings to one global list, which the fixture clears before each test
 * and Take() reads and empties, so a comparison covers only what happened since the last clearing.
 * Step() advances frames of 1/60 s against a fixed step of 0.02 s, so a frame's number decides
 * whether it holds a fixed step, and the expected lists rely on that.
 */
#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

#include <functional>

using namespace eng;

namespace {

std::vector<std::string> events;

class Rec : public Behaviour {
public:
    // A label in scene text is set before Awake. For a component added from code, Awake and
    // OnEnable run inside AddComponent, before a test can set the label, so they are recorded with
    // the "?".
    std::string label = "?";
    // Runs after the Update entry is recorded, so a test can change the scene in the middle of the
    // per-frame pass, while later behaviours still wait for their turn.
    std::function<void(Rec*)> onUpdate;
    void Awake() override { events.push_back(label + ".Awake"); }
    void OnEnable() override { events.push_back(label + ".OnEnable"); }
    void Start() override { events.push_back(label + ".Start"); }
    void Update() override {
        events.push_back(label + ".Update");
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { events.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { events.push_back(label + ".FixedUpdate"); }
    void OnDisable() override { events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { events.push_back(label + ".OnDestroy"); }
};

// Destroys another object, immediately, from its Start.
class Remover : public Behaviour {
public:
    SceneObject* victim = nullptr;
    void Start() override {
        events.push_back("remover.Start");
        DestroyImmediate(victim);
    }
};

class BaseStep : public Behaviour {
public:
    void Awake() override { events.push_back("base.Awake"); }
    void Start() override { events.push_back("base.Start"); }
};

// Replaces Awake without calling the base version and inherits Start, so the prefix of an entry
// tells which version ran.
class ReplacingStep : public BaseStep {
public:
    void Awake() override { events.push_back("derived.Awake"); }
};

// B is a child of A, and the expected lists count on the parent coming before the child in each
// pass.
const char* kTwoObjects = R"({"objects": [
  {"id": 1, "name": "A", "components": [{"type": "Rec", "label": "a"}],
   "children": [{"name": "B", "components": [{"type": "Rec", "label": "b"}]}]}
]})";

class Lifecycle : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        // The entry marks where the load notice falls among the others. The delegate is a member
        // because TearDown has to hand it to Remove.
        loadedHandler = [](Scene*, LoadSceneMode) { events.push_back("sceneLoaded"); };
        SceneManager::SceneLoaded().Add(loadedHandler);
    }
    void TearDown() override {
        SceneManager::SceneLoaded().Remove(loadedHandler);
        EngineTest::TearDown();
    }
    std::vector<std::string> Take() {
        auto e = events;
        events.clear();
        return e;
    }
    Delegate<void(Scene*, LoadSceneMode)> loadedHandler;
};

using V = std::vector<std::string>;

} // namespace

// Scene text names a component by the string given here, and its "label" key fills the field of
// that name, so Rec can be built from kTwoObjects.
ENG_REGISTER(LifecycleTestTypes) {
    Reg<Rec, Behaviour>("Rec").Field("label", &Rec::label);
    Reg<BaseStep, Behaviour>("BaseStep");
    Reg<ReplacingStep, BaseStep>("ReplacingStep");
}

TEST_F(Lifecycle, SceneLoadThenFirstFramesInOrder) {
    LoadScene(kTwoObjects);
    // Each object gets Awake and then OnEnable before the next one is touched, and Start is left
    // to the first frame. The extra parentheses keep the commas inside the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "sceneLoaded"}));
    Step();  // t = 1/60: no fixed step yet
    EXPECT_EQ(Take(), (V{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    Step();  // t = 2/60 passes 0.02: one fixed step before the per-frame steps
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Sixty frames of 1/60 s make 1 s, and 1 s / 0.02 s gives 50 fixed steps, so ten of the frames
// hold none.
TEST_F(Lifecycle, FiftyFixedStepsPerSixtyFrames) {
    LoadScene(kTwoObjects);
    Step(60);
    int fixed = 0;
    for (auto& e : events) fixed += e == "a.FixedUpdate";
    EXPECT_EQ(fixed, 50);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::Seconds(), 1.0, 1e-9);
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
    LoadScene(R"({"objects": [{"name": "A", "active": false, "components": [{"type": "Rec", "label": "a"}]}]})");
    Step(2);
    EXPECT_EQ(Take(), V{"sceneLoaded"});
    SceneObject* a = SceneObject::FindWithTag("Untagged");
    EXPECT_EQ(a, nullptr);  // inactive objects are not found
    SceneObject* root = SceneManager::GetActiveScene()->GetRootObjects()[0];
    root->SetActive(true);
    // Awake was held back at load and runs now, inside SetActive. Start still waits for the next
    // frame.
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    root->SetActive(true);  // no change, no notice
    EXPECT_TRUE(Take().empty());
    Step();  // frame 3 holds a fixed step
    // Time goes from 2/60 to 3/60 s = 0.05 s here and passes 0.04, hence the fixed step.
    EXPECT_EQ(Take(), (V{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    root->SetActive(false);
    root->SetActive(false);
    EXPECT_EQ(Take(), V{"a.OnDisable"});
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    LoadScene(R"({"objects": [{"name": "A", "components": [{"type": "Rec", "label": "a", "enabled": false}]}]})");
    Step();
    // Awake depends on the object being active, not on the component being enabled. OnEnable,
    // Start and Update are still missing after a whole frame.
    EXPECT_EQ(Take(), (V{"a.Awake", "sceneLoaded"}));
    auto* rec = SceneObject::Find("A")->GetComponent<Rec>();
    rec->SetEnabled(true);
    EXPECT_EQ(Take(), V{"a.OnEnable"});
    Step();  // the first step of a frame starts it, here the fixed step
    EXPECT_EQ(Take(), (V{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentsAddedDuringUpdateStartBeforeTheirFirstUpdate) {
    LoadScene(kTwoObjects);
    Step();
    Take();
    auto* a = SceneObject::Find("A")->GetComponent<Rec>();
    a->onUpdate = [](Rec* self) {
        self->onUpdate = nullptr;
        SceneObject* c = SceneObject::Create("C");
        auto* r = c->AddComponent<Rec>();  // Awake and OnEnable run inside AddComponent
        r->label = "c";
        events.push_back("added");
    };
    Step();
    // c was labelled after its creation notices; it starts before the late steps and
    // gets its first per-frame step in the next frame
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "?.Awake", "?.OnEnable", "added", "b.Update",
                         "c.Start", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update",
                         "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringIterationIsDeferredAndStopsFurtherSteps) {
    LoadScene(kTwoObjects);
    Step();
    Take();
    auto* a = SceneObject::Find("A")->GetComponent<Rec>();
    Ref<SceneObject> b(SceneObject::Find("A/B"));
    a->onUpdate = [b](Rec* self) {
        self->onUpdate = nullptr;
        Destroy(b.Get());
    };
    Step();
    // B had its fixed step before A's Update asked for its removal. After that it gets neither
    // Update nor LateUpdate, while OnDisable and OnDestroy wait until the late steps are over.
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(b);
    EXPECT_EQ(SceneObject::Find("A")->ChildCount(), 0u);
}

TEST_F(Lifecycle, DestroyImmediateOfALaterBehaviourDuringIteration) {
    LoadScene(kTwoObjects);
    Step();
    Take();
    auto* a = SceneObject::Find("A")->GetComponent<Rec>();
    a->onUpdate = [](Rec* self) {
        self->onUpdate = nullptr;
        DestroyImmediate(SceneObject::Find("A/B"));
    };
    Step();
    // Unlike with Destroy, both closing notices come inside A's Update, before the late steps. B
    // was next in the running pass, so the pass has to cope with an entry that vanishes ahead of
    // it.
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    LoadScene(kTwoObjects);
    SceneObject* a = SceneObject::Find("A");
    Ref<Rec> rec(a->GetComponent<Rec>());
    Take();
    Destroy(rec.Get());
    Destroy(a->GetTransform());  // refused with an error
    Step();
    EXPECT_FALSE(rec);
    EXPECT_NE(SceneObject::Find("A"), nullptr);
    EXPECT_TRUE(log.Contains("Can't destroy Transform"));
}

TEST_F(Lifecycle, ADerivedClassReplacesItsBaseStep) {
    SceneObject* o = SceneObject::Create("O");
    o->AddComponent<ReplacingStep>();
    Step();
    EXPECT_EQ(Take(), (V{"derived.Awake", "base.Start"}));
}

TEST_F(Lifecycle, RefReadsEmptyAfterDestroy) {
    SceneObject* o = SceneObject::Create("O");
    Ref<SceneObject> ro(o);
    Ref<Rec> rc(o->AddComponent<Rec>());
    Ref<Transform> rt(o->GetTransform());
    Destroy(o);
    EXPECT_TRUE(ro && rc && rt);  // still there until the end of the frame
    Step();
    // Destroying the object also empties refs to its component and its transform.
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rt);
    EXPECT_TRUE(ro == nullptr);
    // a new object in the same slot is not mistaken for the old one
    SceneObject* n = SceneObject::Create("N");
    EXPECT_FALSE(ro);
    EXPECT_NE(Ref<SceneObject>(n), ro);
}

// A behaviour freed while it waits for its Start, even by a Start of the same
// pass, is skipped (the sanitizer build shows a use of freed memory otherwise).
TEST_F(Lifecycle, ABehaviourDestroyedBeforeItsStartIsSkipped) {
    SceneObject* first = SceneObject::Create("First");
    // Created after First, so its Start would come later in the same pass; the test depends on
    // that order.
    SceneObject* second = SceneObject::Create("Second");
    auto* remover = first->AddComponent<Remover>();
    Rec* rec = second->AddComponent<Rec>();
    rec->label = "victim";
    remover->victim = second;
    // Drops the entries that AddComponent recorded while the label was still "?".
    Take();
    Step();
    EXPECT_EQ(Take(), (V{"remover.Start", "victim.OnDisable", "victim.OnDestroy"}));
}

// Checked builds stop at a "*" on a ref whose target is gone, naming the type.
TEST(RefDeathTest, DereferencingAnEmptyRefAbortsInCheckedBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "unchecked in release builds";
#else
    // This style runs the dying statement in a newly started copy of the test program, not in a
    // bare fork of a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ref<SceneObject> empty;
    EXPECT_DEATH((void)*empty, "empty Ref<SceneObject> was dereferenced");
#endif
}

TEST_F(Lifecycle, SurvivingObjectsOutliveASingleLoad) {
    LoadScene(kTwoObjects);
    SceneObject* keep = SceneObject::Create("Keep");
    DontDestroyOnLoad(keep);
    Ref<SceneObject> a(SceneObject::Find("A"));
    LoadScene(R"({"objects": [{"name": "Other"}]})", "Second");
    Step();
    EXPECT_FALSE(a);
    EXPECT_NE(SceneObject::Find("Keep"), nullptr);
    EXPECT_NE(SceneObject::Find("Other"), nullptr);
}

// A copy made inside a per-frame step is created at once, starts before the
// late steps and joins the per-frame steps in the next frame, like an added
// component; the steps in progress are not disturbed.
TEST_F(Lifecycle, ObjectsInstantiatedDuringUpdateJoinTheNextFrame) {
    LoadScene(kTwoObjects);
    Step();
    Take();
    auto* a = SceneObject::Find("A")->GetComponent<Rec>();
    SceneObject* b = SceneObject::Find("A/B");
    SceneObject* copy = nullptr;
    a->onUpdate = [&](Rec* self) {
        self->onUpdate = nullptr;
        copy = Instantiate(b);
        copy->GetComponent<Rec>()->label = "copy";
        events.push_back("copied");
    };
    Step();
    ASSERT_NE(copy, nullptr);
    // The source sits under A, but a copy made without naming a parent becomes a root object.
    EXPECT_EQ(copy->GetParent(), nullptr);
    // The first b.Awake and b.OnEnable come from the copy: it carries its source's label and is
    // renamed only after Instantiate returns. The b.Update after "copied" is the source's own.
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "copied", "b.Update",
                         "copy.Start", "a.LateUpdate", "b.LateUpdate", "copy.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "copy.FixedUpdate", "a.Update", "b.Update", "copy.Update",
                         "a.LateUpdate", "b.LateUpdate", "copy.LateUpdate"}));
}
