// Audio: cost of mixing a device buffer, and of decoding a clip on its next play.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/WavDecoder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

std::shared_ptr<const eng::AudioClip> Tone(int channels, int rate, int frames) {
    std::vector<float> s(size_t(frames) * size_t(channels));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.1f * std::sin(float(i) * 0.01f);
    return *eng::AudioClip::FromSamples("tone", channels, rate, std::move(s));
}

// One SDL pull of 1024 frames with N looping voices; clips at 44100 are resampled to 48000.
void BM_MixBuffer(benchmark::State& state) {
    const int voices = int(state.range(0));
    eng::AudioMixer mixer(48000, voices);
    auto mono = Tone(1, 44100, 44100);
    auto stereo = Tone(2, 48000, 48000);
    std::vector<eng::AudioVoice> pool;
    for (int i = 0; i < voices; ++i) {
        pool.emplace_back(mixer);
        pool.back().SetClip(i % 2 ? stereo : mono);
        pool.back().SetLoop(true);
        pool.back().SetPitch(1.0f + 0.01f * float(i));
        pool.back().Play();
    }
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // Frames per second of CPU; real time needs 48000 per second.
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32);

// Decoding one second of 16-bit stereo, what a play after an unload pays.
void BM_DecodeWav16Stereo1s(benchmark::State& state) {
    const int frames = 48000;
    std::vector<uint8_t> wav(44 + size_t(frames) * 4);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    put32(4, uint32_t(wav.size() - 8));
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 2);
    put32(24, 48000);
    put32(28, 48000 * 4);
    put16(32, 4);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, uint32_t(frames * 4));
    for (auto _ : state) {
        auto decoded = eng::DecodeWav(wav);
        benchmark::DoNotOptimize(decoded.Value().samples.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(wav.size()));
}
BENCHMARK(BM_DecodeWav16Stereo1s);

} // namespace
