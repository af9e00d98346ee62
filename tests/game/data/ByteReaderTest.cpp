/*
 * Checks the reader at three levels: single lines, key=value dictionaries and whole files with CSV
 * rows. All of them advance one position through the bytes, so a test can mix calls and then ask
 * canRead whether anything is left. The line rules come first because the other readers meet the
 * same terminators, such as the LF that a CR LF pair leaves behind.
 */
#include "game/data/ByteReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::optional<std::string>>;

// The first `count` answers of ReadLine(skip).
Lines ReadLines(std::string_view bytes, bool skip, int count) {
    ByteReader reader(bytes);
    Lines out;
    for (int i = 0; i < count; ++i) out.push_back(reader.ReadLine(skip));
    return out;
}

} // namespace

TEST(ByteReader, ReadLineConsumesOneTerminatorByte) {
    const auto none = std::nullopt;
    struct Case { const char* what; std::string bytes; bool skip; Lines lines; };
    // In the first case the CR ends "a", the LF then ends an empty line, and "b" runs to the end
    // of the bytes. Each expected list finishes with nullopt, so the end of input is checked along
    // with the lines.
    const Case cases[] = {
        {"CR LF leaves its LF as an empty line", "a\r\nb", false, {"a", "", "b", none}},
        {"skipping drops the LF and empty lines", "a\r\n\n\nb", true, {"a", "b", none}},
        {"a CR alone ends a line", "a\rb\r", false, {"a", "b", none}},
        {"skipping drops leading control bytes but not blanks", "\t\x1f  a\t", true, {"  a\t", none}},
        {"without skipping an empty line reads as empty", "\n\na", false, {"", "", "a", none}},
        {"a byte-order mark is kept", "\xEF\xBB\xBFid", true, {"\xEF\xBB\xBFid", none}},
        {"nothing at all", "", false, {none, none}},
    };
    // The length of the expected list sets how many reads are made; the empty input is read twice
    // to show that the end stays the end.
    for (const Case& c : cases)
        EXPECT_EQ(ReadLines(c.bytes, c.skip, static_cast<int>(c.lines.size())), c.lines) << c.what;
}

TEST(ByteReader, CanReadUntilTheLastByteIsTaken) {
    ByteReader reader("a\n");
    EXPECT_TRUE(reader.canRead());
    EXPECT_EQ(reader.ReadLine(), "a");
    // The LF was taken together with "a", so nothing remains after one read.
    EXPECT_FALSE(reader.canRead());
    EXPECT_EQ(reader.ReadLine(false), std::nullopt);

    ByteReader trailing("a\n\r\n");
    EXPECT_EQ(trailing.ReadLine(), "a");
    EXPECT_TRUE(trailing.canRead());  // only control bytes are left
    // With the default argument the leftover CR LF is skipped and gives no line, although canRead
    // was true just before. A true canRead therefore does not promise another line.
    EXPECT_EQ(trailing.ReadLine(), std::nullopt);
    EXPECT_FALSE(trailing.canRead());

    ByteReader none;
    EXPECT_FALSE(none.canRead());
    EXPECT_EQ(none.ReadLine(), std::nullopt);
    EXPECT_TRUE(none.ReadDictionary().empty());
}

TEST(ByteReader, ReadsKeyValueLines) {
    // A pair splits at its first equals sign, so "formula=a=b=c" keeps "a=b=c" as its value.
    // Blanks around key and value are trimmed, the two characters \n become a line break, and
    // lines with an empty key or an empty value are dropped.
    ByteReader reader(
        "// a comment = not a pair\n"
        "  name =  Kite \n"
        "no equals sign\n"
        "=no key\n"
        "no value=\n"
        "formula=a=b=c\n"
        "text = one\\ntwo \n"
        "name=Gloam\n"
        "\tindented=yes\r\n");
    const auto pairs = reader.ReadDictionary();
    const std::unordered_map<std::string, std::string> expected = {
        {"name", "Gloam"},  // a later key replaces an earlier one
        {"formula", "a=b=c"},
        {"text", "one\ntwo"},
        {"indented", "yes"},
    };
    EXPECT_EQ(pairs, expected);
    EXPECT_FALSE(reader.canRead());
}

TEST(ByteReader, OpenReadsAWholeFile) {
    // The process id keeps test runs going on at the same time from sharing one file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("gk_bytereader_" + std::to_string(::getpid()) + ".csv");
    // The length of 14 must be given, since a string built from the bare literal would stop at the
    // NUL.
    const std::string bytes("id,v\r\n1,\"a\0b\"\n", 14);  // a NUL byte inside a cell
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    auto opened = ByteReader::Open(path.string());
    // The file is removed before the first read, so the reader has to work from the bytes it
    // already holds.
    std::filesystem::remove(path);
    ASSERT_TRUE(opened.Ok()) << opened.Error();
    ByteReader reader = std::move(opened.Value());  // the owned bytes move with the reader
    EXPECT_EQ(reader.ReadLine(), "id,v");
    // ReadLine left the LF of the header's CR LF behind; the row reader must step over it and not
    // return it as an empty row.
    const BetterList<std::string>* row = reader.ReadCSV();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->size, 2);
    EXPECT_EQ(row->buffer[1], std::string("a\0b", 3));
    EXPECT_FALSE(reader.canRead());

    auto missing = ByteReader::Open(path.string());
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find(path.string()), std::string::npos);
}
