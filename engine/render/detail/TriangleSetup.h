#pragma once
// Triangle set-up of the rasteriser: edge functions walked row by row, and
// attribute planes (internal to engine/render).

#include "engine/render/detail/SpanSinks.h"

#include <cmath>

namespace eng::detail {

struct CeilStepper {
    int64_t q = 0, r = 0, d = 1, qs = 0, rs = 0;
    void Init(int64_t n, int64_t divisor, int64_t step) {
        d = divisor;
        q = CeilDiv(n, d);
        r = q * d - n;
        qs = FloorDiv(step, d);
        rs = step - qs * d;
    }
    void Next() {
        int64_t t = rs - r;
        if (t > 0) {
            q += qs + 1;
            r = d - t;
        } else {
            q += qs;
            r = -t;
        }
    }
};

// E(i, j) = a*i + b*j + c over pixel indices, with the pixel-centre offset
// folded into c; pixel (i, j) is inside when E >= t.
struct EdgeFunction {
    int64_t a = 0, b = 0, c = 0, t = 0;
    CeilStepper bound;
};

inline PreparedVertex LerpVertex(const PreparedVertex& p, const PreparedVertex& q, double f) {
    PreparedVertex r;
    r.x = p.x + (q.x - p.x) * f;
    r.y = p.y + (q.y - p.y) * f;
    r.s = p.s + (q.s - p.s) * f;
    r.t = p.t + (q.t - p.t) * f;
    for (int i = 0; i < 4; ++i) r.c[i] = std::round(p.c[i] + (q.c[i] - p.c[i]) * f);
    return r;
}

inline bool Before(const PreparedVertex& p, const PreparedVertex& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); }

// Attribute planes over snapped positions: A(x, y) = base + dx * x + dy * y,
// evaluated at pixel centres.
struct Planes {
    struct Plane {
        double base = 0, dx = 0, dy = 0;
        double At(double x, double y) const { return base + dx * x + dy * y; }
    };
    Plane s, t, c[4];

    // From three points (pixels) and their attributes.
    void Fit(const double px[3], const double py[3], const PreparedVertex* const v[3]) {
        const double dx1 = px[1] - px[0], dy1 = py[1] - py[0];
        const double dx2 = px[2] - px[0], dy2 = py[2] - py[0];
        const double det = dx1 * dy2 - dx2 * dy1;
        auto fit = [&](double a0, double a1, double a2) {
            Plane p;
            p.dx = ((a1 - a0) * dy2 - (a2 - a0) * dy1) / det;
            p.dy = ((a2 - a0) * dx1 - (a1 - a0) * dx2) / det;
            p.base = a0 - p.dx * px[0] - p.dy * py[0];
            return p;
        };
        s = fit(v[0]->s, v[1]->s, v[2]->s);
        t = fit(v[0]->t, v[1]->t, v[2]->t);
        for (int i = 0; i < 4; ++i) c[i] = fit(v[0]->c[i], v[1]->c[i], v[2]->c[i]);
    }

    void Steps(SpanStart& span) const {
        span.ds = StepFixed16(s.dx);
        span.dt = StepFixed16(t.dx);
        for (int i = 0; i < 4; ++i) span.dc[i] = ColorStep(c[i].dx);
    }

    // The span start at pixel (i, j).
    void Start(int64_t i, int64_t j, bool color, SpanStart& span) const {
        const double x = (double)i + 0.5, y = (double)j + 0.5;
        span.s = ToFixed16(s.At(x, y));
        span.t = ToFixed16(t.At(x, y));
        if (color)
            for (int k = 0; k < 4; ++k) span.c[k] = ColorFixed(c[k].At(x, y));
    }
};

inline bool OutsideGuard(const PreparedVertex& p) {
    return !(std::fabs(p.x) <= kGuardLimit && std::fabs(p.y) <= kGuardLimit);  // also NaN
}

} // namespace eng::detail
