/*
 * Checks that UISelection stores its selection in the current EventSystem and has none without
 * one.
 */
#include "game/ui/UISelection.h"

#include "tests/support/EngineFixture.h"

#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
class UISelectionTest : public gktest::EngineTest {};
} // namespace

TEST_F(UISelectionTest, GoesThroughTheCurrentEventSystem) {
    SceneObject* button = SceneObject::Create("Button");
    UISelection::SetSelected(button);  // no event system yet: nothing holds a selection
    EXPECT_EQ(UISelection::GetSelected(), nullptr);

    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    UISelection::SetSelected(button);
    EXPECT_EQ(UISelection::GetSelected(), button);
    // The event data needs an event system, so it is built only after one exists. Selecting null
    // through this overload clears the selection.
    BaseEventData data(EventSystem::Current());
    UISelection::SetSelected(nullptr, data);
    EXPECT_EQ(UISelection::GetSelected(), nullptr);
}
