#pragma once
// CSV: a configuration table read from a comma-separated text resource (record
// format in ByteReader.h). The first record is the header (the column names);
// every later record is a row addressed by column name, kept in file order and
// in a map under its first cell. Format errors are logged and leave the table
// empty or skip the bad row; a table never fails to build.
//
// The table owns the text of every cell; rows, cells and the views handed out
// stay valid for the table's life, also when the table is moved, and die with it.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// One row: a cell per column, read by column name. When two header cells are
// equal the later column is the one a name reads.
class CSVRow {
public:
    // The cell of column `name`; none when the table has no such column.
    std::optional<std::string_view> Find(std::string_view name) const;
    // The cell of column `name`; "" when the table has no such column.
    std::string_view Get(std::string_view name) const { return Find(name).value_or(std::string_view()); }
    // The file line the row's record starts on (1 for the header's line), counting
    // every physical line, those inside a quoted cell too.
    int Line() const { return line; }
    // The row's first cell, under which the table's map keeps it.
    std::string_view Id() const { return cells.front(); }
    // Cells in file order, one per header cell (also for repeated names).
    std::span<const std::string_view> Cells() const { return cells; }

    CSVRow(CSVRow&&) noexcept = default;
    CSVRow& operator=(CSVRow&&) noexcept = default;
    CSVRow(const CSVRow&) = delete;  // a row's cells live in its table
    CSVRow& operator=(const CSVRow&) = delete;

private:
    friend class CSV;
    struct Columns {
        std::vector<std::pair<std::string, std::size_t>> byName;  // distinct names, each with its last column
    };
    CSVRow() = default;

    const Columns* columns = nullptr;
    std::span<const std::string_view> cells;
    int line = 0;
};

class CSV {
public:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using RowMap = std::unordered_map<std::string_view, const CSVRow*, StringHash, std::equal_to<>>;

    // An empty table.
    CSV() = default;
    // The content file (under the content root) of the text resource `name`,
    // as format errors name it; `name` itself when it has no file.
    static std::string ResourceFile(std::string_view name);
    // Parses the whole resource at once. `text` is read as raw bytes and kept as Content.
    // Parses the whole resource at once. `text` is read as raw bytes and kept as Content.
    // source names the table in messages (a file, or a resource path): format errors
    // get "source:line:1: " before the table's own message, the line being the
    // record's first in the file.
    explicit CSV(std::string_view text, std::string_view source = {});

    CSV(CSV&&) noexcept = default;
    CSV& operator=(CSV&&) noexcept = default;
    CSV(const CSV&) = delete;
    CSV& operator=(const CSV&) = delete;

    // The row whose first cell is `id` (the later one when several are); nullptr when none.
    const CSVRow* GetDataById(std::string_view id) const;
    // The same with the id's decimal text.
    const CSVRow* GetDataById(int id) const;

    // The cell of column `name` in row `id`; "" when there is no such row or column.
    std::string_view GetValueByIdAndName(std::string_view id, std::string_view name) const;
    std::string_view GetValueByIdAndName(int id, std::string_view name) const;

    // The row at 0-based position `index` in file order (the header not counted);
    // nullptr outside 0 .. Count()-1.
    const CSVRow* GetDataByLine(int index) const;

    // The first row in file order whose cell of column names[i] equals values[i]
    // for every i; nullptr when none matches, when names is empty, when a column
    // does not exist or when the two lists differ in length.
    const CSVRow* GetDataByNameAndValue(std::string_view name, std::string_view value) const;
    const CSVRow* GetDataByNameAndValue(std::span<const std::string> names,
                                        std::span<const std::string> values) const;

    const std::vector<CSVRow>& LineDatas() const { return csvLineDatas; }  // rows in file order
    const RowMap& Datas() const { return csvDatas; }                       // rows by first cell
    int Count() const { return static_cast<int>(csvLineDatas.size()); }
    const std::vector<std::string>& Headers() const { return headers; }
    const std::string& Content() const { return content; }  // the resource as given
    const std::string& SourceName() const { return sourceName; }

private:
    // Copies text into the table's own storage, which never moves.
    std::string_view Keep(std::string_view text);

    std::string content;
    std::string sourceName;
    std::vector<std::string> headers;
    std::unique_ptr<CSVRow::Columns> columns;
    std::vector<std::unique_ptr<char[]>> textChunks;  // cell text
    std::size_t chunkUsed = 0;
    std::size_t chunkSize = 0;
    std::vector<std::string_view> cellViews;  // every row's cells, row after row
    std::vector<CSVRow> csvLineDatas;
    RowMap csvDatas;
};
