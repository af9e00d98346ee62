#include "engine/audio/SilentAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// 1/60 s × 48000 lands a hair under 800 in floating point; this much slack keeps
// such frames whole instead of alternating 799 and 801.
constexpr double kFrameSlack = 1e-6;
// A stalled frame this long is already broken; mixing hours of silence would only stall it more.
constexpr double kLongestTick = 60.0;
} // namespace

SilentAudioOutput::SilentAudioOutput(const AudioMixer& mixer)
    : link_(mixer.Link()), block_(2 * size_t(kBlockFrames)) {}

void SilentAudioOutput::Tick(double unscaledDeltaSeconds) {
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds <= 0) return;
    pending_ += std::min(unscaledDeltaSeconds, kLongestTick) * link_.OutputRate();
    const auto whole = int64_t(std::floor(pending_ + kFrameSlack));
    pending_ -= double(whole);
    for (int64_t left = whole; left > 0;) {
        const int n = int(std::min<int64_t>(left, kBlockFrames));
        link_.Mix(block_.data(), n);
        if (capture_) captured_.insert(captured_.end(), block_.begin(), block_.begin() + 2 * n);
        left -= n;
    }
    framesMixed_ += whole;
}

} // namespace eng
