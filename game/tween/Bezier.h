#pragma once
// Bezier: a cubic curve from p0 to p3 whose handles are offsets: the first
// handle sits at p0 + p1, the second at p3 + p2. The polynomial coefficients are
// cached and recomputed when a control point has moved since the last query.

#include "engine/core/Math.h"

class Bezier {
public:
    eng::Vector3 p0{0}, p1{0}, p2{0}, p3{0};

    Bezier() = default;
    Bezier(eng::Vector3 p0_, eng::Vector3 p1_, eng::Vector3 p2_, eng::Vector3 p3_) : p0(p0_), p1(p1_), p2(p2_), p3(p3_) {}

    // The curve point at t; t is not clamped (0 gives p0, 1 gives p3).
    eng::Vector3 GetPointAtTime(float t);

private:
    void SetConstant();

    // the points the coefficients were computed for
    eng::Vector3 b0{0}, b1{0}, b2{0}, b3{0};
    float Ax = 0, Ay = 0, Az = 0;
    float Bx = 0, By = 0, Bz = 0;
    float Cx = 0, Cy = 0, Cz = 0;
};
