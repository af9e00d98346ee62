#include "game/data/ByteReader.h"

#include "engine/core/FileRead.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// One record list and one line buffer per thread, reused for every record so
// that reading allocates only the cells a caller keeps. Per thread rather than
// per program so that a table parsed off the main thread cannot race another.
BetterList<std::string>& SharedRecord() {
    thread_local BetterList<std::string> record;
    return record;
}

std::string& SharedText() {
    thread_local std::string text;
    return text;
}

// Appends line to out with every backslash + n turned into a line feed.
void AppendUnescaped(std::string& out, std::string_view line) {
    for (;;) {
        const std::size_t at = line.find("\\n");
        if (at == std::string_view::npos) break;
        out.append(line.data(), at);
        out.push_back('\n');
        line.remove_prefix(at + 2);
    }
    out.append(line);
}

// Adds text as the next cell, reusing the slot's string when the list already
// has one there; with pairs, every "" becomes one quote.
void AddCell(BetterList<std::string>& record, std::string_view text, bool pairs) {
    if (record.size == record.Capacity()) record.Add(std::string());
    else ++record.size;
    std::string& cell = record.buffer[record.size - 1];
    cell.assign(text);
    if (!pairs) return;
    char* chars = cell.data();
    const std::size_t n = cell.size();
    const void* quote = std::memchr(chars, '"', n);
    if (!quote) return;
    std::size_t w = static_cast<std::size_t>(static_cast<const char*>(quote) - chars);
    for (std::size_t r = w; r < n; ++r) {
        const char c = chars[r];
        chars[w++] = c;
        if (c == '"' && r + 1 < n && chars[r + 1] == '"') ++r;
    }
    cell.resize(w);
}

// The first comma or double quote in [p, end), or end. Cells of texts are long
// runs of neither, so eight bytes are tested at a time.
const char* FindCommaOrQuote(const char* p, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t commas = word ^ (ones * ',');
        const std::uint64_t quotes = word ^ (ones * '"');
        // A byte of either is zero exactly when it matched.
        if ((((commas - ones) & ~commas) | ((quotes - ones) & ~quotes)) & highs) break;
        p += 8;
    }
    while (p < end && *p != ',' && *p != '"') ++p;
    return p;
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

ByteReader::ByteReader(std::string_view bytes) : mBuffer(bytes) {}

ByteReader ByteReader::Owning(std::string bytes) {
    ByteReader reader;
    reader.mOwned = std::make_unique<const std::string>(std::move(bytes));
    reader.mBuffer = *reader.mOwned;
    return reader;
}

eng::Result<ByteReader> ByteReader::Open(const std::string& path) {
    eng::Result<std::string> bytes = eng::ReadFile(path);
    if (!bytes) return eng::Result<ByteReader>::Fail(bytes.Error());
    return eng::Result<ByteReader>::Ok(Owning(std::move(*bytes)));
}

std::optional<std::string_view> ByteReader::NextLine(bool skipEmptyLines) {
    const std::size_t length = mBuffer.size();
    if (skipEmptyLines)
        while (mOffset < length && static_cast<unsigned char>(mBuffer[mOffset]) < 0x20) ++mOffset;
    if (mOffset >= length) {
        mOffset = length;
        return std::nullopt;
    }
    const char* begin = mBuffer.data() + mOffset;
    const std::size_t rest = length - mOffset;
    std::size_t end = rest;
    if (const void* lf = std::memchr(begin, '\n', rest)) end = static_cast<const char*>(lf) - begin;
    if (const void* cr = std::memchr(begin, '\r', end)) end = static_cast<const char*>(cr) - begin;
    mOffset += end + 1;  // one terminator byte, or one past the end
    return std::string_view(begin, end);
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    if (auto line = NextLine(skipEmptyLines)) return std::string(*line);
    return std::nullopt;
}

BetterList<std::string>* ByteReader::ReadCSV() {
    BetterList<std::string>& record = SharedRecord();
    std::string& scratch = SharedText();
    record.Clear();
    std::string_view text;  // the record so far: the line itself, or its copy in scratch
    bool inQuotes = false;
    bool pairs = false;  // the open quoted cell holds a "" pair
    std::size_t cellStart = 0;
    std::size_t quoteLine = 0;  // offset of the physical line where the open quote stands

    while (canRead()) {
        std::size_t i = 0;
        std::size_t lineStart = 0;
        if (inQuotes) {
            auto line = NextLine(false);
            if (!line) {
                unclosedQuoteLine = LineOf(quoteLine);
                return nullptr;
            }
            lineStart = static_cast<std::size_t>(line->data() - mBuffer.data());
            // The quoted cell goes on, with one line feed per physical line.
            // Scanning resumes at that line feed: the text before it holds no
            // closing quote, so scanning it again would change nothing.
            if (text.data() != scratch.data()) scratch.assign(text);
            i = scratch.size();
            scratch.push_back('\n');
            AppendUnescaped(scratch, *line);
            text = scratch;
        } else {
            auto line = NextLine(true);
            if (!line) return nullptr;
            lineStart = static_cast<std::size_t>(line->data() - mBuffer.data());
            if (line->find("\\n") == std::string_view::npos) {
                text = *line;
            } else {
                scratch.clear();
                AppendUnescaped(scratch, *line);
                text = scratch;
            }
            cellStart = 0;
        }

        const std::size_t n = text.size();
        const char* chars = text.data();
        for (; i < n; ++i) {
            i = static_cast<std::size_t>(FindCommaOrQuote(chars + i, chars + n) - chars);
            if (i == n) break;
            if (chars[i] == ',') {
                if (!inQuotes) {
                    AddCell(record, text.substr(cellStart, i - cellStart), false);
                    cellStart = i + 1;
                }
            } else if (!inQuotes) {  // a double quote
                // Only a quote that begins a cell opens a quoted cell; one inside an
                // unquoted cell is kept as written.
                if (i == cellStart) {
                    inQuotes = true;
                    pairs = false;
                    cellStart = i + 1;
                    quoteLine = lineStart;
                }
            } else if (i + 1 == n) {
                // A closing quote that ends the line ends the record.
                AddCell(record, text.substr(cellStart, i - cellStart), pairs);
                return &record;
            } else if (chars[i + 1] == '"') {
                pairs = true;
                ++i;
            } else {
                AddCell(record, text.substr(cellStart, i - cellStart), pairs);
                inQuotes = false;
                if (chars[i + 1] == ',') {
                    ++i;
                    cellStart = i + 1;
                }
                // Otherwise the cell start stays after the opening quote, so the
                // characters up to the next comma come out as one more cell.
            }
        }

        // Nothing after the last comma (or a line that ends with an opening
        // quote): no empty last cell.
        if (cellStart >= n) return &record;
        if (!inQuotes) {
            AddCell(record, text.substr(cellStart), false);
            return &record;
        }
    }
    if (inQuotes) unclosedQuoteLine = LineOf(quoteLine);
    return nullptr;
}

int ByteReader::LineOf(std::size_t offset) const {
    int line = 1;
    const std::size_t end = std::min(offset, mBuffer.size());
    for (std::size_t k = 0; k < end; ++k) {
        if (mBuffer[k] == '\n') ++line;
        else if (mBuffer[k] == '\r' && (k + 1 >= mBuffer.size() || mBuffer[k + 1] != '\n')) ++line;
    }
    return line;
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> result;
    while (auto line = NextLine(true)) {
        if (line->starts_with("//")) continue;
        const std::size_t eq = line->find('=');
        if (eq == std::string_view::npos || eq == 0 || eq + 1 == line->size()) continue;
        const std::string_view key = Trim(line->substr(0, eq));
        const std::string_view value = Trim(line->substr(eq + 1));
        std::string unescaped;
        AppendUnescaped(unescaped, value);
        result.insert_or_assign(std::string(key), std::move(unescaped));
    }
    return result;
}
