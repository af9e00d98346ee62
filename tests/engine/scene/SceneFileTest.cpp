/*
 * Loads scenes and templates from JSON text and checks the objects, references and notices that
 * result, then writes, clones and unloads them. Components registered here hold references of
 * several kinds, and a shared scene text links them inside and outside one tree, so that loading,
 * writing and cloning can be tested against the same links. A global trace records when a watching
 * behaviour gets its notices. Objects of an unloaded scene are freed only at the end of a frame,
 * so a test has to step once before it checks for that.
 */
#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Has one field for each kind of reference the tests resolve: to an object, to a component, to a
// transform, and a list of objects.
class Link : public Behaviour {
public:
    Ref<SceneObject> target;
    Ref<Link> peer;
    Ref<Transform> where;
    std::vector<Ref<SceneObject>> many;
    float weight = 1;
};

std::vector<std::string> trace;

// A field whose name is a reserved key of the scene format.
class Shape : public Behaviour {
public:
    int type = 0;
};

class Watcher : public Behaviour {
public:
    void Awake() override { trace.push_back("Awake"); }
    void OnEnable() override { trace.push_back("OnEnable"); }
    void Start() override { trace.push_back("Start"); }
};

// Ids 1, 3 and 5 are objects, 2 and 4 are Link components. Root's Link points at 3 and 4, which
// come later in the text, so a reference cannot be resolved while its own component is being read.
// Child's Link points back to 2 and to 5, which lies outside Root's tree.
const char* kScene = R"({"objects": [
  {"id": 1, "name": "Root", "tag": "Player", "layer": "UI",
   "transform": {"position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
   "components": [{"type": "Link", "id": 2, "target": {"ref": 3}, "peer": {"ref": 4}, "where": {"ref": 3},
                   "many": [{"ref": 1}, {"ref": 3}, null], "weight": 0.5}],
   "children": [
     {"id": 3, "name": "Child", "active": false,
      "components": [{"type": "Link", "id": 4, "peer": {"ref": 2}, "target": {"ref": 5}}]}
   ]},
  {"id": 5, "name": "Outside"}
]})";

} // namespace

// The field names are the keys used in the scene text, and the class name is what "type" refers
// to.
ENG_REGISTER(SceneFileTestTypes) {
    Reg<Link, Behaviour>("Link")
        .Field("target", &Link::target)
        .Field("peer", &Link::peer)
        .Field("where", &Link::where)
        .Field("many", &Link::many)
        .Field("weight", &Link::weight);
    Reg<Watcher, Behaviour>("Watcher");
    Reg<Shape, Behaviour>("Shape").Field("type", &Shape::type);
}

using SceneFile = gktest::EngineTest;

TEST_F(SceneFile, LoadsObjectsReferencesAndTransforms) {
    LoadScene(kScene);
    SceneObject* root = SceneObject::Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTag(), "Player");
    // The text gives the layer by name, while the object holds its number.
    EXPECT_EQ(root->GetLayer(), 5);
    Transform* t = root->GetTransform();
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1e-3);
    Link* l = root->GetComponent<Link>();
    SceneObject* child = root->FindChild("Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(l->target.Get(), child);
    EXPECT_EQ(l->where.Get(), child->GetTransform());  // an object id gives its transform
    EXPECT_EQ(l->peer.Get(), child->GetComponent<Link>());
    ASSERT_EQ(l->many.size(), 3u);
    EXPECT_EQ(l->many[0].Get(), root);
    // A null in the list keeps its place as an empty ref, so the list still has three entries.
    EXPECT_FALSE(l->many[2]);
    EXPECT_EQ(child->GetComponent<Link>()->peer.Get(), l);
    // a child's world position goes through the parent's rotation and scale
    child->SetActive(true);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    // Root's scale turns (1, 0, 0) into (2, 0, 0), its quarter turn about z makes that (0, 2, 0),
    // and its position (1, 2, 0) brings it to (1, 4, 0).
    Vector3 w = child->GetTransform()->Position();
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, 4, 1e-4);
}

TEST_F(SceneFile, WriteThenLoadGivesTheSameTree) {
    LoadScene(kScene);
    // Two written forms are compared, not the hand-written text, which may differ in layout and
    // still mean the same.
    Json first = SceneWriter::WriteScene(*SceneManager::GetActiveScene());
    LoadScene(first.Dump(), "Again");
    Json second = SceneWriter::WriteScene(*SceneManager::GetActiveScene());
    EXPECT_EQ(first.Dump(2), second.Dump(2));
    // A field that the writer dropped would be missing from both dumps and leave them equal. Here
    // it would show, as the weight would be back at its default of 1.
    EXPECT_NEAR(SceneObject::Find("Root")->GetComponent<Link>()->weight, 0.5f, 1e-6);
}

TEST_F(SceneFile, CloneRemapsInsideReferencesAndKeepsOutsideOnes) {
    LoadScene(kScene);
    SceneObject* root = SceneObject::Find("Root");
    SceneObject* outside = SceneObject::Find("Outside");
    // A reference to something inside the copied tree has to lead to the copy's counterpart, or
    // the copy would act on the original's parts. Outside has no counterpart, so that reference
    // stays as it is.
    SceneObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Root(Clone)");
    Link* cl = copy->GetComponent<Link>();
    SceneObject* cchild = copy->FindChild("Child");
    EXPECT_EQ(cl->target.Get(), cchild);                     // inside: the copy's child
    EXPECT_EQ(cl->peer.Get(), cchild->GetComponent<Link>());
    EXPECT_EQ(cl->many[0].Get(), copy);
    EXPECT_EQ(cchild->GetComponent<Link>()->peer.Get(), cl);
    EXPECT_EQ(cchild->GetComponent<Link>()->target.Get(), outside);  // outside: kept
    EXPECT_EQ(copy->GetTransform()->Position(), root->GetTransform()->Position());
}

TEST_F(SceneFile, TemplatesInstantiateAndNestWithOverrides) {
    WriteContent("resources/Windows/Box.template.json",
                 R"({"object": {"id": 1, "name": "Box", "components": [{"type": "Link", "target": {"ref": 2}, "weight": 2}],
                     "children": [{"id": 2, "name": "Lid"}]}})");
    auto t = Resources::LoadTemplate("Windows/Box");
    ASSERT_NE(t, nullptr);
    SceneObject* a = Instantiate(*t);
    // The template stores the target as id 2, and each instance resolves it to its own Lid.
    EXPECT_EQ(a->GetComponent<Link>()->target.Get(), a->FindChild("Lid"));
    // The entry names a template and overrides parts of it. The Link entry is merged into the
    // template's Link and does not add a second one: the weight goes from 2 to 9, while the
    // target, which is not mentioned, keeps pointing at the Lid.
    LoadScene(R"({"objects": [{"name": "Shelf", "children": [
        {"template": "Windows/Box", "name": "BigBox", "components": [{"type": "Link", "weight": 9}]}]}]})");
    SceneObject* big = SceneObject::Find("Shelf/BigBox");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->GetComponents<Link>().size(), 1u);
    EXPECT_EQ(big->GetComponent<Link>()->weight, 9.0f);
    EXPECT_EQ(big->GetComponent<Link>()->target.Get(), big->FindChild("Lid"));
    EXPECT_EQ(Resources::LoadTemplate("Windows/None"), nullptr);
    EXPECT_TRUE(log.Contains("Template \"Windows/None\" not found"));
}

TEST_F(SceneFile, AsyncLoadWithHeldActivation) {
    WriteContent("scenes/Later.scene.json", R"({"objects": [{"name": "W", "components": [{"type": "Watcher"}]}]})");
    // The list is global, so entries left by an earlier test have to go first.
    trace.clear();
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Later");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    // Starts as true, so the check below also fails if the handler never runs.
    bool doneInHandler = true;
    Delegate<void(Scene*, LoadSceneMode)> h([&](Scene* s, LoadSceneMode) {
        trace.push_back("loaded " + s->Name());
        doneInHandler = op->IsDone();
    });
    SceneManager::SceneLoaded().Add(h);
    Step(5);
    // While activation is held, progress stays at 0.9 and no behaviour wakes, however many frames
    // pass.
    EXPECT_NEAR(op->Progress(), 0.9f, 1e-6);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(trace.empty());
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(doneInHandler);  // still not done while the notices ran
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable", "loaded Later"}));
    Step();
    // Start did not come in the frame that activated the scene but in the one after it.
    EXPECT_EQ(trace.back(), "Start");
    // The handler refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    SceneManager::SceneLoaded().Remove(h);
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    EXPECT_TRUE(log.Contains("Scene 'NoSuchScene' couldn't be loaded"));
}

TEST_F(SceneFile, BrokenFilesAreReportedWithTheirPlace) {
    // This is not valid JSON, as the list is closed while the object in it is still open, so no
    // scene comes back.
    EXPECT_EQ(LoadScene("{\"objects\": [ {\"name\": \"A\" ]}"), nullptr);
    EXPECT_TRUE(log.Contains("line 1"));
    WriteContent("scenes/Bad.scene.json", "{\"objects\": 5}");
    // This is valid JSON of the wrong shape. The load still returns true and the problem appears
    // in the log, so the return value does not tell whether the content was good.
    EXPECT_TRUE(SceneManager::LoadScene("Bad"));
    EXPECT_TRUE(log.Contains("a scene needs a list \"objects\""));
}

TEST_F(SceneFile, FindByNameTagTypeAndHierarchyQueries) {
    LoadScene(kScene);
    EXPECT_NE(SceneObject::Find("Root"), nullptr);
    EXPECT_EQ(SceneObject::Find("Child"), nullptr);   // inactive
    EXPECT_EQ(SceneObject::FindWithTag("Player")->GetName(), "Root");
    EXPECT_EQ(FindObjectsOfType<Link>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Link>(true).size(), 2u);
    SceneObject* root = SceneObject::Find("Root");
    // The search includes the object it starts from: the one hit is Root's own Link. Child's is
    // added only when inactive objects are asked for.
    EXPECT_EQ(root->GetComponentsInChildren<Link>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Link>(true).size(), 2u);
    SceneObject* child = root->FindChild("Child");
    // This search also begins at the object itself, so it gives Child's own Link and not Root's.
    EXPECT_EQ(child->GetComponentInParent<Link>(true), child->GetComponent<Link>());
    EXPECT_NE(root->GetComponent(TypeOf<Behaviour>()), nullptr);  // by base type
}

TEST_F(SceneFile, AFieldNamedLikeAReservedKeyLoadsAndClonesUnderADollarKey) {
    // In a component entry "type" already names the class, so the field called type is written
    // with a dollar sign in front.
    LoadScene(R"({"objects": [{"name": "S", "components": [{"type": "Shape", "$type": 3}]}]})");
    SceneObject* s = SceneObject::Find("S");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(s->GetComponent<Shape>()->type, 3);
    // the copy keeps both the component's type and the field
    SceneObject* copy = Instantiate(s);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Shape>()->type, 3);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SceneFile, AdditiveLoadsJoinTheActiveSceneAndUnloadsNotifyAndFreeTheirObjects) {
    LoadScene(R"({"objects": [{"name": "M"}]})", "Main");
    WriteContent("scenes/Extra.scene.json", R"({"objects": [{"name": "E", "components": [{"type": "Watcher"}]}]})");
    std::vector<std::string> unloaded;
    Delegate<void(Scene*)> h([&](Scene* s) { unloaded.push_back(s->Name()); });
    SceneManager::SceneUnloaded().Add(h);

    ASSERT_TRUE(SceneManager::LoadScene("Extra", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Main");  // an additive load leaves the active scene
    Ref<SceneObject> e(SceneObject::Find("E"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetScene(), SceneManager::GetSceneByName("Extra"));
    EXPECT_NE(SceneObject::Find("M"), nullptr);

    EXPECT_TRUE(SceneManager::UnloadScene("Extra"));
    // The notice arrives inside UnloadScene, before another frame has run.
    EXPECT_EQ(unloaded, std::vector<std::string>{"Extra"});
    EXPECT_EQ(SceneObject::Find("E"), nullptr);  // gone from searches at once
    Step();
    EXPECT_FALSE(e);  // freed at the end of the frame
    EXPECT_NE(SceneObject::Find("M"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_FALSE(SceneManager::UnloadScene("Extra"));

    // Unloading the active scene makes another loaded scene active; a single
    // load unloads every scene, each with its notice.
    ASSERT_TRUE(SceneManager::LoadScene("Extra", LoadSceneMode::Additive));
    EXPECT_TRUE(SceneManager::UnloadScene("Main"));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Extra");
    // Drops the notice for Main, so the next check sees only what the single load unloads.
    unloaded.clear();
    LoadScene(R"({"objects": []})", "Next");
    EXPECT_EQ(unloaded, std::vector<std::string>{"Extra"});
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    SceneManager::SceneUnloaded().Remove(h);
}
