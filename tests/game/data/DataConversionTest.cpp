/*
 * Converts a small reflected struct to JSON text and back through ZEF::DataConversion, as one
 * record, as a list, and as maps flattened into records separated by semicolons. Item takes part
 * through its registration at the bottom, whose field names and order match the expected strings.
 * Flattening drops the map keys, so the way back numbers the entries instead of restoring them.
 */
#include "game/data/zef/DataConversion.h"

#include "engine/reflect/Reg.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZEF::DataConversion;

namespace {

struct Item {
    int id = 0;
    std::string name;
    float weight = 0;
    // Lets EXPECT_EQ compare whole records after a round trip.
    bool operator==(const Item&) const = default;
};

class DataConversionTest : public gktest::EngineTest {};

TEST_F(DataConversionTest, ARecordAndAListOfRecordsRoundTrip) {
    // 0.5 and 2.0 have exact binary forms, so both the text and the equality check are free of
    // rounding.
    const Item a{1, "lamp", 0.5f}, b{2, "key", 2.0f};
    const std::string one = DataConversion::SerializeObject(a);
    EXPECT_EQ(one, R"({"id":1,"name":"lamp","weight":0.5})");
    EXPECT_EQ(DataConversion::DeserializeObject<Item>(one), a);

    const std::vector<Item> list{a, b};
    const std::string text = DataConversion::SerializeObject(list);
    EXPECT_EQ(text, R"([{"id":1,"name":"lamp","weight":0.5},{"id":2,"name":"key","weight":2.0}])");
    EXPECT_EQ(DataConversion::DeserializeObject<std::vector<Item>>(text), list);
}

TEST_F(DataConversionTest, NullAndBrokenTextReadAsNothing) {
    EXPECT_FALSE(DataConversion::DeserializeObject<Item>("null"));
    EXPECT_FALSE(DataConversion::DeserializeObject<std::vector<Item>>("null"));
    EXPECT_FALSE(DataConversion::DeserializeObject<Item>("{broken"));
    EXPECT_TRUE(log.Contains("DataConversion"));
    // One object where a list is expected is refused, not read as a list of one.
    EXPECT_FALSE(DataConversion::DeserializeObject<std::vector<Item>>(R"({"id":1})"));
    // fields the text leaves out keep their defaults
    EXPECT_EQ(DataConversion::DeserializeObject<Item>(R"({"name":"x"})"), (Item{0, "x", 0}));
}

TEST_F(DataConversionTest, MapsBecomeSemicolonSeparatedValues) {
    // The result is indexed by position below, so the order of the entries is part of what is
    // checked.
    DataConversion::Dictionary<Item> map{{"first", {1, "a", 0}}, {"second", {2, "b", 0}}};
    const std::string text = DataConversion::DictionaryListToString(map);
    EXPECT_EQ(text, R"({"id":1,"name":"a","weight":0.0};{"id":2,"name":"b","weight":0.0};)");
    EXPECT_EQ(DataConversion::DictionaryListToString(DataConversion::Dictionary<Item>{}), "");

    auto back = DataConversion::StringToDictionary<Item>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);  // the empty piece after the last ";" is no entry
    // The keys "first" and "second" were not written, so the position of each piece becomes its
    // key.
    EXPECT_EQ((*back)[0], (std::pair<std::string, Item>{"0", {1, "a", 0}}));
    EXPECT_EQ((*back)[1], (std::pair<std::string, Item>{"1", {2, "b", 0}}));
    EXPECT_FALSE(DataConversion::StringToDictionary<Item>(""));
}

TEST_F(DataConversionTest, ASemicolonInsideATextFieldDoesNotSplitTheRecord) {
    // The second name holds quotes that JSON writes with a backslash. A splitter that took them
    // for the end of the string would cut at the semicolon between them.
    DataConversion::Dictionary<Item> map{{"k", {7, "a;b", 0}}, {"j", {8, "\"q;\"", 0}}};
    auto back = DataConversion::StringToDictionary<Item>(DataConversion::DictionaryListToString(map));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].second.name, "a;b");
    EXPECT_EQ((*back)[1].second.name, "\"q;\"");
}

TEST_F(DataConversionTest, ListsOfMapsAreJoinedLessTheLastCharacter) {
    using D = DataConversion::Dictionary<Item>;
    // Maps of one and two entries give three pieces, and the text does not show where one map
    // ended, so three maps come back.
    const std::vector<D> maps{D{{"a", {1, "", 0}}}, D{{"b", {2, "", 0}}, {"c", {3, "", 0}}}};
    const std::string text = DataConversion::DictionaryListToString(maps);
    EXPECT_EQ(text, R"({"id":1,"name":"","weight":0.0};{"id":2,"name":"","weight":0.0};{"id":3,"name":"","weight":0.0})");
    EXPECT_EQ(DataConversion::DictionaryListToString(std::vector<D>{}), "");
    auto back = DataConversion::StringToListForDictionary<Item>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);  // every piece is a map of its own
    EXPECT_EQ((*back)[2][0].second.id, 3);
    EXPECT_FALSE(DataConversion::StringToListForDictionary<Item>(""));
}

TEST_F(DataConversionTest, TextBecomesItsUtf8Bytes) {
    // The result is UTF-8 despite the name: one byte for A and two for é.
    EXPECT_EQ(DataConversion::str2ASCII("Aé"), (std::vector<uint8_t>{'A', 0xC3, 0xA9}));
}

} // namespace

ENG_REGISTER(DataConversionTestItem) {
    // These names are the JSON keys, so changing one changes the text that is written and read.
    eng::Reg<Item>("DataConversionTestItem").Field("id", &Item::id).Field("name", &Item::name).Field("weight", &Item::weight);
}
