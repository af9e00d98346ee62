/*
 * Builds clips from WAV, Ogg Vorbis or raw samples and manages their releasable sample buffer.
 * Each factory checks its input, fixes the clip's facts and hands the constructor a load function
 * that can produce the samples again. From then on AcquireLocked is the one place that refills the
 * buffer, and it runs under the clip's mutex. Ogg clips pass through the same path with an empty
 * buffer, while their encoded bytes sit beside it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisStream.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

#include <cmath>
#include <filesystem>

namespace eng {

namespace {

using ClipResult = Result<std::shared_ptr<const AudioClip>>;

// Reduces the read error to two plain reasons without the path, because the factories and the load
// log put the origin in front.
Result<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    Result<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) return Result<std::vector<uint8_t>>::Fail(OpenFailed(bytes.Error()) ? "cannot open the file" : "read error");
    return bytes;
}

// Reads and decodes; a reload must describe the same sound the clip was made from.
Result<AudioClip::SampleDataPtr> ReadAndDecode(const AudioClip::WavReader& read, int channels, int frequency,
                                               int64_t frames) {
    using R = Result<AudioClip::SampleDataPtr>;
    auto bytes = read();
    if (!bytes) return R::Fail(bytes.Error());
    auto wav = DecodeWav(*bytes);
    if (!wav) return R::Fail(wav.Error());
    // The clip's channels, rate and frame count never change after creation, so samples of another
    // shape would contradict them. A 2-channel clip whose file is now mono fails here instead of
    // being played with the wrong layout.
    if (wav->channels != channels || wav->frequency != frequency || wav->FrameCount() != frames)
        return R::Fail("the file changed since the clip was made (" + std::to_string(wav->channels) + " ch, " +
                       std::to_string(wav->frequency) + " Hz, " + std::to_string(wav->FrameCount()) + " frames)");
    return R::Ok(std::make_shared<const AudioClip::SampleData>(std::move(wav->samples)));
}

} // namespace

AudioClip::AudioClip(const Private&, std::string name, std::string origin, int channels, int frequency,
                     int64_t frames, std::function<Result<SampleDataPtr>()> load, SampleDataPtr initial)
    : name_(std::move(name)), origin_(std::move(origin)), channels_(channels), frequency_(frequency),
      frameCount_(frames), load_(std::move(load)), loaded_(std::move(initial)) {
    // The weak pointer remembers the first buffer too, so a voice that outlives the first unload
    // can already give it back.
    lastLoaded_ = loaded_;
    state_ = loaded_ ? AudioDataLoadState::Loaded : AudioDataLoadState::Unloaded;
}

ClipResult AudioClip::LoadWavFile(const std::string& path) {
    // The reader captures the path by value because it is kept in the clip and called long after
    // this function returns.
    auto clip = FromWavReader(std::filesystem::path(path).stem().string(), path, [path] { return ReadWholeFile(path); });
    return clip;
}

ClipResult AudioClip::FromWavBytes(std::string name, std::vector<uint8_t> bytes) {
    // Shared so that copies of the reader refer to one byte buffer; only a call to the reader
    // copies the bytes.
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return FromWavReader(std::move(name), "memory",
                         [shared] { return Result<std::vector<uint8_t>>::Ok(*shared); });
}

ClipResult AudioClip::FromWavReader(std::string name, std::string origin, WavReader read) {
    if (!read) return ClipResult::Fail(origin + ": no reader");
    auto bytes = read();
    if (!bytes) return ClipResult::Fail(origin + ": " + bytes.Error());
    auto wav = DecodeWav(*bytes);
    if (!wav) return ClipResult::Fail(origin + ": " + wav.Error());
    // Copied out before the samples are moved from the decoded WAV, and captured below so that
    // each later load is compared with them.
    const int channels = wav->channels;
    const int frequency = wav->frequency;
    const int64_t frames = wav->FrameCount();
    auto initial = std::make_shared<const SampleData>(std::move(wav->samples));
    auto load = [read = std::move(read), channels, frequency, frames] {
        return ReadAndDecode(read, channels, frequency, frames);
    };
    return ClipResult::Ok(std::make_shared<const AudioClip>(Private{}, std::move(name), std::move(origin), channels,
                                                            frequency, frames, std::move(load), std::move(initial)));
}

ClipResult AudioClip::LoadOggFile(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return ClipResult::Fail(path + ": " + bytes.Error());
    return FromOggBytes(std::filesystem::path(path).stem().string(), path, std::move(*bytes));
}

ClipResult AudioClip::FromOggBytes(std::string name, std::string origin, std::vector<uint8_t> bytes) {
    // Probing reads the facts from the bytes, so it must come before they are moved into the clip.
    auto info = VorbisStream::Probe(bytes);
    if (!info) return ClipResult::Fail(origin + ": " + info.Error());
    // voices hold the shared empty buffer while they play, as they hold decoded samples
    auto none = std::make_shared<const SampleData>();
    // Returns a non-null pointer to an empty buffer: null would read as a failed load in
    // AcquireLocked.
    auto load = [none] { return Result<SampleDataPtr>::Ok(none); };
    // Made non-const because the encoded bytes are attached after construction; it becomes const
    // when it is returned, before others can see it.
    auto clip = std::make_shared<AudioClip>(Private{}, std::move(name), std::move(origin), info->channels,
                                            info->frequency, info->frames, std::move(load), none);
    clip->encoded_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return ClipResult::Ok(std::move(clip));
}

ClipResult AudioClip::FromSamples(std::string name, int channels, int frequency, std::vector<float> samples) {
    if (channels != 1 && channels != 2)
        return ClipResult::Fail(name + ": " + std::to_string(channels) + " channels (only mono and stereo)");
    if (frequency <= 0) return ClipResult::Fail(name + ": sample rate " + std::to_string(frequency));
    // Stereo with 5 samples leaves a remainder of 1 and is refused. The channel check above also
    // keeps this from dividing by zero.
    if (samples.size() % size_t(channels) != 0) return ClipResult::Fail(name + ": samples do not fill whole frames");
    for (float& s : samples) {
        // One NaN or infinity would spread through the sums it is mixed into, so it becomes
        // silence.
        if (!std::isfinite(s)) s = 0;
    }
    const int64_t frames = int64_t(samples.size()) / channels;
    auto source = std::make_shared<const SampleData>(std::move(samples));
    // The load function owns a reference to the samples, which is why unloading such a clip frees
    // no memory.
    auto load = [source] { return Result<SampleDataPtr>::Ok(source); };
    return ClipResult::Ok(std::make_shared<const AudioClip>(Private{}, std::move(name), "memory", channels, frequency,
                                                            frames, std::move(load), source));
}

// Divides in double and narrows last, so large frame counts keep their precision: 72000 frames at
// 48000 Hz give 1.5.
float AudioClip::Length() const { return frequency_ > 0 ? float(double(frameCount_) / frequency_) : 0.0f; }

AudioDataLoadState AudioClip::LoadState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool AudioClip::LoadAudioData() const {
    std::lock_guard lock(mutex_);
    return AcquireLocked() != nullptr;
}

bool AudioClip::UnloadAudioData() const {
    SampleDataPtr dropped;  // freed after the lock
    std::lock_guard lock(mutex_);
    dropped = std::move(loaded_);
    // Only Loaded turns into Unloaded; after a failed load the state stays Failed until a later
    // load succeeds.
    if (state_ == AudioDataLoadState::Loaded) state_ = AudioDataLoadState::Unloaded;
    return dropped != nullptr;
}

AudioClip::SampleDataPtr AudioClip::AcquireSampleData() const {
    std::lock_guard lock(mutex_);
    return AcquireLocked();
}

// The caller must hold the mutex, which is not recursive, so this must not call the public methods
// that lock it.
AudioClip::SampleDataPtr AudioClip::AcquireLocked() const {
    if (loaded_) return loaded_;
    // A voice may still be playing the buffer we let go of; take it back rather than decode again.
    if (auto alive = lastLoaded_.lock()) {
        loaded_ = std::move(alive);
        state_ = AudioDataLoadState::Loaded;
        return loaded_;
    }
    // Runs with the mutex held: threads that need the samples at the same time wait and then share
    // one decode. The reader must therefore not call back into this clip's locking methods.
    auto result = load_();
    if (!result) {
        state_ = AudioDataLoadState::Failed;
        Log::Error("AudioClip '" + name_ + "': cannot load samples from " + origin_ + ": " + result.Error());
        return nullptr;
    }
    loaded_ = std::move(*result);
    // Held weakly, so this never keeps samples in memory after the clip and its voices let go.
    lastLoaded_ = loaded_;
    state_ = AudioDataLoadState::Loaded;
    return loaded_;
}

} // namespace eng
