#pragma once
// Which collider pairs touch from one physics step to the next, and the enter,
// stay and exit notices that follow from it. Pairs are keyed by the colliders'
// registration serials, so notices come out in the same order on every run.

#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace eng {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// One touching pair as seen after a step. Side a has the lower serial.
struct TouchInfo {
    uint32_t serialA = 0, serialB = 0;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Ref<SceneObject> objectA, objectB;          // the colliders' objects
    Ref<SceneObject> bodyObjectA, bodyObjectB;  // objects of the bodies the colliders sit on
    Ref<Rigidbody2D> rigidbodyA, rigidbodyB;
    Vector2 relativeVelocity{0};                // velocity of b minus velocity of a
    int pointCount = 0;
    ContactPoint2D points[2];                   // normals point from a towards b
};

class ContactTracker {
public:
    enum class Phase { Enter, Stay, Exit };
    struct Notice {
        Phase phase;
        TouchInfo touch;
    };

    // Collects the pairs of the step being finished; a pair added twice counts once.
    void Add(TouchInfo t);
    // Compares the collected pairs with the previous step's and appends the notices:
    // exits of colliders that went away first, then every pair in key order. Without
    // `notices` only the book-keeping is done.
    void Finish(std::vector<Notice>& out, bool notices = true);
    // A collider left the world: its pairs end now and exit at the next Finish.
    void Forget(uint32_t serial);
    bool IsTouching(uint32_t serialA, uint32_t serialB) const;
    size_t PairCount() const { return previous.size(); }
    void Clear();

private:
    std::vector<TouchInfo> previous;  // sorted by key
    std::vector<TouchInfo> current;
    std::vector<Notice> leftovers;    // exits of forgotten colliders
    struct SortKey {
        uint64_t pair;
        bool trigger;
        uint32_t index;
    };
    std::vector<SortKey> order;       // scratch space of Finish
    std::vector<TouchInfo> sorted;
};

} // namespace eng
