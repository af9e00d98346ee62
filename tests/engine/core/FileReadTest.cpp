/*
 * Checks ReadFile and ReadFileBytes, which return a whole file as text or as bytes, or an error
 * naming the path. The fixture writes known content to a scratch folder, and the same content must
 * come back through both functions. Failures are told apart by their message, and OpenFailed
 * recognises the kind where the file could not be opened at all.
 */
#include "engine/core/FileRead.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The process id in the folder name keeps test processes running at the same time out of each
// other's files.
class FileRead : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gk-fileread-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // With an error code remove_all reports a failed clean-up here instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller reads the file. Binary mode keeps CR LF as written.
        std::ofstream(p, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
        return p;
    }
    fs::path dir;
};

} // namespace

TEST_F(FileRead, ReadsEveryByteExactly) {
    // NULs, a CR LF pair and bytes above 0x7f must survive; the large case crosses any chunk boundary.
    std::string big(300 * 1024 + 7, '\0');
    // The pattern repeats every 251 bytes, which no power-of-two chunk size divides into, so a
    // chunk dropped or read twice would show up as a mismatch.
    for (size_t i = 0; i < big.size(); ++i) big[i] = (char)(i * 31 % 251);
    // The string with NULs inside needs its explicit length of 10; built from the literal alone it
    // would end at the first NUL.
    const struct { const char* name; std::string bytes; } cases[] = {
        {"empty", ""},
        {"nul", std::string("a\0b\0\0c\r\n\xff\x80", 10)},
        {"only-nul", std::string(1, '\0')},
        {"big", big},
    };
    for (const auto& c : cases) {
        const fs::path p = Write(c.name, c.bytes);
        Result<std::string> text = ReadFile(p);
        ASSERT_TRUE(text) << c.name << ": " << text.Error();
        EXPECT_EQ(*text, c.bytes) << c.name;
        Result<std::vector<uint8_t>> bytes = ReadFileBytes(p);
        ASSERT_TRUE(bytes) << c.name << ": " << bytes.Error();
        EXPECT_EQ(*bytes, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end())) << c.name;
    }
}

TEST_F(FileRead, ReadsAFileWithoutAStatedSize) {
    // /proc files report a size of 0 yet have content: the chunked path must read them to the end.
    Result<std::string> status = ReadFile("/proc/self/status");
    ASSERT_TRUE(status) << status.Error();
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

TEST_F(FileRead, SaysWhyItFailed) {
    const fs::path missing = dir / "missing.bin";
    Result<std::string> text = ReadFile(missing);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.Error(), "cannot open " + missing.string());
    EXPECT_TRUE(OpenFailed(text.Error()));
    Result<std::vector<uint8_t>> bytes = ReadFileBytes(missing);
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.Error(), "cannot open " + missing.string());

    // A folder opens on Linux but cannot be read.
    Result<std::string> folder = ReadFile(dir);
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.Error(), "cannot read " + dir.string());
    EXPECT_FALSE(OpenFailed(folder.Error()));
}
