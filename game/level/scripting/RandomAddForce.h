#pragma once
// RandomAddForce: a body tossed upward. Before its first frame the body of its
// own object is made kinematic (this replaces the base first-frame steps).
// InitRandomVelocity makes it dynamic and gives it `speed` along (r, 1)
// normalised, r random in -1..1; every physics step after that its speed stays
// within minSpeed..maxSpeed, its direction kept. CancelVelocity makes it
// kinematic again at rest. Without a body it logs once.

#include "game/core/BaseObject.h"

#include "engine/physics/Rigidbody2D.h"

class RandomAddForce : public BaseObject {
public:
    float speed = 10;
    float maxSpeed = 15;
    float minSpeed = 5;
    bool isInit = false;  // state

    void Start() override;
    void FixedUpdate() override;
    void InitRandomVelocity();
    void CancelVelocity();

private:
    eng::Rigidbody2D* Body();
    eng::Ref<eng::Rigidbody2D> body;
    bool warned = false;
};
