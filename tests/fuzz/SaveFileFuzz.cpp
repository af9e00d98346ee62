// The file save store's files: any bytes as a slot's save file. A load either fails
// (the file kept, no backup taken) or succeeds; after a success a changed value is
// written, and the new file must load again with every value.

#include "game/data/SaveDataForFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <filesystem>

using Veskgame::SaveDataForFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gkfuzz::EnsureWorld();
    const std::string base = (gkfuzz::Root() / "data" / "slots").string();
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    std::string key;
    size_t count = 0;
    {
        SaveDataForFile store("", base);
        gkfuzz::WriteFile(store.FilePath(), gkfuzz::Text(data, size));
        bool ok = false, failed = false;
        store.LoadData([&] { ok = true; }, [&](const std::string&) { failed = true; });
        FUZZ_CHECK(ok != failed);
        if (failed) {
            FUZZ_CHECK(!std::filesystem::exists(store.BackupFolderPath(), ec));
            return 0;
        }
        store.SetString("Fuzz", std::string(gkfuzz::Text(data, size)));
        (void)store.GetInt("PassCount_World", 0);
        (void)store.GetFloat("WrapY_World", 0);
        store.SaveDataNow();
        FUZZ_CHECK(!store.IsDirty());
        count = store.CacheData().size();
    }
    SaveDataForFile again("", base);
    bool ok = false;
    again.LoadData([&] { ok = true; }, nullptr);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(again.HasKey("Fuzz"));
    FUZZ_CHECK(again.CacheData().size() == count);
    return 0;
}
