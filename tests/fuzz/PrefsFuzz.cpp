// The preferences file: any bytes as prefs.json. Whatever loads, a string made of
// the same bytes is then stored and saved, and the saved file must read back with
// every key: a save never leaves a file the reader refuses.

#include "engine/core/Log.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gkfuzz::EnsureWorld();
    eng::Log::SetConsole(std::getenv("GK_FUZZ_LOG") != nullptr);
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
    // listed first, then removed: removing while listing can skip entries
    std::error_code ec;
    std::vector<std::filesystem::path> left;
    for (const auto& e : std::filesystem::directory_iterator(gkfuzz::Root() / "data", ec)) left.push_back(e.path());
    for (const auto& p : left) std::filesystem::remove_all(p, ec);
    return 0;
}
