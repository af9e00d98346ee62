/*
 * Fills keyed record tables from parsed CSV through a decode function and checks what lookups
 * return afterwards. For a row, the decoder builds the record and sets its key, or fails; the
 * table then stores the record, skips it when the key is empty, or stops the fill on an error. A
 * lookup that finds nothing gives a default record, so callers tell the two apart by `inited`, or
 * by null for pointer records.
 */
#include "game/data/CSVData.h"

#include "game/data/CSV.h"
#include "game/data/CSVLine.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using eng::Result;

namespace {

// `inited` is false by default and set only by the decoder, which makes it the mark of a record
// that came from a row.
struct Item {
    bool inited = false;
    std::string id;
    int count = 0;
};

// id column as key, count as the value; a count of -1 is a decode failure.
Result<Item> DecodeItem(const CSVLine& data, std::string& key) {
    Item item{true, data.GetString("id"), data.GetInt("count")};
    // The failure returns before the key is set, so a rejected row hands no key to the table.
    if (item.count == -1) return Result<Item>::Fail("count -1 is not allowed");
    key = item.id;
    return Result<Item>::Ok(item);
}

} // namespace

TEST(CSVData, RowsByKeyMissingIdsAndEmptyKeys) {
    gktest::LogCapture log;
    const CSV csv("id,count\n1001,3\n,9\n7,5\n");
    CSVData<Item> data;
    EXPECT_TRUE(data.InitCSV(csv, DecodeItem, "items"));
    EXPECT_EQ(data.Count(), 2);  // the row with an empty id gives no record
    EXPECT_EQ(data.GetDataBy("1001").count, 3);
    EXPECT_TRUE(data.GetDataBy("1001").inited);
    // The integer 7 finds the record stored under the text "7".
    EXPECT_EQ(data.GetDataByIntId(7).count, 5);
    EXPECT_EQ(data.ItemList().count(""), 0u);

    const Item& missing = data.GetDataBy("8");
    EXPECT_FALSE(missing.inited);
    EXPECT_EQ(missing.count, 0);
    EXPECT_EQ(missing.id, "");
    // Looking up an unknown id is an ordinary answer, not an error to log.
    EXPECT_EQ(log.Count(eng::LogType::Error), 0);
}

TEST(CSVData, RecordsOutliveTheirTable) {
    CSVData<Item> data;
    {
        // The parsed table lives only inside this block, so the records must hold their own text
        // by the time they are read below.
        const CSV csv("id,count\nabc,4\n");
        ASSERT_TRUE(data.InitCSV(csv, DecodeItem));
    }
    EXPECT_EQ(data.GetDataBy("abc").id, "abc");
    EXPECT_EQ(data.GetDataBy("abc").count, 4);
}

TEST(CSVData, RefillReplacesEverything) {
    CSVData<Item> data;
    ASSERT_TRUE(data.InitCSV(CSV("id,count\n1,1\n2,2\n"), DecodeItem));
    ASSERT_TRUE(data.InitCSV(CSV("id,count\n3,3\n"), DecodeItem));
    EXPECT_EQ(data.Count(), 1);
    EXPECT_FALSE(data.GetDataBy("1").inited);
    EXPECT_EQ(data.GetDataBy("3").count, 3);
    // A table with no rows (here a broken header) empties it too.
    gktest::LogCapture log;
    // An empty result still counts as success: the call returns true and the earlier record is
    // gone.
    EXPECT_TRUE(data.InitCSV(CSV("id\n3,3\n"), DecodeItem));
    EXPECT_EQ(data.Count(), 0);
}

TEST(CSVData, AuthoringErrorsStopTheFill) {
    struct Case { const char* what; const char* text; int kept; const char* named; };
    // Rows read before the error are kept. In the first case ids 1 and 2 go in, the second "1"
    // stops the fill, and 3 is never reached, so 2 records remain; in the second case the row with
    // -1 stops it after one.
    const Case cases[] = {
        {"a duplicate id", "id,count\n1,1\n2,2\n1,5\n3,3\n", 2, "duplicate id \"1\""},
        {"a failed decode", "id,count\n1,1\n2,-1\n3,3\n", 1, "count -1 is not allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gktest::LogCapture log;
        CSVData<Item> data;
        EXPECT_FALSE(data.InitCSV(CSV(c.text), DecodeItem, "Config/items"));
        EXPECT_EQ(data.Count(), c.kept);
        EXPECT_EQ(data.GetDataBy("1").count, 1);  // the first record stays as it was
        EXPECT_FALSE(data.GetDataBy("3").inited);  // rows after the error are not read
        EXPECT_EQ(log.Count(eng::LogType::Error), 1);
        EXPECT_TRUE(log.Contains(c.named));
        EXPECT_TRUE(log.Contains("Config/items"));
    }
}

TEST(CSVData, PointerRecordsReadNullWhenMissing) {
    CSVData<std::shared_ptr<const Item>> data;
    ASSERT_TRUE(data.InitCSV(CSV("id,count\n5,2\n"), [](const CSVLine& line, std::string& key) {
        key = line.GetString("id");
        return Result<std::shared_ptr<const Item>>::Ok(std::make_shared<const Item>(Item{true, key, line.GetInt("count")}));
    }));
    ASSERT_NE(data.GetDataByIntId(5), nullptr);
    EXPECT_EQ(data.GetDataByIntId(5)->count, 2);
    // A default-made shared_ptr is null, so callers must test the pointer before they read the
    // record.
    EXPECT_EQ(data.GetDataByIntId(6), nullptr);
}
