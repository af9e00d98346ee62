// The trigger that resets a puzzle.

#include "game/minigames/ResetGameTrigger.h"

#include "tests/support/EngineFixture.h"

namespace {

// Stands in for a puzzle and counts the resets it receives.
class Counter : public BaseMiniGame {
public:
    int resets = 0;
    void ResetGame() override { ++resets; }
};

class ResetGameTriggerTest : public gktest::EngineTest {};

} // namespace

TEST_F(ResetGameTriggerTest, ResetsItsGameAndLogsOnceWithoutOne) {
    eng::SceneObject* o = eng::SceneObject::Create("reset");
    auto* game = o->AddComponent<Counter>();
    auto* t = o->AddComponent<ResetGameTrigger>();
    // The test turns the trigger on three times, so it must accept more than one.
    t->multiTurnOn = true;
    t->gameControl = game;
    t->TurnOn();
    EXPECT_EQ(game->resets, 1);
    // Both turn-ons below find no game. The log line appears once for the two, and the trigger
    // still counts as turned on.
    t->gameControl = nullptr;
    t->TurnOn();
    t->TurnOn();
    EXPECT_TRUE(t->HasTurnOn());  // still switches
    EXPECT_EQ(log.CountContaining("ResetGameTrigger on \"reset\": no gameControl"), 1);
}
