// The offline bake: what the authoring step computes, written into the scene file.

#include "tests/game/level/StripFixture.h"

#include "game/tools/DragManagerTool.h"

#include "engine/reflect/Json.h"

using namespace striptest;

// Runs the bake from text to text: the scene goes in as a string, and the result is parsed again
// to read the lists, names, ids and positions it now holds. The explicit ids let the components
// refer to one another.
TEST_F(StripTest, TheBakeWritesTheStoredListsIntoTheFile) {
    const std::string scene = R"({"objects": [
      {"id": 1, "name": "Hero", "tag": "Hero"},
      {"name": "DragManager", "components": [{"type": "DragManagerInfi", "id": 2, "wrapSceneProperty": {"ref": 4}, "hero": {"ref": 1}}]},
      {"id": 3, "name": "WrapContent", "components": [{"type": "WrapContentPropertyInfi", "id": 4}],
       "children": [
         {"name": "a", "components": [{"type": "StreamerParent"}, {"type": "EmptyReceiver", "id": 7}],
          "children": [{"name": "x", "layer": "ItemBox", "components": [{"type": "SpriteProperty"}, {"type": "BoxCollider2D", "size": [0, 23.4]}]}]},
         {"name": "b", "components": [{"type": "StreamerParent"}],
          "children": [{"name": "y", "layer": "ItemBox", "components": [{"type": "SpriteProperty"}, {"type": "BoxCollider2D", "size": [0, 33.4]}]}]}]}]})";
    eng::Result<std::string> baked = DragManagerTool::BakeSceneText(scene, "test.scene.json");
    ASSERT_TRUE(baked) << baked.Error();
    eng::Result<eng::Json> doc = eng::Json::Parse(*baked);
    ASSERT_TRUE(doc);
    const eng::Json& content = (*doc)["objects"][2];
    const eng::Json& h = content["components"][0];
    EXPECT_EQ(h["dragMaxPosList"].Size(), 2u);
    // This is -33.41. The second child's own y, checked below, is -23.41 - 5 = -28.41, so the two
    // differ by one 5. The tolerance is tight enough to tell 23.41 from the collider's 23.4.
    EXPECT_NEAR(h["dragMaxPosList"][1].AsDouble(), -23.41 - 5 - 5, 1e-4);
    // The child named b is second, so it gets the zero-based number 1.
    EXPECT_EQ(content["children"][1]["name"].AsString(), "[Streamer]Item (1)");
    EXPECT_EQ(content["children"][1]["children"][0]["name"].AsString(), "Item");
    EXPECT_EQ(content["children"][1]["components"][0]["$id"].AsInt(), 1);
    EXPECT_NEAR(content["children"][1]["transform"]["position"][1].AsDouble(), -28.41, 1e-4);
    const eng::Json& c = (*doc)["objects"][1]["components"][0];
    // The receiver is stored as a reference to id 7, the EmptyReceiver under the first child.
    EXPECT_EQ(c["eventReceivers"][0]["receiverList"][0]["ref"].AsInt(), 7);
    EXPECT_EQ(c["itemTopYList"].Size(), 2u);
}
