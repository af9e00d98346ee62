/*
 * Guards the numbers and spellings of DialogID through its enumeration lookups. One test counts
 * the members and proves them distinct, one pins the values at the edges of the blocks, and one
 * samples members inside blocks as well as numbers that belong to no member. Together they turn a
 * shifted block or a renamed edge member into a failing test.
 */
#include "game/data/ids/DialogID.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The text tables are keyed by these values, so a member that moves or is
// misspelt loses its text silently.

TEST(DialogID, HasExactlyTheListedMembers) {
    // Adding or removing a member means changing all three counts. The sets drop duplicates, so
    // two members sharing a value would leave 407 values beside 408 names.
    EXPECT_EQ(EnumMembers<DialogID>().size(), 408u);
    std::set<int> values;
    std::set<std::string_view> names;
    for (const auto& m : EnumMembers<DialogID>()) {
        values.insert(EnumValue(m.value));
        names.insert(m.name);
    }
    EXPECT_EQ(values.size(), 408u);
    EXPECT_EQ(names.size(), 408u);
}

// Checking both edges catches a shift inside a block: if the first block grew by one, doneTitle
// would move from 1010 to 1011 and its case would fail. A block of one member, such as
// HealthWarning at 1101, has one case.
TEST(DialogID, BlocksStartAndEndWhereTheTextTablesExpect) {
    struct Case { const char* name; int value; };
    // The first and last member of every block of consecutive values.
    const Case cases[] = {
        {"none", 0}, {"newGameTitle", 1001}, {"doneTitle", 1010}, {"continueGameTitle", 1022},
        {"quitText", 1037}, {"HealthWarning", 1101}, {"LevelOneTitle", 1201}, {"LevelElevenTitle2", 1216},
        {"ProducerList_One", 1301}, {"ProducerList_Seven", 1307}, {"ProducerList2_One", 1401}, {"ProducerList2_Seven", 1407},
        {"A0Aside_Itme1_1", 7001}, {"A0Aside_Item3_3", 7005}, {"B0Aside_Item2_1", 7101}, {"B0Item5_Locck_4", 7116},
        {"B1Aside_Itme1_1", 7201}, {"B1_Item_Didi", 7212}, {"B1Aside_Item1", 7220}, {"B1Aside_Item4", 7223},
        {"B1Caption_Item6_1", 7250}, {"B1Caption_Item6_5", 7254}, {"B2Paper1Text", 7301}, {"B2Paper3Text", 7303},
        {"B4Aside_Item1_1", 7501}, {"B4PaperCapture", 7502}, {"B5Aside_1", 7601}, {"B5Aside_3", 7603},
        {"B6Aside_Item1_1", 7701}, {"C0Dialog_Item2_1", 8001}, {"C0Aside_Item6_3", 8019}, {"D0Dialog_Item2_1", 8101},
        {"D0Aside_Item5_2", 8112}, {"E0Dialog_Item2_1", 8201}, {"E0Dialog_Item2_8", 8208}, {"F0Dialog_Item2_1", 8301},
        {"F0_Game_Succeed", 8314}, {"G0Dialog_Item2_1", 8401}, {"G0DadAngry_Color_5", 8419}, {"G1Dialog_Item2_1", 8501},
        {"G1Brick_ZhaoJi", 8514}, {"H0Dialog_Item2_1", 8601}, {"H0_Item6_Script", 8608}, {"H1TalkBall_1", 8701},
        {"H1Dialog_Item3_4", 8711}, {"I0Dialog_Item2_1", 8801}, {"I0Dialog_Item4_5", 8818}, {"I1Sky_Word1", 8901},
        {"I2Aside_Item1_2", 8917}, {"J0Dialog_Item2_1", 9001}, {"J0Aside_Item6_1", 9014}, {"J1Aside", 9101},
        {"J2Dialog_Item2_1", 9110}, {"J2Dialog_Item2_3", 9112}, {"J2Aside_Item3_1", 9115}, {"J2Aside_Item3_7", 9121},
        {"J2Dialog_Aside_Dad_1", 9130}, {"J2Dialog_Aside_Dad_4", 9133}, {"K0Barrage_1", 9201}, {"K0_Item4_Defeated", 9222},
        {"K1Dialog_Item2_me_1", 9301}, {"k1Dialog_Item6_2", 9317}, {"k2Dialog_Item2_1", 9501}, {"K2Aside_Item3_1", 9507},
        {"K3Dialog_Item1_1", 9601}, {"K3Dialog_Item4_10", 9625}, {"K4Aside_Item1_1", 9701}, {"K4Aside_Item6_1", 9712},
        {"K5Dialog_Item1_1", 9801}, {"K5Dialog_Item2_5", 9808}, {"K6Aside_1", 9901}, {"screenshot", 9925},
        {"OPTION_TEXT_1", 20001}, {"OPTION_TEXT_14", 20014},
    };
    for (const Case& c : cases) {
        const auto member = EnumFromName<DialogID>(c.name);
        // Dereferencing an empty optional is undefined, so a name that isn't found ends the test
        // here, with that name in the message.
        ASSERT_TRUE(member.has_value()) << c.name;
        EXPECT_EQ(EnumValue(*member), c.value) << c.name;
        // The way back starts from the plain number, so the value must lead to exactly this
        // spelling too.
        EXPECT_EQ(EnumName(static_cast<DialogID>(c.value)), c.name);
    }
}

// Several gap values sit right beside used ones: 1011 follows doneTitle at 1010, 1038 follows
// quitText at 1037, and 20015 follows OPTION_TEXT_14. A block that grows past its end is caught
// there.
TEST(DialogID, MembersInsideBlocks) {
    static_assert(DialogID::newGameTitle == static_cast<DialogID>(1001));
    EXPECT_EQ(EnumValue(DialogID::B0Aside_Item2_All), 7112);
    EXPECT_EQ(EnumValue(DialogID::C0_Item2_San), 8016);
    EXPECT_EQ(EnumValue(DialogID::G1Brick_WeiQu), 8512);
    EXPECT_EQ(EnumValue(DialogID::H0_Item6_Script), 8608);
    EXPECT_EQ(EnumValue(DialogID::I1Dialog_12), 8915);
    EXPECT_EQ(EnumValue(DialogID::J0Aside_Item4_1), 9013);
    EXPECT_EQ(EnumValue(DialogID::k1Dialog_Item4_10), 9315);
    EXPECT_EQ(EnumValue(DialogID::k2Dialog_Item2_5), 9505);
    EXPECT_EQ(EnumValue(DialogID::K3Dialog_Item4_7_Ellipsis), 9622);
    EXPECT_EQ(EnumValue(DialogID::K6Aside_24), 9924);

    // Gaps between blocks belong to no member: tips and keepsakes use some of them.
    for (int gap : {1, 1011, 1021, 1038, 2001, 6001, 7006, 7213, 9100, 9926, 11001, 20015})
        EXPECT_FALSE(EnumIsMember(static_cast<DialogID>(gap))) << gap;
}
