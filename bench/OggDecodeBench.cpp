// Streamed music: the cost of decoding one block of the shipped menu track, and
// of mixing a device buffer from a streamed clip against a decoded one.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/FileRead.h"
#include "gk/InstallPaths.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<const std::vector<uint8_t>> MenuTrack() {
    auto bytes = eng::ReadFileBytes(GK_SOURCE_CONTENT "/resources/Sound/menu_pad.ogg");
    return bytes ? std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)) : nullptr;
}

// One block (4096 frames, 186 ms of the 22050 Hz mono track).
void BM_OggDecodeBlock(benchmark::State& state) {
    auto bytes = MenuTrack();
    if (!bytes) {
        state.SkipWithError("no content/resources/Sound/menu_pad.ogg");
        return;
    }
    auto stream = eng::VorbisStream::Open(bytes);
    for (auto _ : state) {
        if (!stream->DecodeBlock()) {
            state.PauseTiming();
            stream = eng::VorbisStream::Open(bytes);
            state.ResumeTiming();
            stream->DecodeBlock();
        }
    }
    state.counters["frames/block"] = eng::VorbisStream::kBlockFrames;
}
BENCHMARK(BM_OggDecodeBlock)->Unit(benchmark::kMicrosecond);

// One device pull of 1024 frames at 48 kHz from the looping menu track, streamed.
void BM_MixStreamedMusic(benchmark::State& state) {
    auto bytes = MenuTrack();
    if (!bytes) {
        state.SkipWithError("no content/resources/Sound/menu_pad.ogg");
        return;
    }
    auto clip = eng::AudioClip::FromOggBytes("menu_pad", "bench", *bytes);
    if (!clip) {
        state.SkipWithError("no menu track");
        return;
    }
    eng::AudioMixer mixer(48000);
    eng::AudioVoice voice(mixer);
    voice.SetClip(*clip);
    voice.SetLoop(true);
    voice.Play();
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixStreamedMusic)->Unit(benchmark::kMicrosecond);

} // namespace
