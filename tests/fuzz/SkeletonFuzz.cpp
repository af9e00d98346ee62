// Skeleton files: any bytes through the skeleton reader. A bad file is a reason,
// never a crash; a good one is posed once.

#include "engine/skeleton/SkeletonJson.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto r = eng::SkeletonJson::Parse(gkfuzz::Text(data, size), "", "fuzz.json");
    if (!r) FUZZ_CHECK(r.Error().rfind("fuzz.json", 0) == 0);
    return 0;
}
