#pragma once
// Builds, updates and removes the Box2D joint of a RelativeJoint2D from its
// fields. Internal to engine/physics.

class b2Body;
class b2Joint;
class b2World;

namespace eng {

class RelativeJoint2D;

namespace detail {

struct Joint2DSync {
    // Makes the joint match the component: built, rebuilt, updated in place or removed.
    // `ground` is the static anchor of joints held to the world.
    static void Sync(b2World& world, b2Body* ground, RelativeJoint2D* j);
    static void Destroy(b2World& world, RelativeJoint2D* j);
    // Removes the joint when it uses body b (about to be destroyed).
    static void DropIfOn(b2World& world, RelativeJoint2D* j, const b2Body* b);
    // Box2D destroyed the joint with one of its bodies.
    static void Forget(b2Joint* joint);
};

} // namespace detail
} // namespace eng
