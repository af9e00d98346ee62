// A pass in "World" with the level control module: the count and the "Hero"
// height written to the saved state.

#include "tests/game/app/AppTestSupport.h"
#include "tests/game/level/StripFixture.h"

#include "game/app/LevelControlModule.h"
#include "game/app/VeskManager.h"

#include "engine/storage/Prefs.h"

using namespace striptest;

TEST_F(StripTest, APassInWorldRecordsTheCountAndTheHeroHeight) {
    apptest::ResetRunState();
    eng::SceneObject::Create("Modules")->AddComponent<LevelControlModule>();
    UserData::SetCurrentLevel("World");
    MakeStrip({0, 0, 0});
    BlackboardData::passCount(2);
    UserData::UpdateScenePassCount("World", 2);
    Step();
    SetHeroY(-46.82f);
    Step();
    EXPECT_EQ(BlackboardData::passCount(), 2);
    BlackboardData::canShowWhiteLine = false;
    BlackboardData::PassItem(2);
    EXPECT_EQ(eng::Prefs::GetInt("PassCount_World"), 3);
    EXPECT_NEAR(eng::Prefs::GetFloat("WrapY_World"), -46.82f, 1e-4);
    apptest::ResetRunState();
}
