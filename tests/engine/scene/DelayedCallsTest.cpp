#include "engine/scene/DelayedCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::Behaviour;
using eng::DelayedCalls;

namespace {

// The store only keys on the owner's address.
const Behaviour* Owner(int i) {
    static int owners[8];
    return reinterpret_cast<const Behaviour*>(&owners[i]);
}

class DelayedCallsTest : public ::testing::Test {
protected:
    DelayedCalls calls;
    std::vector<std::string> ran;
    void File(int owner, const std::string& name, double due, float repeat = -1) {
        calls.Add(Owner(owner), name, due, repeat, [this, owner, name] { ran.push_back(std::to_string(owner) + name); });
    }
};

TEST_F(DelayedCallsTest, DueCallsRunByDueTimeThenFilingOrderAcrossOwners) {
    File(1, "b", 0.2);
    File(0, "a", 0.1);
    File(2, "c", 0.2);
    File(0, "a", 0.1);  // a duplicate
    File(3, "late", 0.5);
    calls.RunDue(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"0a", "0a", "1b", "2c"}));
    EXPECT_EQ(calls.Pending(), 1u);
}

TEST_F(DelayedCallsTest, CancelByNameTouchesOnlyThatOwnersCallsOfThatName) {
    File(0, "x", 0.1);
    File(0, "y", 0.1);
    File(0, "x", 0.2);
    File(1, "x", 0.1);
    const std::string x = "x";
    calls.Cancel(Owner(0), &x);
    EXPECT_FALSE(calls.Has(Owner(0), &x));
    EXPECT_TRUE(calls.Has(Owner(0), nullptr));
    EXPECT_TRUE(calls.Has(Owner(1), &x));
    calls.RunDue(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"0y", "1x"}));
    EXPECT_FALSE(calls.Has(Owner(0), nullptr));
}

// What a pass may do to the calls: cancel one not yet reached, file one due at
// once, cancel a repeating call from inside it.
TEST_F(DelayedCallsTest, APassRunsWhatWasDueWhenItBegan) {
    const std::string victim = "victim", tick = "tick";
    calls.Add(Owner(0), "first", 0, -1, [&] {
        ran.push_back("first");
        calls.Cancel(Owner(1), &victim);
        calls.Add(Owner(0), "new", 0, -1, [&] { ran.push_back("new"); });
    });
    File(1, "victim", 0);
    calls.Add(Owner(2), "tick", 0, 0.1f, [&] {
        ran.push_back("tick");
        if (ran.size() > 3) calls.Cancel(Owner(2), &tick);
    });
    calls.RunDue(0.5);  // the repeating call runs once per pass, however late
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "tick"}));
    calls.RunDue(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "tick", "new", "tick"}));
    calls.RunDue(5);
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_EQ(calls.Pending(), 0u);
}

// Thousands of cancels and re-filings (the heap sheds the cancelled entries on
// the way) leave exactly the last filing of each owner, in order.
TEST_F(DelayedCallsTest, ReschedulingManyTimesKeepsOnlyTheLastFiling) {
    const std::string name = "timeout";
    for (int round = 0; round < 2000; ++round)
        for (int o = 0; o < 4; ++o) {
            calls.Cancel(Owner(o), &name);
            File(o, name, 10.0 + round * 0.001 + (3 - o) * 0.0001);
        }
    EXPECT_EQ(calls.Pending(), 4u);
    calls.RunDue(9.9);
    EXPECT_TRUE(ran.empty());
    calls.RunDue(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"3timeout", "2timeout", "1timeout", "0timeout"}));
}

} // namespace
