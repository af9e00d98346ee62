// The layer collision matrix and its setting.

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/scene/Layers.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(LayerCollisionMatrix, PairsAreSymmetricAndTheSettingRestrictsThem) {
    LayerCollisionMatrix m;
    EXPECT_TRUE(m.Collides(3, 7));
    m.Set(3, 7, false);
    EXPECT_FALSE(m.Collides(7, 3));
    EXPECT_TRUE(m.Collides(40, 3));  // outside 0..31: no restriction
    m.Reset();
    gktest::LogCapture log;
    m.LoadText(R"({"layers": {"9": "AddressableAsset", "10": "AddressableTarget", "x": "Bad"},
                  "only": {"AddressableAsset": ["AddressableTarget", "Nowhere"]},
                  "ignore": [["Default", "UI"], ["Default"]]})",
               "physics2d.json");
    EXPECT_EQ(Layers::NameToLayer("AddressableTarget"), 10);
    EXPECT_TRUE(m.Collides(9, 10));
    EXPECT_FALSE(m.Collides(9, 0));
    EXPECT_FALSE(m.Collides(9, 9));
    EXPECT_FALSE(m.Collides(0, 5));
    EXPECT_TRUE(m.Collides(0, 10));
    EXPECT_EQ(log.CountContaining("physics2d.json"), 3);  // "x", "Nowhere", the one-name pair
    m.LoadText("not json", "broken.json");
    EXPECT_TRUE(log.Contains("broken.json"));
    EXPECT_TRUE(m.Collides(9, 10));  // a broken setting changes nothing
    Layers::ResetToDefaults();
}
