/*
 * Launches a body in a random upward direction and then keeps its speed within a range.
 * InitRandomVelocity sets isInit and CancelVelocity clears it, and FixedUpdate does nothing while
 * it is clear. The body is fetched through Body() at each use, so callers must accept null.
 */
#include "game/level/scripting/RandomAddForce.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

#include <algorithm>
#include <cmath>

eng::Rigidbody2D* RandomAddForce::Body() {
    eng::Rigidbody2D* b = TakeFromObject(body);
    if (!b) level::WarnOnce(warned, this, "RandomAddForce", "no 2D body on its object; nothing moves");
    return b;
}

void RandomAddForce::Start() {
    // A kinematic body is not moved by gravity or forces, so it waits in place until the launch.
    if (eng::Rigidbody2D* b = Body()) b->SetKinematic(true);
}

void RandomAddForce::InitRandomVelocity() {
    isInit = true;
    eng::Rigidbody2D* b = Body();
    if (!b) return;
    b->SetKinematic(false);
    const float r = eng::Random::Range(-1.0f, 1.0f);
    // With y fixed at 1 the direction stays within 45 degrees of straight up. For r = 1, len is
    // about 1.414, and a speed of 10 gives a velocity of about (7.07, 7.07).
    const float len = std::sqrt(r * r + 1);
    b->SetVelocity(eng::Vector2(r / len, 1 / len) * speed);
}

void RandomAddForce::FixedUpdate() {
    if (!isInit) return;
    eng::Rigidbody2D* b = Body();
    if (!b) return;
    const eng::Vector2 v = b->Velocity();
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len <= 0) return;  // no direction to keep
    // std::clamp needs minSpeed <= maxSpeed. A speed of 20 with a maximum of 15 scales both
    // components by 0.75.
    const float clamped = std::clamp(len, minSpeed, maxSpeed);
    if (clamped != len) b->SetVelocity(v * (clamped / len));
}

void RandomAddForce::CancelVelocity() {
    isInit = false;
    if (eng::Rigidbody2D* b = Body()) {
        b->SetKinematic(true);
        b->SetVelocity({0, 0});
    }
}

ENG_REGISTER(RandomAddForce) {
    eng::Reg<RandomAddForce, BaseObject>("RandomAddForce")
        .Field("speed", &RandomAddForce::speed)
        .Field("maxSpeed", &RandomAddForce::maxSpeed)
        .Field("minSpeed", &RandomAddForce::minSpeed)
        .Method("InitRandomVelocity", &RandomAddForce::InitRandomVelocity)
        .Method("CancelVelocity", &RandomAddForce::CancelVelocity);
}
