// WAV files: any bytes through the decoder.

#include "engine/audio/WavDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)eng::DecodeWav(std::span<const uint8_t>(data, size));
    return 0;
}
