#include "engine/audio/Playback.h"

#include "engine/audio/VorbisStream.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The frames of a run that stay clear of the clip's last frame, where the next
// frame wraps or clamps, so they need no checks. Two frames of margin absorb the
// rounding of adding `step` one frame at a time.
int SafeRun(double pos, double step, double length, int run) {
    const double room = length - 1.0 - pos;
    if (room <= 0) return 0;
    if (step <= 0) return run;
    const double k = std::floor(room / step) - 2.0;
    return k <= 0 ? 0 : int(std::min<double>(k, run));
}

template <int Channels>
void RenderRun(const float* s, double& pos, double step, const float* gains, float scale, float* out, int n) {
    for (int i = 0; i < n; ++i) {
        const auto a = int64_t(pos);
        const float t = float(pos - double(a));
        const float g = gains[i] * scale;
        if constexpr (Channels == 1) {
            const float x = s[a] + (s[a + 1] - s[a]) * t;
            out[2 * i] += x * g;
            out[2 * i + 1] += x * g;
        } else {
            const float* f = s + 2 * a;
            out[2 * i] += (f[0] + (f[2] - f[0]) * t) * g;
            out[2 * i + 1] += (f[1] + (f[3] - f[1]) * t) * g;
        }
        pos += step;
    }
}

// At or past the end: a non-looping sound is over (true), a looping one wraps round.
bool EndOrWrap(double& pos, double length, bool loop) {
    if (pos < length) return false;
    if (!loop) return true;
    pos = std::fmod(pos, length);
    return false;
}

} // namespace

// A streamed clip: the same interpolation, each frame asked of the decoder's window.
bool Playback::RenderStreamed(bool loop, double step, const float* gains, float* out, int frameCount) {
    const double length = double(frames);
    const int64_t last = frames - 1;
    const int c = channels;
    double pos = position;
    for (int i = 0; i < frameCount; ++i) {
        if (EndOrWrap(pos, length, loop)) {
            position = pos;
            return true;
        }
        const auto a = std::min(int64_t(pos), last);
        float fa[2], fb[2];
        const float* p = stream->Frame(a);
        fa[0] = p[0];
        fa[1] = p[c - 1];
        if (a < last) p = stream->Frame(a + 1);
        else if (loop) p = stream->Frame(0);
        fb[0] = p[0];
        fb[1] = p[c - 1];
        const float t = float(pos - double(a));
        const float g = gains[i] * scale;
        out[2 * i] += (fa[0] + (fb[0] - fa[0]) * t) * g;
        out[2 * i + 1] += (fa[1] + (fb[1] - fa[1]) * t) * g;
        pos += step;
    }
    const bool over = EndOrWrap(pos, length, loop);
    position = pos;
    return over;
}

bool Playback::Render(bool loop, float pitch, const float* gains, float* out, int frameCount) {
    const double step = rateRatio * double(pitch);
    if (stream) return RenderStreamed(loop, step, gains, out, frameCount);
    if (!data || data->size() < size_t(frames) * size_t(channels)) return true;  // nothing to play: ends at once
    const double length = double(frames);
    const float* s = data->data();
    const int64_t last = frames - 1;
    double pos = position;
    int i = 0;
    while (i < frameCount) {
        if (pos >= length) {
            if (!loop) {
                position = pos;
                return true;
            }
            pos = std::fmod(pos, length);
        }
        const int safe = SafeRun(pos, step, length, frameCount - i);
        if (safe > 0) {
            if (channels == 1)
                RenderRun<1>(s, pos, step, gains + i, scale, out + 2 * i, safe);
            else
                RenderRun<2>(s, pos, step, gains + i, scale, out + 2 * i, safe);
            i += safe;
            continue;
        }
        // Near the end, one checked frame at a time.
        const auto a = std::min(int64_t(pos), last);
        const int64_t b = a < last ? a + 1 : (loop ? 0 : last);
        const float t = float(pos - double(a));
        const float g = gains[i] * scale;
        const int c = channels;
        out[2 * i] += (s[c * a] + (s[c * b] - s[c * a]) * t) * g;
        out[2 * i + 1] += (s[c * a + c - 1] + (s[c * b + c - 1] - s[c * a + c - 1]) * t) * g;
        pos += step;
        ++i;
    }
    if (pos >= length) {
        if (!loop) {
            position = pos;
            return true;
        }
        pos = std::fmod(pos, length);
    }
    position = pos;
    return false;
}

} // namespace eng
