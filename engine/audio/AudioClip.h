#pragma once
// A sound: immutable facts (name, channels, rate, length) over sample data that
// can be released and loaded again from where the clip came from.
//
// Clips are shared as std::shared_ptr<const AudioClip>; loading and unloading are
// const because they only move the clip's cache of samples, never its facts, and
// they are safe from any thread. Samples are interleaved floats.
//
// Who keeps samples alive: a voice that plays a clip holds the sample buffer it
// plays (see AcquireSampleData). UnloadAudioData drops only the clip's own hold,
// so a playing voice never loses its samples; the memory goes when the last
// voice holding it stops. Loading again while a voice still holds the old buffer
// takes that buffer back instead of decoding the file a second time.

#include "engine/core/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

enum class AudioDataLoadState {
    Unloaded,  // the clip holds no samples; the next play loads them
    Loaded,
    Failed,    // the last load failed (logged); the next play tries again
};

class AudioClip {
public:
    using SampleData = std::vector<float>;  // interleaved frames, nominally -1..1
    using SampleDataPtr = std::shared_ptr<const SampleData>;
    // Returns the whole encoded file each time it is called (may run on any thread).
    using WavReader = std::function<Result<std::vector<uint8_t>>()>;

    // --- Creation: each decodes at once, so a broken file fails here, and the
    // clip starts Loaded. The error text names the origin and what was wrong.
    // A WAV file on disk; the name is the file name without folder and extension.
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> LoadWavFile(const std::string& path);
    // WAV bytes in memory, kept as the clip's source (unloading frees only the decoded samples).
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> FromWavBytes(std::string name,
                                                                               std::vector<uint8_t> bytes);
    // WAV read through `read` whenever samples are needed; `origin` names it in log lines.
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> FromWavReader(std::string name, std::string origin,
                                                                                WavReader read);
    // An Ogg Vorbis file on disk, streamed: the encoded file stays in memory and
    // each playing sound decodes it a block at a time, so the whole sound is never
    // decoded at once. Unloading and loading change the state only.
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> LoadOggFile(const std::string& path);
    // Ogg Vorbis bytes in memory, streamed the same way.
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> FromOggBytes(std::string name, std::string origin,
                                                                               std::vector<uint8_t> bytes);
    // Generated samples (channels 1 or 2, frequency > 0, whole frames). They stay in
    // memory as the source: unloading and loading work but free nothing.
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> FromSamples(std::string name, int channels,
                                                                              int frequency,
                                                                              std::vector<float> samples);

    // --- Facts, fixed for the clip's life.
    const std::string& Name() const { return name_; }
    const std::string& Origin() const { return origin_; }  // file path or "memory"
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }           // frames per second
    int64_t FrameCount() const { return frameCount_; }     // frames per channel
    float Length() const;                                  // seconds

    // The encoded file of a streamed clip; null for a clip of decoded samples.
    const std::shared_ptr<const std::vector<uint8_t>>& Encoded() const { return encoded_; }

    // --- Sample data (a streamed clip's is empty: its voices decode as they play).
    AudioDataLoadState LoadState() const;
    // Loads the samples when the clip holds none; true when they are loaded after the call.
    // A failure logs an error and leaves the state Failed.
    bool LoadAudioData() const;
    // Drops the clip's hold on its samples; true when it held them. Voices playing
    // the clip keep theirs (see above).
    bool UnloadAudioData() const;
    // The samples, loading them first when needed; null when that fails (logged).
    // The returned pointer keeps the buffer alive for as long as it is held.
    SampleDataPtr AcquireSampleData() const;

private:
    struct Private {};  // construction goes through the factories above

public:
    AudioClip(const Private&, std::string name, std::string origin, int channels, int frequency, int64_t frames,
              std::function<Result<SampleDataPtr>()> load, SampleDataPtr initial);

private:
    SampleDataPtr AcquireLocked() const;

    std::string name_;
    std::string origin_;
    int channels_ = 0;
    int frequency_ = 0;
    int64_t frameCount_ = 0;
    std::function<Result<SampleDataPtr>()> load_;
    std::shared_ptr<const std::vector<uint8_t>> encoded_;

    mutable std::mutex mutex_;
    mutable SampleDataPtr loaded_;
    mutable std::weak_ptr<const SampleData> lastLoaded_;
    mutable AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
};

} // namespace eng
