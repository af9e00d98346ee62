/*
 * Evaluates the cubic as A t^3 + B t^2 + C t + p0 on each axis, refreshing the cached coefficients
 * only when a point differs from its saved copy.
 */
#include "game/tween/Bezier.h"

#include "engine/reflect/Reg.h"

using namespace eng;

namespace {

// Equal within the engine's usual tolerance for points (squared distance below 1e-10).
bool Same(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < 9.99999944e-11f;
}

} // namespace

void Bezier::SetConstant() {
    Cx = 3.0f * p1.x;
    // With x values p0 0, p1 1, p2 -1, p3 4 this gives C 3, B 3, A -2, and at t = 1 the sum is 4,
    // which is p3.
    Bx = 3.0f * (p3.x + p2.x - p0.x - p1.x) - Cx;
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3.0f * p1.y;
    By = 3.0f * (p3.y + p2.y - p0.y - p1.y) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3.0f * p1.z;
    Bz = 3.0f * (p3.z + p2.z - p0.z - p1.z) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
}

Vector3 Bezier::GetPointAtTime(float t) {
    // A new curve with all points zero skips this, and its zero coefficients already fit.
    if (!Same(p0, b0) || !Same(p1, b1) || !Same(p2, b2) || !Same(p3, b3)) {
        SetConstant();
        b0 = p0;
        b1 = p1;
        b2 = p2;
        b3 = p3;
    }
    const float t2 = t * t, t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

ENG_REGISTER(Bezier) {
    eng::Reg<Bezier>("Bezier").Field("p0", &Bezier::p0).Field("p1", &Bezier::p1).Field("p2", &Bezier::p2).Field("p3", &Bezier::p3);
}
