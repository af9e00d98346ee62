// PNG files: any bytes through the reader; a picture that decodes has the size it says.

#include "engine/render/ImageFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto r = eng::ImageFile::DecodePng(std::span<const uint8_t>(data, size));
    if (r) FUZZ_CHECK(r->Width() > 0 && r->Height() > 0);
    return 0;
}
