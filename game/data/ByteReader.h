#pragma once
// ByteReader: cuts the raw bytes of a table resource into lines and into
// records of comma-separated cells. Bytes are read as stored: no decoding, no
// byte-order-mark handling (a leading BOM stays in the first cell).
//
// Record format, in short: cells are separated by commas; a cell may be
// enclosed in double quotes (a quote that begins the cell), inside which commas
// and line breaks are plain text and two double quotes stand for one; unquoted
// cells are taken exactly as written, blanks and quotes included; backslash + n anywhere stands for a line feed; each physical line
// read inside a quoted cell adds one line feed (so CR LF there gives two);
// records end at CR or LF; empty lines and control bytes before a record are
// skipped; an empty last cell is dropped unless written as "".
//
// Text is UTF-8 throughout; bytes that are not valid UTF-8 are passed on
// unchanged.

#include "engine/core/Result.h"
#include "game/core/BetterList.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class ByteReader {
public:
    // A reader with no buffer: nothing to read.
    ByteReader() = default;
    // Reads `bytes` in place, without copying: they must outlive the reader.
    explicit ByteReader(std::string_view bytes);
    // A reader that owns its bytes.
    static ByteReader Owning(std::string bytes);

    ByteReader(ByteReader&&) noexcept = default;
    ByteReader& operator=(ByteReader&&) noexcept = default;
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // The whole file at `path`, read into a reader that owns it; the reason
    // when the file cannot be read.
    [[nodiscard]] static eng::Result<ByteReader> Open(const std::string& path);

    // True while unread bytes are left.
    bool canRead() const { return mOffset < mBuffer.size(); }
    // Index of the next unread byte (for the file line of a record).
    std::size_t Offset() const { return mOffset; }

    // The next physical line (up to CR, LF or the end), or none at the end.
    // With skipEmptyLines every byte below 0x20 before the line is skipped
    // first (empty lines, the LF of a CR LF pair, leading tabs); without it
    // only one terminator byte is ever consumed.
    std::optional<std::string> ReadLine() { return ReadLine(true); }
    std::optional<std::string> ReadLine(bool skipEmptyLines);

    // The next record's cells, or nullptr when no record is left (an unclosed
    // quoted cell runs to the end and also gives nullptr). The list is shared
    // by every reader on this thread and refilled by the next ReadCSV call:
    // copy (or move out) the cells you keep before reading on.
    BetterList<std::string>* ReadCSV();
    // Where the quoted cell that ReadCSV found unclosed began: the 1-based line of its
    // opening quote. 0 while no such cell was met.
    int UnclosedQuoteLine() const { return unclosedQuoteLine; }
    // The 1-based line that holds byte offset (CR, LF and CR LF each end one line).
    int LineOf(std::size_t offset) const;

    // The remaining lines as key=value pairs: "//" lines are comments; the key
    // and the value are trimmed, and backslash + n in the value becomes a line
    // feed; lines without "=" or with an empty side are ignored; a later key
    // replaces an earlier one.
    std::unordered_map<std::string, std::string> ReadDictionary();

private:
    // The next line as a view into the buffer; the same rules as ReadLine.
    std::optional<std::string_view> NextLine(bool skipEmptyLines);

    std::unique_ptr<const std::string> mOwned;  // set when the reader owns its bytes
    std::string_view mBuffer;                   // the bytes read
    std::size_t mOffset = 0;                    // next unread byte; length + 1 after a last line without terminator
    int unclosedQuoteLine = 0;
};
