/*
 * Runs the file helpers of FileControll, and their counterparts in ZEF, against real files below
 * the test's data folder. The fixture plants files with plain streams and reads them back as text,
 * so a test can prepare the disk, make a call and then compare the returned value, the disk and
 * the captured log. The log counts as much as the result: some failures must leave a line there
 * and others must stay silent, which is why it is cleared between two checks in one test. The last
 * test also holds new folders and files to owner-only permissions.
 */
#include "game/data/FileControll.h"

#include "game/data/zef/FileControll.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileControllTest : public gktest::EngineTest {
protected:
    std::string P(const std::string& rel) const { return (dataDir / rel).string(); }
    // An output stream does not create folders, so the parents are made first. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the next
    // call looks at it. An existing file is replaced.
    void Put(const std::string& rel, const std::string& text) {
        fs::create_directories(fs::path(P(rel)).parent_path());
        std::ofstream(P(rel), std::ios::binary) << text;
    }
    std::string Text(const std::string& rel) const {
        auto b = FileControll::ReadFile(P(rel));
        return b ? std::string(b->begin(), b->end()) : "<none>";
    }
};

TEST_F(FileControllTest, CreatingFoldersAndFilesReportsWhetherSomethingWasMade) {
    EXPECT_TRUE(FileControll::CreateFolder(P("a/b/c")));
    EXPECT_TRUE(FileControll::FolderExist(P("a/b/c")));
    // The call for a/b/c has already made a/b on its way down, so there is nothing left to make
    // and the result is false although the folder is there.
    EXPECT_FALSE(FileControll::CreateFolder(P("a/b")));

    EXPECT_TRUE(FileControll::CreateFile(P("a/f.txt")));
    EXPECT_TRUE(FileControll::FileExist(P("a/f.txt")));
    EXPECT_EQ(fs::file_size(P("a/f.txt")), 0u);
    Put("a/f.txt", "keep");
    // False here means that the file existed, and it must come with the contents untouched:
    // creating is not truncating.
    EXPECT_FALSE(FileControll::CreateFile(P("a/f.txt")));
    EXPECT_EQ(Text("a/f.txt"), "keep");
    EXPECT_EQ(FileControll::GetFileFolder(P("a/f.txt")), P("a"));
}

TEST_F(FileControllTest, WritingReplacesAnExistingLongerFile) {
    Put("w.bin", "a much longer old content");
    // Three bytes go over 25. A write that did not shorten the file would leave "newuch longer old
    // content".
    EXPECT_TRUE(FileControll::WriteFile(P("w.bin"), Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(Text("w.bin"), "new");
    // A successful write must leave no temporary file beside the target.
    EXPECT_FALSE(fs::exists(P("w.bin.tmp")));
}

TEST_F(FileControllTest, OpenModesWriteWhereTheySay) {
    // `exists` says whether the file holds ten digits before the write, `ok` is the expected
    // result of writing "abc", and `after` is what Text must then return.
    struct Case {
        FileMode mode;
        bool exists;
        bool ok;
        std::string after;
    };
    // Open writes from the start and keeps the rest, so "abc" over "0123456789" gives
    // "abc3456789", while Truncate and Create leave just "abc" and Append adds at the end. For a
    // missing file, Open and Truncate fail and must not create it; CreateNew is the reverse and
    // fails on an existing one.
    const Case cases[] = {
        {FileMode::CreateNew, true, false, "0123456789"}, {FileMode::CreateNew, false, true, "abc"},
        {FileMode::Open, true, true, "abc3456789"},       {FileMode::Open, false, false, "<none>"},
        {FileMode::OpenOrCreate, false, true, "abc"},     {FileMode::Truncate, true, true, "abc"},
        {FileMode::Truncate, false, false, "<none>"},     {FileMode::Append, true, true, "0123456789abc"},
        {FileMode::Append, false, true, "abc"},           {FileMode::Create, true, true, "abc"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name per case keeps the files of earlier cases from making a "missing" file exist.
        // The counter has moved on by the time it is printed, so failure messages count the cases
        // from 1.
        const std::string rel = "mode" + std::to_string(n++) + ".txt";
        if (c.exists) Put(rel, "0123456789");
        log.Clear();
        EXPECT_EQ(FileControll::WriteFile(P(rel), std::string_view("abc"), c.mode), c.ok) << n;
        EXPECT_EQ(Text(rel), c.after) << n;
        // Comparing the two booleans checks both directions: a failed write must log its line, and
        // a successful one must not.
        EXPECT_EQ(log.Contains("文件写入失败" + P(rel) + ":"), !c.ok) << n;
    }
}

TEST_F(FileControllTest, LinesAreAppendedOrReplaced) {
    // The flag selects appending. Every line, the last one included, gets its own "\n", so the
    // next append starts on a fresh line and not behind "two".
    EXPECT_TRUE(FileControll::WriteFile(P("log.txt"), true, {"one", "two"}));
    EXPECT_TRUE(FileControll::WriteFile(P("log.txt"), true, {"three"}));
    EXPECT_EQ(Text("log.txt"), "one\ntwo\nthree\n");
    EXPECT_TRUE(FileControll::WriteFile(P("log.txt"), false, {"fresh"}));
    EXPECT_EQ(Text("log.txt"), "fresh\n");
    // Replacing with no lines still succeeds and empties the file; it is not a call that does
    // nothing.
    EXPECT_TRUE(FileControll::WriteFile(P("log.txt"), false, {}));
    EXPECT_EQ(Text("log.txt"), "");
}

TEST_F(FileControllTest, TextFilesSplitAtEveryKindOfLineEnd) {
    // The literal is split after the byte-order mark because a hex escape would otherwise swallow
    // the "a". The mark is dropped, "\r\n" counts as one break, a lone "\r" or "\n" as one each,
    // and "\n\n" yields the empty fourth line.
    Put("t.txt", "\xEF\xBB\xBF" "a\r\nb\rc\n\nd");
    auto lines = FileControll::ReadTxtFile(P("t.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // A final line end closes the last line and does not open an empty one after it.
    Put("u.txt", "x\n");
    EXPECT_EQ(*FileControll::ReadTxtFile(P("u.txt")), std::vector<std::string>{"x"});

    EXPECT_FALSE(FileControll::ReadTxtFile(P("missing.txt")));
    // Unlike ReadFile, which is silent about a missing file, the text reader logs it.
    EXPECT_TRUE(log.Contains("文件未能读取"));
    EXPECT_EQ(ZEF::FileControll::LoadFile(P("t.txt")), lines);
}

TEST_F(FileControllTest, ReadingAMissingFileGivesNothingQuietly) {
    EXPECT_FALSE(FileControll::ReadFile(P("nope.bin")));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileControllTest, CopyingAFileReplacesOnlyWhenAsked) {
    Put("src.txt", "new");
    Put("dst.txt", "old");
    EXPECT_FALSE(FileControll::CopyFile(P("src.txt"), P("dst.txt"), false));
    EXPECT_TRUE(log.Contains("拷贝文件失败："));
    EXPECT_EQ(Text("dst.txt"), "old");
    EXPECT_TRUE(FileControll::CopyFile(P("src.txt"), P("dst.txt"), true));
    EXPECT_EQ(Text("dst.txt"), "new");
}

TEST_F(FileControllTest, CopyingAFolderTakesItsSubFolders) {
    Put("from/a.txt", "A");
    Put("from/sub/b.txt", "B");
    Put("to/a.txt", "old");
    // The older to/a.txt is replaced without any flag, in contrast to CopyFile, and the missing
    // sub folder is made.
    FileControll::CopyFolder(P("from"), P("to") + "/");
    EXPECT_EQ(Text("to/a.txt"), "A");
    EXPECT_EQ(Text("to/sub/b.txt"), "B");
    // without the trailing "/" the files still land inside the target
    ZEF::FileControll::CopyFolder(P("from"), P("to2"));
    EXPECT_EQ(Text("to2/a.txt"), "A");
    EXPECT_EQ(Text("to2/sub/b.txt"), "B");
}

TEST_F(FileControllTest, DeletingAllFilesKeepsMetaFilesAndTheFolder) {
    Put("shots/a.png", "a");
    Put("shots/b.png", "b");
    Put("shots/c.meta", "c");
    EXPECT_TRUE(FileControll::DeleteAllFile(P("shots")));
    EXPECT_FALSE(fs::exists(P("shots/a.png")));
    EXPECT_FALSE(fs::exists(P("shots/b.png")));
    EXPECT_TRUE(fs::exists(P("shots/c.meta")));
    EXPECT_TRUE(log.Contains("删除路径：" + P("shots")));
    // The logged number counts the files found, not those removed: c.meta is kept but is one of
    // the 3.
    EXPECT_TRUE(log.Contains("删除截图文件的长度3"));

    log.Clear();
    EXPECT_FALSE(FileControll::DeleteAllFile(P("none")));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileControllTest, FilesInSubFoldersAreFoundAndDeletedByTheirOwnPath) {
    // a same-named file at the top must not stand in for the one below
    Put("shots/a.png", "top");
    Put("shots/old/a.png", "below");
    Put("shots/old/b.png", "b");
    Put("shots/old/b.png.meta", "m");
    // The walk goes into sub folders and leaves out .meta files. Vectors compare in order, so the
    // sequence is part of the expectation, as is the "/" placed after the given folder.
    EXPECT_EQ(FileControll::GetAllFilePaths(P("shots")),
              (std::vector<std::string>{P("shots") + "/a.png", P("shots") + "/old/a.png", P("shots") + "/old/b.png"}));
    EXPECT_TRUE(FileControll::DeleteAllFile(P("shots")));
    EXPECT_FALSE(fs::exists(P("shots/a.png")));
    EXPECT_FALSE(fs::exists(P("shots/old/a.png")));
    EXPECT_FALSE(fs::exists(P("shots/old/b.png")));
    EXPECT_TRUE(fs::exists(P("shots/old/b.png.meta")));
    EXPECT_TRUE(fs::is_directory(P("shots/old")));
}

TEST_F(FileControllTest, DeletingAFileLeavesFoldersAndMissingFilesAlone) {
    Put("d/x.txt", "x");
    FileControll::DeleteFile(P("d/x.txt"));
    EXPECT_FALSE(fs::exists(P("d/x.txt")));
    // The second call meets a missing file and the next one a folder. Both must do nothing,
    // without a throw or a log line.
    FileControll::DeleteFile(P("d/x.txt"));
    FileControll::DeleteFile(P("d"));
    EXPECT_TRUE(fs::is_directory(P("d")));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(FileControll::GetAllFilePaths(P("missing")).empty());
}

TEST_F(FileControllTest, TheFrameworkTwinReportsAFailedWriteToItsCaller) {
    auto ok = ZEF::FileControll::CreatFile(P("z.txt"), false, {"a"});
    EXPECT_TRUE(ok.Ok());
    auto appended = ZEF::FileControll::CreatFile(P("z.txt"), true, {"b"});
    EXPECT_TRUE(appended.Ok());
    EXPECT_EQ(Text("z.txt"), "a\nb\n");
    log.Clear();
    // This variant hands the failure back as a result with an error text and logs nothing, so the
    // caller has to look at it.
    auto failed = ZEF::FileControll::CreatFile(P("no/such/folder/z.txt"), false, {"a"});
    EXPECT_FALSE(failed.Ok());
    EXPECT_FALSE(failed.Error().empty());
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace

// The create-or-replace write used to make missing folders, so its failure line
// could never appear and a write into a removed folder reported success.
TEST_F(FileControllTest, AWriteIntoAMissingFolderFailsWithItsLine) {
    gktest::LogCapture log;
    EXPECT_FALSE(FileControll::WriteFile(P("gone/pic.png"), Bytes{1, 2, 3}));
    EXPECT_TRUE(log.Contains("文件写入失败" + P("gone/pic.png") + ":"));
    // The failed write must not have made the folder as a side effect.
    EXPECT_FALSE(fs::exists(P("gone")));
    EXPECT_FALSE(FileControll::WriteFile(P("gone/a.txt"), true, {"line"}));
    // folders made by the store and the files written into them are private
    ASSERT_TRUE(FileControll::CreateFolder(P("made/inner")));
    EXPECT_TRUE(FileControll::WriteFile(P("made/inner/a.bin"), Bytes{1}));
    EXPECT_TRUE(FileControll::WriteFile(P("made/inner/b.txt"), true, {"x"}));
    EXPECT_TRUE(FileControll::CreateFile(P("made/inner/c")));
    // The mask drops the special bits above the nine for owner, group and others.
    const auto mode = [&](const std::string& rel) { return (unsigned)fs::status(P(rel)).permissions() & 0777u; };
    // One CreateFolder call made both levels, so the intermediate folder has to be as private as
    // the last one. The three files below come from three different calls: writing bytes,
    // appending lines and creating an empty file.
    EXPECT_EQ(mode("made"), 0700u);
    EXPECT_EQ(mode("made/inner"), 0700u);
    for (const char* f : {"made/inner/a.bin", "made/inner/b.txt", "made/inner/c"}) EXPECT_EQ(mode(f), 0600u) << f;
}
