#pragma once
// Queries against the 2D physics world of the current World, with layer masks
// (bit n = layer n of the collider's object, see eng::Layers). Pending transform
// writes and collider changes are applied first, so results match the scene as
// it is now. Triggers are hit unless SetQueriesHitTriggers(false). Colliders of
// bodies that are not simulated are never hit.

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace eng {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;  // empty: no hit
    Vector2 point{0};          // world point where the ray meets the shape
    Vector2 normal{0};         // outward unit normal there (a ray starting inside: minus its direction)
    float distance = 0;        // from the origin, world units
    float fraction = 0;        // distance / the length cast

    explicit operator bool() const { return collider.IsAlive(); }
    SceneObject* GetObject() const;
    Transform* GetTransform() const;
    Rigidbody2D* GetRigidbody() const;
};

class Physics2D {
public:
    static constexpr uint32_t AllLayers = Layers::Everything;
    // Every layer but "Ignore Raycast" (2).
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Casts longer than this are cut to it.
    static constexpr float MaxCastDistance = 100000.0f;

    // The nearest collider along the ray. A collider containing the origin is hit at
    // distance 0 (so a zero direction asks what lies under the origin).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    // Every collider along the ray, nearest first (ties in the order colliders were enabled).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);
    // Colliders containing the world point (outline included).
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    // Colliders overlapping the circle.
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = DefaultRaycastLayers);

    // World settings (per World; defaults: gravity (0, -9.81), triggers hit).
    static Vector2 Gravity();
    static void SetGravity(Vector2 g);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // Applies pending transform writes and collider changes now (queries do it themselves).
    static void SyncTransforms();
};

} // namespace eng
