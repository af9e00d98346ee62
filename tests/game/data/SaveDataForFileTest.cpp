/*
 * Checks the key-value store that keeps its values as text, serialises them to JSON behind a
 * length prefix and writes them to one file per slot. A change marks the store dirty, and stepping
 * the frames lets the pending write go out, at most once per five-second interval. Loading backs
 * up a good file, sets a damaged one aside as a numbered copy and reports through one of two
 * callbacks. Timing is tested on a store that merely records its writes, and the file rules on
 * SaveDataForFile in a data folder, where tests plant bytes directly to imitate damage or old
 * backups.
 */
#include "game/data/SaveDataForFile.h"

#include "engine/scene/Time.h"
#include "game/data/BaseFileSaveData.h"
#include "game/data/FileControll.h"
#include "tests/game/data/SavedStateFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Veskgame::BaseFileSaveData;
using Veskgame::SaveDataForFile;
using Bytes = BaseFileSaveData::Bytes;

namespace {

// Records when it was asked to write, and can be told to fail.
class CountingStore : public BaseFileSaveData {
public:
    // Unscaled time of each attempt, in seconds. Failed attempts are recorded too, so the size
    // counts tries and not successes.
    std::vector<double> writes;
    bool fail = false;

protected:
    // The returned value decides what happens to the changes: after true the store is no longer
    // dirty, after false they stay pending and are tried again later.
    bool OnSaveDataHandle() override {
        writes.push_back(eng::Time::UnscaledSeconds());
        return !fail;
    }
};

Bytes BytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Builds file contents with the store's own encoder. Loading tests rely on it, which is why the
// prefix bytes are pinned separately against literal tables.
Bytes Prefixed(const std::string& text) { return BaseFileSaveData::StringToBytes(text); }

class SaveDataForFileTest : public gktest::SavedStateTest {
protected:
    std::string Base() const { return dataDir.string(); }
    // Goes around the store to put exact bytes on disk, making the parent folders first because
    // the stream does not.
    void WriteFile(const std::string& path, const Bytes& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
    }
    // Directory order is unspecified, so the names are sorted before tests compare them. With the
    // error code a missing folder gives an empty list and no exception.
    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dataDir / "savedatas_backup", ec)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveDataForFileTest, FilesAreNamedAfterTheSlot) {
    SaveDataForFile slot("3", "P");
    EXPECT_EQ(slot.FilePath(), "P/savedatas/savedata_3.sav");
    EXPECT_EQ(slot.BackupFolderPath(), "P/savedatas_backup");
    // The time stamp in the name varies in length, so the pattern accepts 7 to 12 digits and no
    // fixed text.
    EXPECT_TRUE(std::regex_match(slot.BackupFilePath(), std::regex(R"(P/savedatas_backup/savedata_3_\d{7,12}\.sav)")));
    SaveDataForFile plain("", "P");
    EXPECT_EQ(plain.FilePath(), "P/savedatas/savedata.sav");
    EXPECT_EQ(plain.FileName(), "savedata");
}

TEST_F(SaveDataForFileTest, TheLengthPrefixIsSevenBitsPerByteLowGroupFirst) {
    CountingStore store;
    store.SetString("A", "1");
    EXPECT_EQ(store.JsonData(), R"({"A":"1"})");
    // The JSON text has nine characters, hence the single prefix byte 0x09.
    EXPECT_EQ(store.JsonBytes(), BytesOf(std::string("\x09") + R"({"A":"1"})"));

    struct Case {
        size_t length;
        Bytes prefix;
    };
    // The high bit marks that another byte follows. 200 is 72 + 1 * 128, so the low group 0x48
    // becomes 0xC8 and 0x01 follows; 127 is the largest length that fits one byte, and 16384 needs
    // two empty groups before its 1.
    const Case cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        const Bytes bytes = Prefixed(text);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + (std::ptrdiff_t)c.prefix.size()), c.prefix) << c.length;
        // The total size shows that no further prefix byte stands between the expected ones and
        // the text.
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(BaseFileSaveData::BytesToString(bytes), text);
    }
    // Reading stops at the announced length, so bytes behind the text are ignored and are not an
    // error.
    Bytes trailing = Prefixed("ab");
    trailing.push_back('z');
    EXPECT_EQ(BaseFileSaveData::BytesToString(trailing), "ab");
}

TEST_F(SaveDataForFileTest, DamagedPrefixesAreRefusedWithoutReadingPastTheEnd) {
    const Bytes cases[] = {
        {},                                  // nothing at all
        {0x85},                              // a prefix that promises another byte
        {0x09, '{', '"', 'A'},               // 9 bytes announced, 3 present
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01} // a prefix longer than a 32-bit length
    };
    for (const Bytes& b : cases) {
        // ReadPrefixedText reports the damage. BytesToString returns empty text for it, which a
        // caller cannot tell from a valid prefix of length zero.
        EXPECT_FALSE(BaseFileSaveData::ReadPrefixedText(b).Ok()) << b.size();
        EXPECT_EQ(BaseFileSaveData::BytesToString(b), "");
    }
}

TEST_F(SaveDataForFileTest, ValuesAreKeptAsText) {
    CountingStore store;
    store.SetInt("A", 1);
    store.SetFloat("F", 0.5f);
    // 0.1f is not exactly 0.1, and printing it at full double precision would show 0.10000000149.
    // The store must keep the short form.
    store.SetFloat("T", 0.1f);
    store.SetString("S", "abc");
    EXPECT_EQ(store.GetInt("A", 0), 1);
    EXPECT_EQ(store.CacheData().at("A"), "1");
    EXPECT_EQ(store.CacheData().at("F"), "0.5");
    EXPECT_EQ(store.CacheData().at("T"), "0.1");
    EXPECT_EQ(store.GetFloat("F", 0), 0.5f);
    EXPECT_EQ(store.GetInt("S", 7), 0);   // text that is no number reads 0
    EXPECT_EQ(store.GetInt("F", 7), 0);   // nor is 0.5 a whole number
    EXPECT_EQ(store.GetInt("none", 7), 7);
    store.SetString("E", "");
    EXPECT_TRUE(store.HasKey("E"));
}

TEST_F(SaveDataForFileTest, ChangesAreWrittenTogetherAtMostEveryInterval) {
    CountingStore store;
    store.SetInt("A", 1);
    Step(1);
    ASSERT_EQ(store.writes.size(), 1u);  // the first change goes out on the next frame
    const double first = store.writes[0];
    EXPECT_FALSE(store.IsDirty());

    store.SetInt("A", 2);
    store.SetInt("B", 2);
    // Frames last 1/60 second, so 120 and then 240 frames make six seconds. The change to C comes
    // two seconds into the wait and must neither restart it nor cause a write of its own: three
    // changes, one write.
    Step(120);
    store.SetInt("C", 3);
    Step(240);
    ASSERT_EQ(store.writes.size(), 2u);
    // The write may not come before five seconds have passed since the last one, nor later than
    // one frame after that. The 1e-6 absorbs rounding in the summed frame times.
    EXPECT_GE(store.writes[1], first + 5.0 - 1e-6);
    EXPECT_LT(store.writes[1], first + 5.0 + 1.0 / 60 + 1e-6);

    store.SetInt("C", 3);  // an equal value costs nothing
    EXPECT_FALSE(store.IsDirty());
    // 400 frames are more than six seconds, so a write wrongly scheduled by the equal value would
    // have shown up.
    Step(400);
    EXPECT_EQ(store.writes.size(), 2u);
}

TEST_F(SaveDataForFileTest, AFailedWriteKeepsTheChangesPendingAndIsTriedAgain) {
    CountingStore store;
    store.fail = true;
    store.SetInt("A", 1);
    Step(1);
    ASSERT_EQ(store.writes.size(), 1u);
    EXPECT_TRUE(store.IsDirty());
    // One second, well inside the five-second interval.
    Step(60);
    EXPECT_EQ(store.writes.size(), 1u);  // not every frame: after the interval
    store.fail = false;
    // Brings the total since the failed attempt to six seconds, enough for one retry. That one
    // succeeds, so no third attempt follows.
    Step(300);
    EXPECT_EQ(store.writes.size(), 2u);
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(SaveDataForFileTest, SaveDataNowWritesAtOnceAndRestartsTheWait) {
    CountingStore store;
    store.SetInt("A", 1);
    store.SaveDataNow();
    EXPECT_EQ(store.writes.size(), 1u);
    store.SetInt("A", 2);
    // The interval counts from the immediate write: 200 frames are 3.3 seconds and still too
    // early, and the further 120 reach 5.3.
    Step(200);
    EXPECT_EQ(store.writes.size(), 1u);
    Step(120);
    EXPECT_EQ(store.writes.size(), 2u);
}

TEST_F(SaveDataForFileTest, AStoreThatIsGoneIsNoLongerCalled) {
    auto store = std::make_unique<CountingStore>();
    // Leaves a write pending at the moment the store is destroyed.
    store->SetInt("A", 1);
    store.reset();
    Step(3);  // the frame scheduler must not call into the freed store
    SUCCEED();
}

TEST_F(SaveDataForFileTest, TheSaveFileRoundTrips) {
    {
        // The scope ends this store before the next one is made, so the values read below can come
        // from nowhere but the file.
        SaveDataForFile store("3", Base());
        store.SetInt("A", 1);
        store.SetString("Name", "Ünïcode \"quoted\"");
        Step(1);
        EXPECT_FALSE(store.IsDirty());
    }
    const std::string path = (dataDir / "savedatas/savedata_3.sav").string();
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    SaveDataForFile again("3", Base());
    int ok = 0;
    // The callback runs before LoadData returns: `ok` is checked without stepping a frame.
    again.LoadData([&] { ++ok; }, [](const std::string&) { FAIL(); });
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(again.GetInt("A", 0), 1);
    EXPECT_EQ(again.GetString("Name", ""), "Ünïcode \"quoted\"");
    EXPECT_FALSE(again.IsDirty());  // loading is no change
}

TEST_F(SaveDataForFileTest, LoadingWithoutAFileIsAnEmptySlotAndNoBackup) {
    SaveDataForFile store("", Base());
    int ok = 0;
    // A missing file counts as success, since a slot that was never saved is a normal state. With
    // nothing to copy, not even the backup folder may appear.
    store.LoadData([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(store.GetInt("A", 4), 4);
    EXPECT_FALSE(fs::exists(dataDir / "savedatas_backup"));
}

TEST_F(SaveDataForFileTest, ANullTextLoadsAsAnEmptySlot) {
    SaveDataForFile store("", Base());
    // The JSON value null is a valid save without entries, not damage.
    WriteFile(store.FilePath(), Prefixed("null"));
    int ok = 0;
    store.LoadData([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(store.CacheData().empty());
}

TEST_F(SaveDataForFileTest, ADamagedSaveFileFailsTheLoadAndLosesNothing) {
    const Bytes good = Prefixed(R"({"A":"1","B":"2"})");
    // The good text is 17 bytes long, so the first case announces 17 with 16 present and the
    // second is a prefix alone. The others have a correct prefix and fail later: broken JSON, text
    // that is no JSON, an array in place of an object, and a number where text is required.
    const Bytes cases[] = {
        Bytes(good.begin(), good.end() - 1),  // cut off
        Bytes(good.begin(), good.begin() + 1),
        Prefixed(R"({"A":"1")"),             // the JSON is cut off
        Prefixed("not json"),
        Prefixed("[1,2]"),
        Prefixed(R"({"A":1})"),              // not a text value
    };
    int n = 0;
    for (const Bytes& damaged : cases) {
        SCOPED_TRACE(n);
        // A slot per case makes the aside copy number 1 each time.
        SaveDataForFile store(std::to_string(n++), Base());
        WriteFile(store.FilePath(), damaged);
        // An unsaved value that a failed load must not wipe out. No frame is stepped here, so it
        // is not written over the damaged file either.
        store.SetString("kept", "yes");
        std::string reason;
        int ok = 0;
        log.Clear();
        store.LoadData([&] { ++ok; }, [&](const std::string& why) { reason = why; });
        EXPECT_EQ(ok, 0);
        EXPECT_FALSE(reason.empty());
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_EQ(store.GetString("kept", ""), "yes");
        // The damaged bytes stay where they were and are also copied aside, so nothing that might
        // be recovered is lost.
        EXPECT_EQ(*FileControll::ReadFile(store.FilePath()), damaged);
        EXPECT_EQ(*FileControll::ReadFile(store.FilePath() + ".corrupt-1"), damaged);
    }
}

TEST_F(SaveDataForFileTest, EachLoadLeavesOneBackupPerMinute) {
    SaveDataForFile store("", Base());
    WriteFile(store.FilePath(), Prefixed(R"({"A":"1"})"));
    store.LoadData(nullptr, nullptr);
    store.LoadData(nullptr, nullptr);
    const std::vector<std::string> backups = Backups();
    // two loads a minute apart at most leave two; almost always they share one
    ASSERT_GE(backups.size(), 1u);
    ASSERT_LE(backups.size(), 2u);
    // A backup is a byte copy of the save file, prefix included.
    EXPECT_EQ(*FileControll::ReadFile((dataDir / "savedatas_backup" / backups.back()).string()), Prefixed(R"({"A":"1"})"));
}

TEST_F(SaveDataForFileTest, OnlyTheNewestBackupsOfTheSlotAreKept) {
    SaveDataForFile store("", Base());
    store.maxBackupCount = 3;
    WriteFile(store.FilePath(), Prefixed(R"({"A":"1"})"));
    const auto now = fs::file_time_type::clock::now();
    const fs::path folder = dataDir / "savedatas_backup";
    for (int i = 0; i < 5; ++i) {
        const fs::path old = folder / ("savedata_20200101" + std::to_string(i) + ".sav");
        WriteFile(old.string(), BytesOf("old"));
        // The five files are aged from ten hours for index 0 down to six for index 4. Names and
        // times give the same order, so the test holds whichever of them the pruning sorts by.
        fs::last_write_time(old, now - std::chrono::hours(10 - i));
    }
    // This name also begins with "savedata_", and the file is the oldest of all. Pruning that
    // mixed up the slots would remove it first.
    WriteFile((folder / "savedata_7_202001010.sav").string(), BytesOf("other slot"));
    fs::last_write_time(folder / "savedata_7_202001010.sav", now - std::chrono::hours(48));

    store.LoadData(nullptr, nullptr);

    const std::vector<std::string> left = Backups();
    // The limit of three includes the backup just made, which leaves it, indexes 3 and 4, and the
    // file of slot 7.
    ASSERT_EQ(left.size(), 4u);
    EXPECT_NE(std::find(left.begin(), left.end(), "savedata_7_202001010.sav"), left.end());
    EXPECT_NE(std::find(left.begin(), left.end(), "savedata_202001013.sav"), left.end());
    EXPECT_NE(std::find(left.begin(), left.end(), "savedata_202001014.sav"), left.end());
    EXPECT_EQ(std::find(left.begin(), left.end(), "savedata_202001012.sav"), left.end());
}

TEST_F(SaveDataForFileTest, AWriteThatFailsIsLoggedAndStaysPending) {
    // the base folder is a file, so no save folder can be made under it
    const std::string blocker = (dataDir / "blocker").string();
    WriteFile(blocker, BytesOf("x"));
    SaveDataForFile store("", blocker);
    store.SetInt("A", 1);
    Step(1);
    EXPECT_TRUE(log.Contains("文件写入失败"));
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(SaveDataForFileTest, SetSaveDataKeepsTheValuesForTextItCannotRead) {
    CountingStore store;
    store.SetInt("A", 1);
    EXPECT_TRUE(store.SetSaveData(""));
    EXPECT_EQ(store.GetInt("A", 0), 1);
    // Parsing has to finish before the cache is touched, or broken text would cost the values
    // already held.
    EXPECT_FALSE(store.SetSaveData("{broken"));
    EXPECT_EQ(store.GetInt("A", 0), 1);
    // Readable text replaces the whole cache and is not merged into it, so A disappears.
    EXPECT_TRUE(store.SetSaveData(R"({"B":"2"})"));
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(store.GetInt("B", 0), 2);
    EXPECT_TRUE(store.SetSaveData("null"));
    EXPECT_TRUE(store.CacheData().empty());
    // The overload for bytes expects the length prefix in front of the JSON.
    EXPECT_TRUE(store.SetSaveData(Prefixed(R"({"C":"3"})")));
    EXPECT_EQ(store.GetInt("C", 0), 3);
}

} // namespace

// Each launch with a damaged save used to copy it into the backups and prune the
// oldest: ten launches erased every good backup.
TEST_F(SaveDataForFileTest, ADamagedSaveNeverEntersTheBackupsNorEvictsAGoodOne) {
    SaveDataForFile store("", Base());
    store.maxBackupCount = 3;
    const fs::path folder = dataDir / "savedatas_backup";
    // Fills the backups up to the limit, so that a single wrong addition would push out a good
    // one.
    for (int i = 0; i < 3; ++i) WriteFile((folder / ("savedata_20200101" + std::to_string(i) + ".sav")).string(), Prefixed(R"({"A":"1"})"));
    WriteFile(store.FilePath(), Prefixed(R"({"A":"1")"));
    for (int launch = 0; launch < 10; ++launch) {
        std::string reason;
        store.LoadData(nullptr, [&](const std::string& why) { reason = why; });
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_EQ(Backups(), (std::vector<std::string>{"savedata_202001010.sav", "savedata_202001011.sav", "savedata_202001012.sav"}));
    // the corrupt copies are bounded: the newest few stay
    int copies = 0;
    for (const auto& e : fs::directory_iterator(dataDir / "savedatas"))
        copies += e.path().filename().string().starts_with("savedata.sav.corrupt-");
    EXPECT_EQ(copies, store.maxCorruptCount);
    // Numbers keep rising while old copies are removed: the tenth load writes .corrupt-10, and
    // .corrupt-7 is gone by then.
    EXPECT_TRUE(fs::exists(store.FilePath() + ".corrupt-10"));
    EXPECT_FALSE(fs::exists(store.FilePath() + ".corrupt-7"));
}

TEST_F(SaveDataForFileTest, EveryFileOfTheStoreIsPrivate) {
    SaveDataForFile store("", Base());
    store.SetString("Name", "a\xFF");  // not UTF-8: written as valid text all the same
    store.SaveDataNow();
    store.LoadData(nullptr, nullptr);
    WriteFile(store.FilePath(), Prefixed("{broken"));
    // Set explicitly so that the umask does not matter. The copy set aside by the next load must
    // be private even though its source is readable by others.
    fs::permissions(store.FilePath(), fs::perms(0644));
    store.LoadData(nullptr, nullptr);
    store.SetString("Name", "b");
    store.SaveDataNow();  // the rewrite is private again
    const auto mode = [](const fs::path& p) { return (unsigned)fs::status(p).permissions() & 0777u; };
    for (const fs::path& folder : {dataDir / "savedatas", dataDir / "savedatas_backup"}) {
        EXPECT_EQ(mode(folder), 0700u) << folder;
        for (const auto& e : fs::directory_iterator(folder)) EXPECT_EQ(mode(e.path()), 0600u) << e.path();
    }
    // The first load made this backup; the damaged one added none.
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SaveDataForFileTest, AStringThatIsNotUtf8ReadsBackAndAStaleTemporaryIsRemoved) {
    {
        SaveDataForFile store("", Base());
        // The two bytes begin a three-byte character that never ends. Each is written as its own
        // U+FFFD (EF BF BD), so the text reads back with two of them, and the entry for Level must
        // survive beside it.
        store.SetString("Name", "half \xE4\xBD");
        store.SetString("Level", "World");
        store.SaveDataNow();
    }
    // Imitates a write interrupted before its rename. The leftover must be gone once the slot has
    // been loaded, and its contents must not replace the real save.
    WriteFile(dataDir.string() + "/savedatas/savedata.sav.tmp", BytesOf("killed before the rename"));
    SaveDataForFile again("", Base());
    int ok = 0;
    again.LoadData([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(again.GetString("Name", ""), "half \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(again.GetString("Level", ""), "World");
    EXPECT_FALSE(fs::exists(again.FilePath() + ".tmp"));
}
