/*
 * Checks how cell text turns into numbers, first through the static parse functions and then
 * through the accessor that reads named columns of one row. A cell must be a number as a whole,
 * apart from blanks around it; otherwise the caller's default, or zero from the plain getters, is
 * the answer.
 */
#include "game/data/CSVLine.h"

#include "game/data/CSV.h"

#include <gtest/gtest.h>

#include <string>

TEST(CSVLine, ReadsIntegers) {
    struct Case { const char* cell; int value; };
    // 2147483647 is the largest int, so one more is refused rather than wrapped. The smallest is
    // written as a subtraction because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"\t-7\r", -7}, {"+3", 3}, {"0042", 42},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", -1}, {"1.5", -1}, {"12abc", -1}, {"abc", -1}, {"", -1}, {" ", -1},
        {"+", -1}, {"-", -1}, {"+-1", -1}, {"1 2", -1}, {"0x10", -1},
    };
    for (const Case& c : cases) {
        int value = -1;
        CSVLine::ParseInt(c.cell, value);
        EXPECT_EQ(value, c.value) << '"' << c.cell << '"';
    }
}

TEST(CSVLine, ReadsDecimalNumbers) {
    struct Case { const char* cell; float value; };
    // "nan", "inf" and the out-of-range "1e99" are refused, so no read can bring a non-finite
    // value into the game's numbers.
    const Case cases[] = {
        {"1.5", 1.5f}, {" -2 ", -2.0f}, {"+0.25", 0.25f}, {".5", 0.5f}, {"3.", 3.0f}, {"1e3", 1000.0f},
        {"abc", -1.0f}, {"", -1.0f}, {"1,5", -1.0f}, {"nan", -1.0f}, {"inf", -1.0f}, {"1e99", -1.0f},
    };
    for (const Case& c : cases) {
        float value = -1.0f;
        CSVLine::ParseFloat(c.cell, value);
        EXPECT_FLOAT_EQ(value, c.value) << '"' << c.cell << '"';
    }
}

TEST(CSVLine, TypedReadsFallBackToTheirDefaults) {
    const CSV csv("id,count,speed,name\n1, 12 ,0.5,Kite\n2,1.5,fast,\"\"\n");
    CSVLine line(csv.GetDataById(1));
    EXPECT_EQ(line.GetInt("count"), 12);
    EXPECT_FLOAT_EQ(line.GetFloat("speed"), 0.5f);
    EXPECT_EQ(line.GetString("name"), "Kite");
    EXPECT_EQ(line.GetInt("name"), 0);
    EXPECT_EQ(line.GetInt("absent"), 0);
    // The type of the default picks the kind of read: an int, a float or a text.
    EXPECT_EQ(line.Get("absent", 5), 5);
    EXPECT_FLOAT_EQ(line.Get("absent", 2.5f), 2.5f);
    EXPECT_EQ(line.Get("absent", "none"), "none");
    EXPECT_EQ(line.GetString("absent"), "");

    line.SetData(csv.GetDataById(2));  // one accessor, pointed at each row in turn
    EXPECT_EQ(line.GetInt("count"), 0);
    // "1.5" is present but not an integer, so it is treated like an absent cell and gives 7.
    EXPECT_EQ(line.Get("count", 7), 7);
    EXPECT_FLOAT_EQ(line.Get("speed", 1.0f), 1.0f);
    EXPECT_EQ(line.Get("name", "none"), "");  // present but empty is not absent

    line.SetData(nullptr);
    // With no row set, reads still work and give their defaults.
    EXPECT_EQ(line.Get("count", 3), 3);
    EXPECT_EQ(line.GetString("id"), "");
}
