// Level progress: the due-panel rule and the order of the two events.

#include "game/level/BlackboardData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both handlers write to one list, which makes the order between the two events visible. The count
// handler reads passCount while the event is running, so "count:1" also shows that the new value
// is stored before it is announced.
class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        BlackboardData::ResetForTests();
        BlackboardData::On_ChangePassCountHandle.Add(count);
        BlackboardData::On_ChangePassItemHandle.Add(item);
    }
    void TearDown() override {
        // The handlers capture this fixture while the events are static, so one left behind would
        // be called on a destroyed object in a later test.
        BlackboardData::On_ChangePassCountHandle.Remove(count);
        BlackboardData::On_ChangePassItemHandle.Remove(item);
        BlackboardData::ResetForTests();
    }
    std::vector<std::string> seen;
    eng::Action count{[this] { seen.push_back("count:" + std::to_string(BlackboardData::passCount())); }};
    eng::Action item{[this] { seen.push_back("item"); }};
};

} // namespace

TEST_F(Progress, PassItemAdvancesOnlyTheDuePanelCountFirstThenItem) {
    // The due panel is the one whose index equals passCount: 0 at first, then 1, so that 0 and 3
    // are both refused below.
    BlackboardData::PassItem(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"count:1", "item"}));
    seen.clear();
    BlackboardData::PassItem(0);  // already passed
    BlackboardData::PassItem(3);  // not due yet
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(BlackboardData::passCount(), 1);
}

TEST_F(Progress, PassItemWithoutUIRaisesOnlyTheCountAndEveryWriteRaisesIt) {
    BlackboardData::PassItemWithoutUI(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"count:1"}));
    BlackboardData::passCount(1);  // the same value still announces itself
    EXPECT_EQ(seen, (std::vector<std::string>{"count:1", "count:1"}));
}
