/*
 * Checks the wide range of static helpers in VeskTool: angles, bits and masks, texts, seeded
 * randomness, scene objects, processes and addresses, time, curves, triggers and sprites. Pure
 * functions use plain tests, while those touching the scene run in the engine fixture, whose Step
 * ends a frame and whose log shows reported errors. Delayed destruction is therefore looked at
 * once before Step and once after. The platform tests swap the process launcher for a recorder
 * where a real program must not start, and use real programs where the behaviour of the child
 * itself counts.
 */
#include "game/core/VeskTool.h"

#include "tests/support/EngineFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reg.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

using namespace eng;

namespace {

// A receiver of messages by name.
class Mailbox : public Behaviour {
public:
    // Counters and the last text show which method ran and with what argument.
    int pings = 0;
    std::string last;
    void Ping() { ++pings; }
    void Say(std::string text) { last = std::move(text); }
};

// Messages find a method by the name registered here, so a method left out could not be reached by
// text. The type name given here is also the one GetFuncName prints.
ENG_REGISTER(VeskToolTestMailbox) {
    eng::Reg<Mailbox, Behaviour>("VeskToolTestMailbox").Method("Ping", &Mailbox::Ping).Method("Say", &Mailbox::Say);
}

using VeskToolTest = gktest::EngineTest;

// ---- angles and directions ----

TEST(VeskToolAngles, Table) {
    // The result is worked out while the table is built, and the label names the failing row.
    struct Case {
        const char* what;
        float got, expected;
    };
    // Some rows fix less obvious conventions. -1e-6 + 360 rounds to exactly 360 in float, and must
    // still come out as 0. PointToAnger measures from the second point back to the first, so a
    // target straight up gives 270 and one to the left gives 0. GetZAngleByDirection takes up as 0
    // and turns positive to the left; GetRotationZ gives the same angle plus 360, so right is 270
    // and up is 360, not 0.
    const Case cases[] = {
        {"RotationBetween360(-30)", VeskTool::RotationBetween360(-30), 330},
        {"RotationBetween360(720)", VeskTool::RotationBetween360(720), 0},
        {"RotationBetween360(-360)", VeskTool::RotationBetween360(-360), 0},
        {"RotationBetween360(-1e-6)", VeskTool::RotationBetween360(-1e-6f), 0},
        {"PointToAnger up", VeskTool::PointToAnger({0, 0}, {0, 1}), 270},
        {"PointToAnger right", VeskTool::PointToAnger({0, 0}, {1, 0}), 180},
        {"PointToAnger left", VeskTool::PointToAnger({2, 2}, {1, 2}), 0},
        {"PointToAnger down", VeskTool::PointToAnger({0, 0}, {0, -3}), 90},
        {"PointToAnger same point", VeskTool::PointToAnger({1, 1}, {1, 1}), 0},
        {"GetNearestRotation(350, 10)", VeskTool::GetNearestRotation(350, 10), 10},
        {"GetNearestRotation(-300, 10)", VeskTool::GetNearestRotation(-300, 10), -350},
        {"GetNearestRotation(180, 0) tie", VeskTool::GetNearestRotation(180, 0), 0},
        {"GetNearestRotation(0, -90)", VeskTool::GetNearestRotation(0, -90), -90},
        {"GetZAngleByDirection up", VeskTool::GetZAngleByDirection({0, 1}), 0},
        {"GetZAngleByDirection right", VeskTool::GetZAngleByDirection({1, 0}), -90},
        {"GetZAngleByDirection left", VeskTool::GetZAngleByDirection({-1, 0}), 90},
        {"GetZAngleByDirection down", VeskTool::GetZAngleByDirection({0, -1}), -180},
        {"GetZAngleByDirection zero", VeskTool::GetZAngleByDirection({0, 0}), 0},
        {"GetRotationZ up", VeskTool::GetRotationZ({0, 1}), 360},
        {"GetRotationZ right", VeskTool::GetRotationZ({1, 0}), 270},
        {"Rotation2Radian(180)", VeskTool::Rotation2Radian(180), 3.1415927f},
        {"Radian2Rotation(pi / 2)", VeskTool::Radian2Rotation(3.1415927f / 2), 90},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-3f) << c.what;

    // Positive angles turn counter-clockwise: the x axis lands on the y axis after 90 degrees.
    const Vector2 turned = VeskTool::Rotation2Point({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
    EXPECT_EQ(VeskTool::GetReverseDir(VeskDirection::left), VeskDirection::right);
    EXPECT_EQ(VeskTool::GetReverseDir(VeskDirection::up), VeskDirection::down);
    EXPECT_EQ(VeskTool::GetReverseDir(VeskDirection::none), VeskDirection::none);
}

// The arrow's up side is aimed, so pointing right is -90, which the Euler angles show as 270. A
// zero direction has no angle of its own: the present one is kept and the extra 10 is added,
// giving 280. (1, 1) is -45, shown as 315. A null transform is ignored.
TEST_F(VeskToolTest, LookAtDirectionTurnsInZAndAZeroDirectionKeepsTheAngle) {
    Transform* t = SceneObject::Create("Arrow")->GetTransform();
    VeskTool::LookAtDirection(t, {1, 0});
    EXPECT_NEAR(t->EulerAngles().z, 270, 1e-3f);
    VeskTool::LookAtDirection(t, {0, 0}, 10);
    EXPECT_NEAR(t->EulerAngles().z, 280, 1e-3f);
    VeskTool::LookAtDirection(t, {-2, 0});
    EXPECT_NEAR(t->EulerAngles().z, 90, 1e-3f);
    VeskTool::LookAtDirection(t, {1, 1});
    EXPECT_NEAR(t->EulerAngles().z, 315, 1e-3f);
    VeskTool::LookAtDirection(nullptr, {1, 1});
}

// ---- numbers, bits, masks and text ----

TEST(VeskToolBits, PositionsAreOneBasedAndWrapAt32) {
    // Position n means bit n - 1, with the shift count taken modulo 32. Position 3 is the value 4,
    // position 0 wraps round to bit 31, and position 33 comes back to bit 0.
    EXPECT_TRUE(VeskTool::BitCheck(1, 1));
    EXPECT_FALSE(VeskTool::BitCheck(1, 2));
    EXPECT_EQ(VeskTool::BitAdd(0, 3), 4);
    // 7 is 111 in binary, and without its second bit it is 101, which is 5.
    EXPECT_EQ(VeskTool::BitDel(7, 2), 5);
    EXPECT_EQ(VeskTool::BitAdd(0, 0), INT_MIN);  // position 0 is bit 31
    EXPECT_TRUE(VeskTool::BitCheck(INT_MIN, 32));
    EXPECT_EQ(VeskTool::BitAdd(0, 33), 1);
    EXPECT_TRUE(VeskTool::IsValueInMask(0b111, 0b101));
    // Every bit of the value must be present: 101 needs the third bit, which 011 lacks.
    EXPECT_FALSE(VeskTool::IsValueInMask(0b011, 0b101));
    // Here the second argument is a bit index counted from zero, unlike the positions above: 1 <<
    // 2 is 4. An index past 31 is false instead of wrapping.
    EXPECT_TRUE(VeskTool::IsEnumValueInMask(4, 2));
    EXPECT_FALSE(VeskTool::IsEnumValueInMask(4, 40));
    EXPECT_TRUE(VeskTool::IsEnumValueInMask(2, VeskDirection::left));
}

TEST_F(VeskToolTest, LayerMasksCountEveryLayerIncludingTheLast) {
    SceneObject* o = SceneObject::Create("Button");
    o->SetLayer(5);
    EXPECT_TRUE(VeskTool::IsInLayerMask(o, "UI"));
    // Each named layer is tested on its own, and a name that doesn't exist matches no object.
    EXPECT_FALSE(VeskTool::IsInLayerMask(o, "Default"));
    EXPECT_FALSE(VeskTool::IsInLayerMask(o, "NoSuchLayer"));
    EXPECT_TRUE(VeskTool::IsInLayerMask(o, 1 << 5));
    EXPECT_FALSE(VeskTool::IsInLayerMask(nullptr, -1));
    // layer 31 is the sign bit of the mask; it still counts
    EXPECT_TRUE(VeskTool::IsInLayerMask(31, -1));
    // A mask of -1 has all 32 bits set, so only the range check can turn 32 and -1 away.
    EXPECT_FALSE(VeskTool::IsInLayerMask(32, -1));
    EXPECT_FALSE(VeskTool::IsInLayerMask(-1, -1));

    EXPECT_EQ(VeskTool::AddToLayerMask(0, 3), 8);
    EXPECT_EQ(VeskTool::AddToLayerMask(8, 3), 8);
    // 12 is 8 + 4, so taking out layer 3 leaves 4. Taking out a layer that isn't there changes
    // nothing, which a plain subtraction or toggle would get wrong.
    EXPECT_EQ(VeskTool::RemoveFromLayerMask(12, 3), 4);
    EXPECT_EQ(VeskTool::RemoveFromLayerMask(4, 3), 4);
    EXPECT_EQ(VeskTool::AddToLayerMask(INT_MIN, 31), INT_MIN);  // adding it twice does not clear it
    EXPECT_EQ(VeskTool::RemoveFromLayerMask(-1, 31), INT_MAX);
    // Layer 40 has no bit, so the mask comes back as it was.
    EXPECT_EQ(VeskTool::AddToLayerMask(1, 40), 1);
}

TEST(VeskToolText, ZerosLevelNamesAndFunctionNames) {
    EXPECT_EQ(VeskTool::FixZero(7, 3), "007");
    // Zeros are put in front of the finished text and the minus sign counts as a character, so -5
    // at width 3 is "0-5". Longer numbers are not cut.
    EXPECT_EQ(VeskTool::FixZero(-5, 3), "0-5");
    EXPECT_EQ(VeskTool::FixZero(1234, 3), "1234");
    EXPECT_EQ(VeskTool::FillZero(0, 0), "0");
    EXPECT_EQ(VeskTool::GetAbbreLevelName("LevelA0"), "A0");
    EXPECT_EQ(VeskTool::GetAbbreLevelName("Level"), "");
    // A repeated prefix goes as a whole, while a name that merely resembles it, such as "Levl9",
    // is kept.
    EXPECT_EQ(VeskTool::GetAbbreLevelName("LevelLevelB"), "B");
    EXPECT_EQ(VeskTool::GetAbbreLevelName("Menu"), "Menu");
    EXPECT_EQ(VeskTool::GetAbbreLevelName("Levl9"), "Levl9");
    EXPECT_EQ(VeskTool::GetFuncName(nullptr, "Open"), "<null>");
    EXPECT_EQ(VeskTool::GetValueFromArray(std::vector<int>{1, 2}, 1), 2);
    // An index outside the list gives the default value of the element type, here 0, instead of
    // reading past the end.
    EXPECT_EQ(VeskTool::GetValueFromArray(std::vector<int>{1, 2}, 2), 0);
    EXPECT_EQ(VeskTool::GetValueFromArray(std::vector<std::string>{"a"}, -1), "");
}

// Needs a live component with a registered type: the class is Mailbox in C++, but the text shows
// the name it was registered under.
TEST_F(VeskToolTest, FunctionNamesUseTheRegisteredTypeName) {
    auto* box = SceneObject::Create("Box")->AddComponent<Mailbox>();
    EXPECT_EQ(VeskTool::GetFuncName(box, "Ping"), "VeskToolTestMailbox/Ping");
    EXPECT_EQ(VeskTool::GetFuncName(box, ""), "VeskToolTestMailbox");
}

// ---- randomness ----

TEST(VeskToolRandom, SeededRangesRepeatAndStayInside) {
    EXPECT_EQ(VeskTool::RandomRange(0, 100, 42), VeskTool::RandomRange(0, 100, 42));
    // An empty or reversed range gives its lower argument: 5 for (5, 5) and 9 for (9, 3).
    EXPECT_EQ(VeskTool::RandomRange(5, 5, 7), 5);
    EXPECT_EQ(VeskTool::RandomRange(9, 3, 7), 9);
    // Many seeds are tried so that both ends get a chance to fail: the lower bound may come up and
    // the upper one may not, for whole numbers and floats alike.
    for (int seed = 1; seed < 200; ++seed) {
        const int i = VeskTool::RandomRange(-3, 4, seed);
        EXPECT_GE(i, -3);
        EXPECT_LT(i, 4);
        const float f = VeskTool::RandomRange(2.0f, 3.0f, seed);
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 3.0f);
    }
    // Without a seed the value can't be foretold, so only its bounds are checked.
    const int unseeded = VeskTool::RandomRange(0, 10);
    EXPECT_GE(unseeded, 0);
    EXPECT_LT(unseeded, 10);
}

TEST(VeskToolRandom, ValuesFromAListAreDistinctAndAtMostTheListLong) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    const auto three = VeskTool::GetRandomValuesFromList(list, 3);
    EXPECT_EQ(three.size(), 3u);
    // The list has no duplicates, so a set of three proves that no position was drawn twice.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    const auto all = VeskTool::GetRandomValuesFromList(list, 9);
    // Asking for 9 of 5 gives the whole list. Sets are compared because the order is random.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), std::set<int>(list.begin(), list.end()));
    EXPECT_TRUE(VeskTool::GetRandomValuesFromList(list, 0).empty());
    EXPECT_TRUE(VeskTool::GetRandomValuesFromList(std::vector<int>{}, 2).empty());
}

// ---- scene objects ----

TEST_F(VeskToolTest, SetActiveWakesAllInactiveChildrenButLeavesAMixedSet) {
    // All four objects start inactive in themselves. Waking the root finds no active child, so the
    // children and their own children are woken with it.
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", root);
    SceneObject* grand = SceneObject::Create("Grand", a);
    a->SetActive(false);
    b->SetActive(false);
    grand->SetActive(false);
    root->SetActive(false);

    VeskTool::SetActive(root, true);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(grand->ActiveSelf());

    // Now the set is mixed: B is off and A is on.
    b->SetActive(false);
    root->SetActive(false);
    VeskTool::SetActive(root, true);  // A is active in itself: the children are left as they are
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());

    VeskTool::SetActive(root, false);
    EXPECT_FALSE(root->ActiveSelf());
    VeskTool::SetActive(nullptr, true);

    // SetActiveSelf touches the root alone, and SetActiveChildren switches the objects below it
    // whatever state they are in.
    VeskTool::SetActiveSelf(root, true);
    VeskTool::SetActiveChildren(root, false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    VeskTool::SetActiveChildren(root, true);
    EXPECT_TRUE(b->ActiveSelf());
}

// Being active counts the ancestors: switching the root off makes the grandchild and its component
// inactive, though neither was touched. A component must be enabled as well.
TEST_F(VeskToolTest, ActivityAndParentage) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* grand = SceneObject::Create("Grand", child);
    auto* box = grand->AddComponent<Mailbox>();
    EXPECT_TRUE(VeskTool::IsActive(grand));
    EXPECT_TRUE(VeskTool::IsActive(box));
    box->SetEnabled(false);
    EXPECT_FALSE(VeskTool::IsActive(box));
    box->SetEnabled(true);
    root->SetActive(false);
    EXPECT_FALSE(VeskTool::IsActive(grand));
    EXPECT_FALSE(VeskTool::IsActive(box));
    // The cast picks the overload for objects, since a bare nullptr would fit the one for
    // components too.
    EXPECT_FALSE(VeskTool::IsActive(static_cast<SceneObject*>(nullptr)));

    // The possible parent comes first, and an object counts as its own child.
    EXPECT_TRUE(VeskTool::IsChild(root->GetTransform(), root->GetTransform()));
    EXPECT_TRUE(VeskTool::IsChild(root->GetTransform(), grand->GetTransform()));
    EXPECT_FALSE(VeskTool::IsChild(grand->GetTransform(), root->GetTransform()));
    EXPECT_FALSE(VeskTool::IsChild(nullptr, root->GetTransform()));

    EXPECT_EQ(VeskTool::GetHierarchy(grand), "Root\\Child\\Grand");
    EXPECT_EQ(VeskTool::GetHierarchy(nullptr), "");
    // found on an inactive ancestor too
    EXPECT_EQ(VeskTool::FindInParents<Mailbox>(grand), box);
    // The search starts at the object itself and climbs. The middle object has no Mailbox, so it
    // reaches the root, which is still switched off at this point.
    auto* upper = root->AddComponent<Mailbox>();
    EXPECT_EQ(VeskTool::FindInParents<Mailbox>(child->GetTransform()), upper);
    EXPECT_EQ(VeskTool::FindInParents<Mailbox>(static_cast<SceneObject*>(nullptr)), nullptr);
}

TEST_F(VeskToolTest, CleanChildrenLeavesNoChildAtOnceAndDestroysThemAtTheEndOfTheFrame) {
    SceneObject* root = SceneObject::Create("Root");
    // Weak references can still be asked after the objects are gone, where plain pointers would
    // dangle.
    std::vector<Ref<SceneObject>> kids;
    for (int i = 0; i < 3; ++i) kids.emplace_back(SceneObject::Create("K", root));
    VeskTool::CleanChildren(root->GetTransform());
    // The children are detached at once, so new ones can be added in the same frame without mixing
    // with the old, yet the objects live until Step.
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_TRUE(kids[0].IsAlive());
    Step();
    for (const auto& k : kids) EXPECT_FALSE(k.IsAlive());
    VeskTool::CleanChildren(nullptr);
}

TEST_F(VeskToolTest, InstanceCopiesUnderTheParentWithTheOriginalsLocalValues) {
    SceneObject* proto = SceneObject::Create("Proto");
    proto->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
    proto->GetTransform()->SetLocalScale(Vector3(2));
    SceneObject* parent = SceneObject::Create("Parent");
    // The parent stands away from the origin, so keeping the world position instead would show:
    // the copy must be at local (1, 2, 3), which is x = 11 in the world.
    parent->GetTransform()->SetPosition(Vector3(10, 0, 0));
    SceneObject* copy = VeskTool::Instance(proto, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), parent);
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3(2));
    // Copying null gives null and leaves a message in the log.
    EXPECT_EQ(VeskTool::Instance(static_cast<SceneObject*>(nullptr), parent), nullptr);
    EXPECT_TRUE(log.Contains("nothing to copy"));
}

TEST_F(VeskToolTest, ResetRectTransformOffsetStretchesOnlyCanvasRectangles) {
    SceneObject* panel = RectTransform::CreateObject("Panel");
    SceneObject* item = RectTransform::CreateObject("Item", panel);
    auto* rect = static_cast<RectTransform*>(item->GetTransform());
    // With anchors on opposite corners the offsets are the margins to the parent's edges, so zero
    // offsets make the item fill the panel.
    rect->SetAnchors(Vector2(0), Vector2(1));
    rect->SetOffsetMin(Vector2(5, 6));
    rect->SetOffsetMax(Vector2(-7, -8));
    VeskTool::ResetRectTransformOffset(rect);
    EXPECT_EQ(rect->OffsetMin(), Vector2(0));
    EXPECT_EQ(rect->OffsetMax(), Vector2(0));
    // An ordinary transform has no offsets. The call must see the difference and leave its
    // position alone.
    Transform* plain = SceneObject::Create("Plain")->GetTransform();
    plain->SetLocalPosition(Vector3(1, 1, 1));
    VeskTool::ResetRectTransformOffset(plain);
    EXPECT_EQ(plain->LocalPosition(), Vector3(1, 1, 1));
    VeskTool::ResetRectTransformOffset(nullptr);
}

// Colliders are changed on the object alone unless the third argument asks for the children too,
// and a layer is set on the object alone. An unknown layer name is logged and leaves the old layer
// in place.
TEST_F(VeskToolTest, CollidersLayersAndMessages) {
    SceneObject* root = SceneObject::Create("Box");
    auto* own = root->AddComponent<BoxCollider2D>();
    auto* inner = SceneObject::Create("Inner", root)->AddComponent<BoxCollider2D>();
    VeskTool::SetColliderTrigger(root, true);
    EXPECT_TRUE(own->isTrigger);
    EXPECT_FALSE(inner->isTrigger);
    VeskTool::SetColliderTrigger(root, true, true);
    EXPECT_TRUE(inner->isTrigger);

    VeskTool::SetLayer(root, "UI");
    EXPECT_EQ(root->GetLayer(), 5);
    EXPECT_EQ(inner->GetObject()->GetLayer(), 0);  // the object only
    VeskTool::SetLayer(root, "NoSuchLayer");
    EXPECT_EQ(root->GetLayer(), 5);
    EXPECT_TRUE(log.Contains("no layer named"));

    auto* box = SceneObject::Create("Mailbox")->AddComponent<Mailbox>();
    // The receiver is found by its object name and the method by its registered name.
    VeskTool::OzloSendMessage("Mailbox", "Ping");
    VeskTool::OzloSendMessage("Mailbox", "Say", Value("hello"));
    // A message for a missing method or a missing object is dropped, and the check below shows
    // that neither logs an error.
    VeskTool::OzloSendMessage("Mailbox", "NoSuchMethod");
    VeskTool::OzloSendMessage("Nobody", "Ping");
    EXPECT_EQ(box->pings, 1);
    EXPECT_EQ(box->last, "hello");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// ---- platform ----

class VeskToolPlatformTest : public gktest::EngineTest {
protected:
    // Launcher gives access to one shared function, so it is saved here and restored in TearDown.
    // Otherwise later tests would call a recorder that points to a fixture already destroyed.
    void SetUp() override {
        EngineTest::SetUp();
        saved = VeskTool::Launcher();
    }
    void TearDown() override {
        VeskTool::Launcher() = saved;
        EngineTest::TearDown();
    }
    // Records what would have been started.
    void Record() {
        // Answers 0, as a program that ended well would, and starts nothing.
        VeskTool::Launcher() = [this](const VeskTool::ProcessRequest& r, std::string&) {
            started.push_back(r);
            return 0;
        };
    }
    VeskTool::ProcessLauncher saved;
    std::vector<VeskTool::ProcessRequest> started;
};

TEST(VeskToolArguments, WordsSplitOnBlanksWithQuotesAndEscapes) {
    using W = std::vector<std::string>;
    EXPECT_EQ(VeskTool::SplitArguments(""), W{});
    EXPECT_EQ(VeskTool::SplitArguments("  a  b\tc "), (W{"a", "b", "c"}));
    // Double quotes, single quotes and a backslash each keep a blank inside a word. Single quotes
    // also keep double quotes as ordinary characters.
    EXPECT_EQ(VeskTool::SplitArguments("\"a b\" 'c \"d\"' e\\ f"), (W{"a b", "c \"d\"", "e f"}));
    EXPECT_EQ(VeskTool::SplitArguments("x\"\"y ''"), (W{"xy", ""}));
    // Characters a shell would act on are plain text here, and words of their own when blanks
    // surround them.
    EXPECT_EQ(VeskTool::SplitArguments("'$(rm -rf x)' ; |"), (W{"$(rm -rf x)", ";", "|"}));
    // A quote left open runs to the end of the text instead of failing.
    EXPECT_EQ(VeskTool::SplitArguments("\"unclosed quote"), (W{"unclosed quote"}));
}

TEST_F(VeskToolPlatformTest, ProcessCommandRunsTheProgramWithoutAShellInTheFolder) {
    const std::string dir = (root / "work").string();
    std::filesystem::create_directories(dir);
    // Starts the real touch, which makes one file for each argument it receives. The file names
    // therefore show exactly how the words arrived: if a shell had read them, "pwned" would exist
    // and the name with the dollar sign would not.
    EXPECT_EQ(VeskTool::ProcessCommand("touch", "\"a b.txt\" $(touch${IFS}pwned) ;x", dir), 0);
    EXPECT_TRUE(std::filesystem::exists(root / "work" / "a b.txt"));
    EXPECT_TRUE(std::filesystem::exists(root / "work" / "$(touch${IFS}pwned)"));
    EXPECT_TRUE(std::filesystem::exists(root / "work" / ";x"));
    EXPECT_FALSE(std::filesystem::exists(root / "work" / "pwned"));

    // The program's own exit status is returned, while -1 means it never ran: an unknown program,
    // a missing folder or no program name.
    EXPECT_EQ(VeskTool::ProcessCommand("false"), 1);
    EXPECT_TRUE(log.Contains("exited with status 1"));
    EXPECT_EQ(VeskTool::ProcessCommand("gk-no-such-program-here"), -1);
    EXPECT_EQ(VeskTool::ProcessCommand("true", "", (root / "missing").string()), -1);
    EXPECT_EQ(VeskTool::ProcessCommand(""), -1);
    // One log line for each of the four failed calls; the successful touch adds none.
    EXPECT_EQ(log.CountContaining("VeskTool.ProcessCommand"), 4);
}

TEST_F(VeskToolPlatformTest, OpenURLOpensOnlyWebAndMailAddresses) {
    Record();
    // The scheme is compared without regard to case.
    for (const char* url : {"http://example.org/a?b=c", "HTTPS://example.org", "mailto:someone@example.org"})
        VeskTool::OpenURL(url);
    // Refused are other schemes, a text that starts with a dash, which the opener could take for
    // an option, and an address that has a line break in it although it begins well.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://x", "-http://x",
                            "http://example.org/\nsecond line"})
        VeskTool::OpenURL(url);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].program, "xdg-open");
    // The address is handed over as one argument, so its special characters are never split or
    // read by a shell.
    EXPECT_EQ(started[0].args, std::vector<std::string>{"http://example.org/a?b=c"});
    // The call doesn't wait, so the game isn't held up while the browser is open.
    EXPECT_FALSE(started[0].wait);
    EXPECT_EQ(log.CountContaining("VeskTool.OpenURL: refused"), 6);
}

TEST_F(VeskToolPlatformTest, CopyToClipboardFeedsTheDesktopsClipboardTool) {
    Record();
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The values are copied because setenv and unsetenv may invalidate the text that getenv points
    // to. The pointers are used later only to tell whether a variable was set.
    const std::string savedDisplay = display ? display : "", savedWayland = wayland ? wayland : "";
    // With neither variable set there is no desktop to talk to, so the text is only reported and
    // no program is started.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    VeskTool::CopyToClipboard("nowhere");
    EXPECT_TRUE(log.Contains("no desktop clipboard"));
    // A display without Wayland selects xclip. No X server is needed, because the recorder stands
    // in for the program.
    setenv("DISPLAY", ":99", 1);
    VeskTool::CopyToClipboard("copied text");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "xclip");
    // The text goes through standard input, not the command line, so it needs no quoting.
    EXPECT_EQ(started[0].input, "copied text");
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
    // Wayland's variable was removed above, so nothing is left to do when it was unset before.
    if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

TEST_F(VeskToolPlatformTest, TheSpawnedProgramReadsTheGivenInput) {
    const std::string out = (root / "input.txt").string();
    VeskTool::ProcessRequest r;
    // dd copies its standard input to the file named by "of=", which makes the received bytes
    // readable afterwards. The call must wait for its end, or the file could be read too early.
    r.program = "dd";
    r.args = {"of=" + out, "status=none"};
    r.input = "line one\nline two\n";
    std::string error;
    EXPECT_EQ(VeskTool::SpawnProcess(r, error), 0) << error;
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, r.input);
}

// The curve takes the points as controls of one Bezier curve. The smoothness is cut to a whole
// number, at least 1, and multiplied by the number of points: 2.4 gives 2 * 3 = 6, while 0.2 and
// NaN give 3. The result stops at 65536 points, so a huge factor can't use up memory.
TEST_F(VeskToolTest, TimeStackAndCurves) {
    VeskTool::PauseTime();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    VeskTool::ContinueTime();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(VeskTool::GetCurrentStack().empty());

    const std::vector<Vector3> pts{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    const auto three = VeskTool::ExchangeSmoothCurve(pts, 1);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], pts[0]);
    EXPECT_EQ(three[1], Vector3(2, 2, 0));  // 1/4 p0 + 1/2 p1 + 1/4 p2
    EXPECT_EQ(three[2], pts[2]);
    EXPECT_EQ(VeskTool::ExchangeSmoothCurve(pts, 2.4f).size(), 6u);
    EXPECT_EQ(VeskTool::ExchangeSmoothCurve(pts, 0.2f).size(), 3u);
    EXPECT_EQ(VeskTool::ExchangeSmoothCurve(pts, NAN).size(), 3u);
    EXPECT_EQ(VeskTool::ExchangeSmoothCurve({}, 5).size(), 0u);
    // A single point gives one sample, where the spacing 1 / (count - 1) would divide by zero.
    const auto one = VeskTool::ExchangeSmoothCurve({{1, 2, 3}}, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], Vector3(1, 2, 3));
    EXPECT_EQ(VeskTool::ExchangeSmoothCurve(pts, 1e9f).size(), 65536u);
}

} // namespace

namespace {

// Counts its switches, as a trigger does.
struct Switch {
    int on = 0, off = 0;
    void TurnOn() { ++on; }
    void TurnOff() { ++off; }
};

class Lamp : public Behaviour {
public:
    // The same switches on a component, so that it can be held by a weak reference and destroyed.
    int on = 0, off = 0;
    void TurnOn() { ++on; }
    void TurnOff() { ++off; }
};

TEST_F(VeskToolTest, TriggersObjectListsAndActiveComponents) {
    Switch a, b;
    // The null entry must be skipped without stopping the walk, so that b behind it is still
    // switched.
    std::vector<Switch*> switches{&a, nullptr, &b};
    VeskTool::TurnTriggers(switches, true);
    VeskTool::TurnTriggers(switches, false);
    VeskTool::TurnTriggers(std::vector<Switch*>{}, true);
    EXPECT_EQ(a.on + b.on, 2);
    EXPECT_EQ(a.off + b.off, 2);

    // weak references: a destroyed trigger is skipped
    Lamp* kept = SceneObject::Create("Kept")->AddComponent<Lamp>();
    Lamp* gone = SceneObject::Create("Gone")->AddComponent<Lamp>();
    std::vector<Ref<Lamp>> lamps{kept, gone};
    // Destroyed at once, not at the end of the frame, so the reference in the list is already dead
    // when the triggers are switched.
    DestroyImmediate(gone->GetObject());
    VeskTool::TurnTriggers(lamps, true);
    EXPECT_EQ(kept->on, 1);

    // Kept is still in the scene but disabled, so only the new lamp is found.
    kept->SetEnabled(false);
    Lamp* shown = SceneObject::Create("Shown")->AddComponent<Lamp>();
    EXPECT_EQ(VeskTool::FindActive<Lamp>(), std::vector<Lamp*>{shown});

    std::vector<SceneObject*> doomed{SceneObject::Create("X"), nullptr, SceneObject::Create("Y")};
    // Taken before the call, since the plain pointers can't be asked about their objects once the
    // frame has ended. The middle reference stands for the null entry.
    std::vector<Ref<SceneObject>> refs(doomed.begin(), doomed.end());
    VeskTool::DestroyObjects(doomed);
    EXPECT_TRUE(refs[0].IsAlive());  // at the end of the frame
    Step();
    EXPECT_FALSE(refs[0].IsAlive());
    EXPECT_FALSE(refs[2].IsAlive());
}

// The picture is written as a real PNG into the test's content folder, then loaded by its path
// below "resources" without the extension. Both ways of making a sprite cover the whole 4 x 2
// picture but differ in pivot: loading puts it at (0, 0), converting a texture puts it in the
// middle.
TEST_F(VeskToolTest, SpritesOfWholePictures) {
    Bitmap picture(4, 2, Color32{10, 20, 30, 255});
    std::filesystem::create_directories(contentDir / "resources" / "pics");
    ASSERT_TRUE(ImageFile::WritePng(picture, (contentDir / "resources" / "pics" / "tile.png").string()).Ok());
    auto sprite = VeskTool::LoadSprite("pics/tile");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 4, 2));
    EXPECT_EQ(sprite->pivot, Vector2(0, 0));
    // A missing picture gives null, as a null texture does below.
    EXPECT_EQ(VeskTool::LoadSprite("pics/missing"), nullptr);

    auto made = VeskTool::TextureToSprite(sprite->texture);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(made->rect, Rect(0, 0, 4, 2));
    EXPECT_EQ(VeskTool::TextureToSprite(nullptr), nullptr);
}

} // namespace
