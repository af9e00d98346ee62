// The preferences file: any bytes as prefs.json. Whatever loads, a string made of
// the same bytes is then stored and saved, and the saved file must read back with
// every key: a save never leaves a file the reader refuses.

#include "engine/storage/DataPath.h"
#include "engine/storage/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gkfuzz::EnsureWorld();
    const auto file = gkfuzz::Root() / "data" / "prefs.json";
    gkfuzz::WriteFile(file, gkfuzz::Text(data, size));
    size_t count = 0;
    {
        eng::PrefsStore store(file);
        store.SetString("Fuzz", std::string(gkfuzz::Text(data, size)));
        (void)store.GetInt("CurrentLanguage");
        (void)store.GetFloat("SoundVolume");
        FUZZ_CHECK(store.Save());
        count = store.Count();
    }
    eng::PrefsStore back(file);
    FUZZ_CHECK(back.Count() == count);
    FUZZ_CHECK(back.HasKey("Fuzz"));
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(gkfuzz::Root() / "data", ec))
        std::filesystem::remove_all(e.path(), ec);
    return 0;
}
