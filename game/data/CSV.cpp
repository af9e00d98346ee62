/*
 * Parses a whole table in the constructor and then answers lookups from it. Each record that
 * ByteReader yields is checked against the header's width, its cells are copied into text chunks
 * through Keep, and views of them are appended to one flat list. Only after the last record do
 * rows receive their slice of that list and enter the map by first cell. Lookups by id use the
 * map, while lookups by column value scan the rows in file order.
 */
#include "game/data/CSV.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/ByteReader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace {

// The longest int, -2147483648, takes 11 characters, so 16 always suffice and ec needs no check.
// The view points into the caller's array, which must outlive it.
std::string_view DecimalText(int id, char (&digits)[16]) {
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, id);
    return std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// File lines of records: the reader skips control bytes before a record, so a
// record starts at the first byte from 0x20 up after where the last one ended.
class LineCounter {
public:
    explicit LineCounter(std::string_view t) : text(t) {}
    int LineOfRecordAfter(std::size_t offset) {
        while (offset < text.size() && static_cast<unsigned char>(text[offset]) < 0x20) offset++;
        for (; counted < offset && counted < text.size(); ++counted) {
            const char c = text[counted];
            if (c == '\n' || (c == '\r' && (counted + 1 >= text.size() || text[counted + 1] != '\n'))) line++;
        }
        return line;
    }

private:
    std::string_view text;
    std::size_t counted = 0;
    int line = 1;
};

// The rest of the table is dropped as the format says, but the designer is told where.
void WarnUnclosedQuote(const ByteReader& reader, std::string_view source) {
    if (const int line = reader.UnclosedQuoteLine())
        eng::Log::Warning((source.empty() ? std::string("table") : std::string(source)) + ":" + std::to_string(line) +
                          ": a quoted cell opened on this line is never closed; every row from there on is empty");
}

} // namespace

// No value means the column is missing, while an empty cell comes back as an empty view; the
// searches by column value rely on that difference.
std::optional<std::string_view> CSVRow::Find(std::string_view name) const {
    if (!columns) return std::nullopt;
    for (const auto& [column, index] : columns->byName)
        if (column == name) return cells[index];
    return std::nullopt;
}

CSV::CSV(std::string_view text, std::string_view source) : content(text), sourceName(source) {
    ByteReader reader(content);
    LineCounter lines(content);
    auto at = [&](int line) { return sourceName.empty() ? std::string() : sourceName + ":" + std::to_string(line) + ":1: "; };
    const BetterList<std::string>* header = reader.ReadCSV();
    if (!header) {  // an empty resource is an empty table
        WarnUnclosedQuote(reader, source);
        return;
    }
    // The list is shared and refilled by the next ReadCSV, so the names are copied now. Its buffer
    // can hold leftover slots beyond size, which is why the end is not buffer.end().
    headers.assign(header->buffer.begin(), header->buffer.begin() + header->size);
    if (headers.size() < 2) {
        eng::Log::Error(at(lines.LineOfRecordAfter(0)) + "【CSV错误】不是正确的csv文件！CSV文件必须包含至少两列！");
        return;
    }

    // On the heap so that the rows' pointers to it survive a move of the table.
    columns = std::make_unique<CSVRow::Columns>();
    for (std::size_t i = 0; i < headers.size(); ++i) {
        bool repeated = false;
        for (auto& [name, index] : columns->byName)
            if (name == headers[i]) {
                // A header of id,name,name gives id 0 and name 2, while headers and the row width
                // still count three columns.
                index = i;  // the later of two equal column names wins
                repeated = true;
            }
        if (!repeated) columns->byName.emplace_back(headers[i], i);
    }

    // Cells are never longer than their source bytes (unescaping only shortens
    // them), so one block the size of the text normally holds them all.
    chunkSize = content.size();
    // Keep writes into the last chunk, so one must exist before the first cell is stored.
    textChunks.push_back(std::make_unique_for_overwrite<char[]>(chunkSize));

    const int width = static_cast<int>(headers.size());
    std::vector<int> rowLines;
    // The offset is taken before each read because afterwards it already lies past the record; the
    // step also runs on continue, so skipped records keep line numbers right.
    for (std::size_t before = reader.Offset(); const BetterList<std::string>* record = reader.ReadCSV();
         before = reader.Offset()) {
        const int line = lines.LineOfRecordAfter(before);
        const int cells = record->size;
        // Tested before the width, so such lines are passed over without an error.
        if (cells == 1 && record->buffer[0].empty()) continue;  // a line of only "," or ""
        if (cells == 0) break;                                  // a line of only an opening quote ends the table
        // The reader drops an empty last cell, so under three headers the line "1,2," has two
        // cells and is skipped, logged as 1|2; written as 1,2,"" it is kept.
        if (cells != width) {
            std::string joined;
            for (int i = 0; i < cells; ++i) {
                if (i > 0) joined += '|';
                joined += record->buffer[i];
            }
            eng::Log::Error(at(line) + "【CSV错误】数据和Header数量不一致:" + joined);
            continue;
        }
        // Reached only by records of full width, so cellViews grows by exactly width per row and
        // row r starts at r * width.
        for (int i = 0; i < cells; ++i) cellViews.push_back(Keep(record->buffer[i]));
        csvLineDatas.push_back(CSVRow());
        rowLines.push_back(line);
    }

    // Rows take their cells and the map its keys once nothing grows any more.
    csvDatas.reserve(csvLineDatas.size());
    for (std::size_t r = 0; r < csvLineDatas.size(); ++r) {
        CSVRow& row = csvLineDatas[r];
        row.columns = columns.get();
        row.line = rowLines[r];
        // With three columns, row 2 takes views 6 to 8. Growing cellViews after this point could
        // leave the spans dangling.
        row.cells = std::span<const std::string_view>(cellViews.data() + r * width, static_cast<std::size_t>(width));
        // For a repeated id the map ends up pointing at the later row, but both rows stay in
        // csvLineDatas.
        csvDatas.insert_or_assign(row.Id(), &row);
    }
    WarnUnclosedQuote(reader, source);
}

std::string CSV::ResourceFile(std::string_view name) {
    const auto file = eng::Resources::FindResource(name, {".txt", ".csv", ".json", ".bytes"});
    if (!file) return std::string(name);
    // Relative to the content root and with forward slashes on every platform.
    return std::filesystem::relative(*file, eng::Resources::ContentRoot()).generic_string();
}

std::string_view CSV::Keep(std::string_view text) {
    // A text that does not fit opens a new chunk and leaves the old tail unused: with 2 bytes
    // free, a 3-byte cell starts a chunk of 4096. Existing chunks are never resized, as that would
    // break views already handed out.
    if (chunkSize - chunkUsed < text.size()) {
        chunkSize = std::max<std::size_t>(text.size(), 4096);
        chunkUsed = 0;
        textChunks.push_back(std::make_unique_for_overwrite<char[]>(chunkSize));
    }
    char* at = textChunks.back().get() + chunkUsed;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    chunkUsed += text.size();
    return std::string_view(at, text.size());
}

const CSVRow* CSV::GetDataById(std::string_view id) const {
    const auto it = csvDatas.find(id);
    return it == csvDatas.end() ? nullptr : it->second;
}

// Ids are compared as text, so 7 finds "7" but not "07".
const CSVRow* CSV::GetDataById(int id) const {
    char digits[16];
    return GetDataById(DecimalText(id, digits));
}

std::string_view CSV::GetValueByIdAndName(std::string_view id, std::string_view name) const {
    const CSVRow* row = GetDataById(id);
    return row ? row->Get(name) : std::string_view();
}

std::string_view CSV::GetValueByIdAndName(int id, std::string_view name) const {
    char digits[16];
    return GetValueByIdAndName(DecimalText(id, digits), name);
}

const CSVRow* CSV::GetDataByLine(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &csvLineDatas[static_cast<std::size_t>(index)];
}

// Walks the rows one by one, unlike the lookup by id, so its cost grows with the table.
const CSVRow* CSV::GetDataByNameAndValue(std::string_view name, std::string_view value) const {
    for (const CSVRow& row : csvLineDatas) {
        const auto cell = row.Find(name);
        if (!cell) return nullptr;  // every row has the same columns
        if (*cell == value) return &row;
    }
    return nullptr;
}

const CSVRow* CSV::GetDataByNameAndValue(std::span<const std::string> names,
                                         std::span<const std::string> values) const {
    // Without the test for empty names, all would stay true and the first row would match.
    if (names.empty() || names.size() != values.size()) return nullptr;
    for (const CSVRow& row : csvLineDatas) {
        bool all = true;
        // Stops at the first cell that differs. An unknown column placed after it may go unnoticed
        // for that row, but the result is still nullptr, since no row can match without reaching
        // that column.
        for (std::size_t i = 0; i < names.size() && all; ++i) {
            const auto cell = row.Find(names[i]);
            if (!cell) return nullptr;
            all = *cell == values[i];
        }
        if (all) return &row;
    }
    return nullptr;
}
