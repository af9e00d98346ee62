/*
 * Pins down how ByteReader::ReadCSV cuts bytes into records and how CSV turns records into a table
 * that is searched by id, column, line or name and value. The record tests compare whole lists of
 * cells, first with literal expectations and then with PlainReader, a slower second
 * implementation, on pseudo-random bytes. The table tests build a CSV from literal text and query
 * it. Where logging matters a listener collects messages during construction, so that silence can
 * be asserted as well as an error.
 */
#include "game/data/ByteReader.h"
#include "game/data/CSV.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

// Every record ReadCSV gives for the bytes, copied out as it goes.
std::vector<Record> Records(std::string_view bytes) {
    ByteReader reader(bytes);
    std::vector<Record> out;
    // Only the first size elements of the buffer belong to the record. They are copied before the
    // next ReadCSV call, so nothing here depends on a record staying valid after that call. A null
    // pointer ends the loop.
    while (const BetterList<std::string>* record = reader.ReadCSV())
        out.emplace_back(record->buffer.begin(), record->buffer.begin() + record->size);
    return out;
}

Record Cells(const CSVRow& row) { return Record(row.Cells().begin(), row.Cells().end()); }

// Collects the errors logged while it lives.
class ErrorLog {
public:
    // The listener captures this, so the destructor has to remove it; otherwise the log would go
    // on calling into a dead object.
    ErrorLog() {
        id = eng::Log::AddListener([this](const eng::LogMessage& m) {
            if (m.type == eng::LogType::Error) lines.push_back(m.text);
        });
    }
    ~ErrorLog() { eng::Log::RemoveListener(id); }
    std::vector<std::string> lines;

private:
    int id = 0;
};

const std::string kBom = "\xEF\xBB\xBF";
const char* kBadHeader = "【CSV错误】不是正确的csv文件！CSV文件必须包含至少两列！";
// Only the start of the message: the cells of the refused row follow it, joined with "|".
const char* kBadRow = "【CSV错误】数据和Header数量不一致:";

} // namespace

TEST(CsvRecords, CellsQuotesAndLineBreaks) {
    struct Case { const char* what; std::string bytes; std::vector<Record> records; };
    // Outside quotes, the bytes below 0x20 in front of a record are skipped, so CR LF and blank
    // lines leave no empty records. Inside quotes nothing is skipped: CR ends one line and LF ends
    // an empty one, which is why a quoted CR LF comes out as two line feeds.
    const Case cases[] = {
        {"plain cells", "1001,Hello", {{"1001", "Hello"}}},
        {"a trailing comma drops the empty last cell", "1001,Hello,", {{"1001", "Hello"}}},
        {"two quotes keep an empty last cell", "1001,Hello,\"\"", {{"1001", "Hello", ""}}},
        {"empty cells between commas stay", "a,,b", {{"a", "", "b"}}},
        {"quoted commas and doubled quotes", "\"a,\"\"b\"\"\",c", {{"a,\"b\"", "c"}}},
        {"unquoted cells keep blanks and quotes", "x, a\"b ,c\", d ", {{"x", " a\"b ", "c\"", " d "}}},
        {"a quote after a blank is plain text", "x, \"y,z\"", {{"x", " \"y", "z\""}}},
        {"backslash n unquoted and quoted", "a\\nb,\"c\\nd\"", {{"a\nb", "c\nd"}}},
        {"an escaped backslash before n", "a\\\\nb,c", {{"a\\\nb", "c"}}},
        {"quoted cell over LF lines", "1,\"ab\ncd\"\n2,x", {{"1", "ab\ncd"}, {"2", "x"}}},
        {"quoted cell over CR LF lines gives two line feeds", "1,\"ab\r\ncd\"\r\n2,x",
         {{"1", "ab\n\ncd"}, {"2", "x"}}},
        {"quoted cell with a blank line inside", "1,\"ab\n\ncd\",e", {{"1", "ab\n\ncd", "e"}}},
        {"doubled quotes and commas across lines", "1,\"x,\"\"y\"\"\nz\",w", {{"1", "x,\"y\"\nz", "w"}}},
        {"CR LF, LF and CR all end records", "a,b\r\nc,d\re,f\ng,h",
         {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        {"blank lines, tabs and control bytes before a record are skipped",
         "a,b\n\n\r\n\t\t\x01 c,d\n\t\n", {{"a", "b"}, {" c", "d"}}},
        {"tabs inside a record are kept", "a\t,\tb", {{"a\t", "\tb"}}},
        {"a byte-order mark stays in the first cell", kBom + "id,x", {{kBom + "id", "x"}}},
        {"only a comma, only two quotes", ",\n\"\"", {{""}, {""}}},
        {"a lone quote is a record of no cells", "\"\na,b", {{}, {"a", "b"}}},
        {"a line ending with an opening quote ends the record", "a,\"\nb,c", {{"a"}, {"b", "c"}}},
        {"an unclosed quoted cell swallows the rest", "a,b\n1,\"open\n2,x\n3,y", {{"a", "b"}}},
        {"text after a closing quote comes out once more with the quoted part", "\"ab\"cd,e",
         {{"ab", "ab\"cd", "e"}}},
        {"UTF-8 text passes through", "名前,Grüß\n“引号”，,x", {{"名前", "Grüß"}, {"“引号”，", "x"}}},
        {"empty input", "", {}},
        {"only line breaks", "\r\n\n\r", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Records(c.bytes), c.records) << c.what;
}

namespace {

// The record grammar read the plain way, a copy per step and the open cell
// scanned again from its start for every line: the reader must agree with it.
class PlainReader {
public:
    // Keeps a view, not a copy, so the bytes must outlive the reader.
    explicit PlainReader(std::string_view b) : bytes(b) {}

    // Returns the next record, or nothing once the input is used up. Input that ends inside an
    // open quoted cell also gives nothing, and the cells already collected for that record are
    // dropped.
    std::optional<Record> Read() {
        Record cells;
        std::string text;
        bool quoted = false;
        std::size_t start = 0;
        while (offset < bytes.size()) {
            std::size_t i = 0;
            if (quoted) {
                // Blank lines and tabs belong to an open quoted cell, so this line is taken
                // without skipping.
                const auto line = Line(false);
                if (!line) return std::nullopt;
                // One line feed stands for the byte that ended the previous line, whether it was
                // CR or LF.
                text += "\n" + Replace(*line, "\\n", "\n");
                // The scan restarts at the first character of the open cell with quoted still
                // true, so doubled quotes seen earlier are paired up again in the same way.
                i = start;
            } else {
                const auto line = Line(true);
                if (!line) return std::nullopt;
                // Escapes are replaced before the cells are cut, and the line is already complete
                // by then, so a line feed made from backslash n cannot end the record. With two
                // backslashes before the n, the second one pairs with the n and the first stays.
                text = Replace(*line, "\\n", "\n");
                start = 0;
            }
            for (; i < text.size(); ++i) {
                if (text[i] == ',' && !quoted) {
                    cells.push_back(text.substr(start, i - start));
                    start = i + 1;
                } else if (text[i] == '"') {
                    if (!quoted) {
                        // A quote opens a cell only as its very first character. In a"b, or after
                        // a leading blank, it is ordinary text.
                        if (i == start) {
                            quoted = true;
                            start = i + 1;
                        }
                    } else if (i + 1 == text.size()) {
                        // A closing quote at the end of the line also ends the record. This is how
                        // a final "" keeps its empty cell, while a trailing comma adds none.
                        cells.push_back(Replace(text.substr(start, i - start), "\"\"", "\""));
                        return cells;
                    } else if (text[i + 1] == '"') {
                        // Steps over the second of two doubled quotes so that it is not taken for
                        // a closing one. Both stay in the text until Replace halves them when the
                        // cell is stored.
                        ++i;
                    } else {
                        cells.push_back(Replace(text.substr(start, i - start), "\"\"", "\""));
                        quoted = false;
                        // A comma after the closing quote is stepped over and the next cell begins
                        // behind it. With other text there, start stays on the quoted part: for
                        // "ab"cd,e it remains 1, so the comma at index 6 stores ab"cd as a second
                        // cell after ab.
                        if (text[i + 1] == ',') start = ++i + 1;
                    }
                }
            }
            // Nothing is left after the last cut. For 1001,Hello, start is 11, the length of the
            // line, so no empty cell is added. An opening quote at the very end of a line lands
            // here too, which is why a lone quote gives a record of no cells.
            if (start >= text.size()) return cells;
            if (!quoted) {
                cells.push_back(text.substr(start));
                return cells;
            }
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> Line(bool skip) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there
        // and would be skipped as control bytes.
        if (skip)
            while (offset < bytes.size() && static_cast<unsigned char>(bytes[offset]) < 0x20) ++offset;
        if (offset >= bytes.size()) return std::nullopt;
        std::size_t end = offset;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        std::string line(bytes.substr(offset, end - offset));
        // Steps over a single end byte, so the LF of a CR LF is left for the next call. After a
        // last line without an end byte, offset is one past the size, hence the comparisons with <
        // and >= rather than equality.
        offset = end + 1;
        return line;
    }

    static std::string Replace(std::string s, const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a replacement is never matched again:
        // four quotes become two, not one.
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
        return s;
    }

    std::string_view bytes;
    std::size_t offset = 0;
};

} // namespace

TEST(CsvRecords, AgreesWithAPlainReadingOnRandomInput) {
    // Commas and quotes are repeated to make them more frequent, since they drive most of the
    // branches. The last entry is a byte above 0x7F, which is negative where char is signed.
    const char alphabet[] = {'a', 'b', ',', ',', '"', '"', '"', '\n', '\r', '\\', 'n', ' ', '\t', '\xE4'};
    // The seed is fixed and the standard defines the sequence of this generator, so a failing
    // round comes back on the next run.
    std::mt19937 random(20240611);
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 39, so empty input is covered too.
        std::string bytes(random() % 40, ' ');
        for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
        std::vector<Record> expected;
        PlainReader plain(bytes);
        while (auto record = plain.Read()) expected.push_back(*record);
        ASSERT_EQ(Records(bytes), expected) << testing::PrintToString(bytes);
    }
}

TEST(CsvRecords, NoRecordWithoutBytes) {
    ByteReader none;
    EXPECT_FALSE(none.canRead());
    EXPECT_EQ(none.ReadCSV(), nullptr);

    ByteReader reader("a,b");
    ASSERT_NE(reader.ReadCSV(), nullptr);
    EXPECT_FALSE(reader.canRead());
    // Asked twice, because the end must be a lasting state and not a single null.
    EXPECT_EQ(reader.ReadCSV(), nullptr);
    EXPECT_EQ(reader.ReadCSV(), nullptr);
}

TEST(Csv, LooksUpCellsByIdAndColumn) {
    ErrorLog errors;
    const CSV csv("id,dialog\n1001,Hello\n");
    EXPECT_EQ(csv.Count(), 1);
    EXPECT_EQ(csv.Headers(), (std::vector<std::string>{"id", "dialog"}));
    EXPECT_EQ(csv.GetValueByIdAndName(1001, "dialog"), "Hello");
    EXPECT_EQ(csv.GetValueByIdAndName("1001", "dialog"), "Hello");
    EXPECT_EQ(csv.GetValueByIdAndName("1001", "id"), "1001");
    EXPECT_EQ(csv.GetValueByIdAndName(1001, "missing"), "");
    EXPECT_EQ(csv.GetValueByIdAndName(1002, "dialog"), "");
    ASSERT_NE(csv.GetDataById(1001), nullptr);
    // The same address, not just equal cells: the id map and the line list lead to one row object.
    EXPECT_EQ(csv.GetDataById(1001), csv.GetDataByLine(0));
    EXPECT_EQ(Cells(*csv.GetDataById(1001)), (Record{"1001", "Hello"}));
    EXPECT_EQ(csv.Content(), "id,dialog\n1001,Hello\n");
    EXPECT_TRUE(errors.lines.empty());
}

// Rows are keyed by the text of their first cell, so the int overload has to arrive at "-3" with
// its sign.
TEST(Csv, NegativeIdsLookUpByTheirDecimalText) {
    const CSV csv("id,v\n-3,minus\n0,zero\n");
    EXPECT_EQ(csv.GetValueByIdAndName(-3, "v"), "minus");
    EXPECT_EQ(csv.GetValueByIdAndName(0, "v"), "zero");
}

// The line list keeps all three rows while the map holds two ids, so the first row with id 7 can
// still be reached by line.
TEST(Csv, TheLaterOfTwoRowsWithOneIdWinsTheMap) {
    const CSV csv("id,v\n7,first\n8,other\n7,second\n");
    EXPECT_EQ(csv.Count(), 3);
    EXPECT_EQ(csv.Datas().size(), 2u);
    EXPECT_EQ(csv.GetValueByIdAndName(7, "v"), "second");
    EXPECT_EQ(csv.GetDataByLine(0)->Get("v"), "first");
    EXPECT_EQ(csv.GetDataByLine(2)->Get("v"), "second");
}

TEST(Csv, TheLaterOfTwoEqualColumnNamesWins) {
    const CSV csv("id,v,v\n1,a,b\n");
    EXPECT_EQ(csv.GetValueByIdAndName(1, "v"), "b");
    EXPECT_EQ(Cells(*csv.GetDataById(1)), (Record{"1", "a", "b"}));
}

TEST(Csv, SkipsEmptyRecordsAndStopsAtALoneQuote) {
    ErrorLog errors;
    // The records "," and "" each hold one empty cell and are skipped without an error. The lone
    // quote gives a record of no cells, which ends the table, so rows 3 and 4 are not read.
    const CSV csv("id,v\n1,a\n,\n\"\"\n\n2,b\n\"\n3,c\n4,d\n");
    EXPECT_EQ(csv.Count(), 2);
    EXPECT_NE(csv.GetDataById(2), nullptr);
    EXPECT_EQ(csv.GetDataById(3), nullptr);
    EXPECT_TRUE(errors.lines.empty());
}

TEST(Csv, RowsWithTheWrongCellCountAreLoggedAndSkipped) {
    ErrorLog errors;
    // Cells are counted after the record is read: the quoted comma in row 3 does not split it, and
    // "4,e,f," still has three cells, one too many for this header.
    const CSV csv("id,v\n1,a,extra\n2,b\nlonely\n3,\"c,d\"\n4,e,f,\n5,g,\n");
    EXPECT_EQ(csv.Count(), 3);
    EXPECT_EQ(csv.GetValueByIdAndName(2, "v"), "b");
    EXPECT_EQ(csv.GetValueByIdAndName(3, "v"), "c,d");
    EXPECT_EQ(csv.GetValueByIdAndName(5, "v"), "g");  // its trailing comma adds no cell
    EXPECT_EQ(errors.lines, (std::vector<std::string>{std::string(kBadRow) + "1|a|extra",
                                                      std::string(kBadRow) + "lonely",
                                                      std::string(kBadRow) + "4|e|f"}));
}

TEST(Csv, AHeaderOfOneCellLogsOnceAndGivesAnEmptyTable) {
    ErrorLog errors;
    // Row "1" has as many cells as the header and is still not kept, so a bad header rejects the
    // whole table.
    const CSV csv("id\n1\n2,b\n3,c\n");
    EXPECT_EQ(errors.lines, std::vector<std::string>{kBadHeader});
    EXPECT_EQ(csv.Count(), 0);
    EXPECT_TRUE(csv.Datas().empty());
    EXPECT_EQ(csv.GetDataById(1), nullptr);
    EXPECT_EQ(csv.GetDataById(2), nullptr);
    EXPECT_EQ(csv.GetValueByIdAndName(3, "id"), "");
    EXPECT_EQ(csv.GetDataByNameAndValue("id", "3"), nullptr);
    EXPECT_EQ(csv.GetDataByLine(0), nullptr);

    const CSV lone("\"\n1,a\n");  // a header of no cells
    // The listener also heard the first table, so the second error is the one from lone.
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(lone.Count(), 0);
}

TEST(Csv, AnEmptyResourceIsAnEmptyTableWithoutComplaint) {
    ErrorLog errors;
    // Each text holds nothing but bytes skipped before a record, so no header is read at all. That
    // is not an error, unlike a header that is too short.
    for (const char* text : {"", "\n\r\n", "\t"}) {
        const CSV csv(text);
        EXPECT_EQ(csv.Count(), 0);
        EXPECT_TRUE(csv.Headers().empty());
        EXPECT_EQ(csv.GetDataById(""), nullptr);
    }
    const CSV none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(errors.lines.empty());
}

TEST(Csv, AByteOrderMarkHidesTheFirstColumnName) {
    const CSV csv(kBom + "id,v\n1,a\n");
    EXPECT_EQ(csv.Headers()[0], kBom + "id");
    EXPECT_EQ(csv.GetDataByNameAndValue("id", "1"), nullptr);
    EXPECT_NE(csv.GetDataByNameAndValue(kBom + "id", "1"), nullptr);
    EXPECT_EQ(csv.GetValueByIdAndName(1, "v"), "a");  // the map goes by first cell, not by column
}

TEST(Csv, FindsTheFirstRowMatchingEveryPair) {
    const CSV csv("id,name,kind\n1,x,k\n2,y,k\n3,y,m\n");
    using S = std::vector<std::string>;
    struct Case { S names; S values; const char* id; };
    // Rows 2 and 3 share the name y, so one pair finds row 2 and adding kind m moves the match to
    // row 3. The pairs need not follow the column order.
    const Case cases[] = {
        {{"name"}, {"y"}, "2"},
        {{"name", "kind"}, {"y", "m"}, "3"},
        {{"kind", "id"}, {"k", "1"}, "1"},
        {{"name", "kind"}, {"x", "m"}, nullptr},
        {{}, {}, nullptr},
        {{"name", "absent"}, {"y", "m"}, nullptr},
        {{"name", "kind"}, {"y"}, nullptr},  // lists of different lengths
    };
    for (const Case& c : cases) {
        const CSVRow* row = csv.GetDataByNameAndValue(c.names, c.values);
        if (!c.id) {
            EXPECT_EQ(row, nullptr) << testing::PrintToString(c.names);
        } else {
            // Stops the test before row is dereferenced below.
            ASSERT_NE(row, nullptr) << testing::PrintToString(c.names);
            EXPECT_EQ(row->Id(), c.id);
        }
    }
    EXPECT_EQ(csv.GetDataByNameAndValue("kind", "m")->Id(), "3");
    EXPECT_EQ(csv.GetDataByNameAndValue("absent", "m"), nullptr);
    EXPECT_EQ(csv.GetDataByNameAndValue("kind", "z"), nullptr);
}

TEST(Csv, RowsByLineInFileOrder) {
    const CSV csv("id,v\n3,c\n1,a\n2,b\n");
    ASSERT_EQ(csv.Count(), 3);
    EXPECT_EQ(csv.GetDataByLine(0)->Id(), "3");
    EXPECT_EQ(csv.GetDataByLine(2)->Id(), "2");
    EXPECT_EQ(csv.GetDataByLine(-1), nullptr);
    EXPECT_EQ(csv.GetDataByLine(3), nullptr);
    ASSERT_EQ(csv.LineDatas().size(), 3u);
    EXPECT_EQ(csv.LineDatas()[1].Id(), "1");
}

// Callers may hold row pointers across a move, so both move construction and move assignment must
// hand over the row storage without relocating the rows.
TEST(Csv, RowsKeepTheirAddressesWhenTheTableMoves) {
    CSV csv("id,v\n1,a\n2,b\n");
    const CSVRow* row = csv.GetDataById(2);
    CSV moved(std::move(csv));
    EXPECT_EQ(moved.GetDataById(2), row);
    CSV assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetDataById(2), row);
    EXPECT_EQ(assigned.GetValueByIdAndName(2, "v"), "b");
}

TEST(Csv, ReadsATableWrittenWithWindowsLineEnds) {
    // The last cell ends in three quotes: the first two make one quote character and the third
    // closes the cell.
    const CSV csv("id,dialog\r\n1001,\"Two\r\nlines\"\r\n1002,Next[n]line\r\n\r\n1003,\"Say \"\"hi\"\"\"\r\n");
    ASSERT_EQ(csv.Count(), 3);
    EXPECT_EQ(csv.GetValueByIdAndName(1001, "dialog"), "Two\n\nlines");
    EXPECT_EQ(csv.GetValueByIdAndName(1002, "dialog"), "Next[n]line");
    EXPECT_EQ(csv.GetValueByIdAndName(1003, "dialog"), "Say \"hi\"");
}

// The rest of the table is still dropped, as the format says, but the designer is told
// which file and which line opened the quote.
TEST(Csv, AnUnclosedQuoteWarnsWithTheFileAndTheLineItOpenedOn) {
    struct Case {
        const char* text;
        const char* warning;  // "" for none
    };
    const Case cases[] = {
        {"id,dialog\n1,Hello\n2,\"open\n3,x\n4,y\n", "Config/dialog_en.csv:3: a quoted cell opened on this line is never closed"},
        {"id,dialog\r\n1,\"a\"\"b\",\r\n\r\n2,\"x\ny\n", "Config/dialog_en.csv:4:"},
        {"\"id,dialog\n1,Hello\n", "Config/dialog_en.csv:1:"},
        {"id,dialog\n1,\"closed\nover two\"\n", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        const int id = eng::Log::AddListener([&](const eng::LogMessage& m) {
            if (m.type == eng::LogType::Warning) warnings.push_back(m.text);
        });
        const CSV csv(c.text, "Config/dialog_en.csv");
        // The listener refers to warnings, which dies at the end of this round, so it must be
        // removed first.
        eng::Log::RemoveListener(id);
        if (*c.warning == 0) {
            EXPECT_TRUE(warnings.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
    }
}
