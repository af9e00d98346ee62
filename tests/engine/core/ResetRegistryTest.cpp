/*
 * Checks that resets run in the order their names were first added, and that adding a name again
 * swaps the function without moving it.
 */
#include "engine/core/ResetRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> resets;

TEST(ResetRegistryTest, ResetsRunInRegistrationOrderAndANameRegistersOnce) {
    eng::ResetRegistry::Add("test.first", [] { resets.push_back("first"); });
    eng::ResetRegistry::Add("test.second", [] { resets.push_back("second"); });
    eng::ResetRegistry::Add("test.first", [] { resets.push_back("first again"); });  // replaces, keeps its place
    resets.clear();
    eng::ResetRegistry::ResetAll();
    EXPECT_EQ(resets, (std::vector<std::string>{"first again", "second"}));
    const std::vector<std::string> names = eng::ResetRegistry::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "test.first"), 1);
    // Empty functions take the place of the recording ones, so a later ResetAll in this process no
    // longer appends to resets.
    eng::ResetRegistry::Add("test.first", {});
    eng::ResetRegistry::Add("test.second", {});
}

} // namespace
