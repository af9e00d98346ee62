/*
 * Answers ray, point and circle queries by asking Box2D for candidate fixtures and turning them
 * into hits or collider pointers. The public calls find the current system, reject non-finite
 * positions and sync it, so the fixtures match the scene before the world is searched. Area
 * queries go through QueryArea, which filters, sorts and removes duplicates; rays go through Cast,
 * which first collects the colliders around the origin and then lets Box2D trace the rest. Without
 * a current system the queries come back empty and the setters do nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Physics2DRecords.h"
#include "engine/scene/SceneObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace eng {
namespace {

// Keeps the record beside the hit because the tie-break in SortHits needs its serial, which the
// public hit does not carry.
struct Found {
    detail::Collider2DRecord* record;
    RaycastHit2D hit;
};

// The filter shared by area queries and rays: a fixture without a live collider is skipped, then
// triggers if they are switched off, then layers outside the mask.
bool Accepts(const Physics2DSystem& sys, const detail::Collider2DRecord* r, uint32_t mask) {
    if (!r || !r->collider) return false;
    if (r->trigger && !sys.QueriesHitTriggers()) return false;
    return Layers::InMask(r->collider->GetObject()->GetLayer(), mask);
}

// Nearest first; equal distances in the order the colliders were enabled.
void SortHits(std::vector<Found>& found) {
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.record->serial < b.record->serial;
    });
}

// Every collider whose fixture passes `test`, in the order the colliders were enabled.
template <class Test>
std::vector<detail::Collider2DRecord*> QueryArea(Physics2DSystem& sys, b2AABB box, uint32_t mask, Test test) {
    // Box2D calls ReportFixture for each proxy whose bounds overlap the box; returning true keeps
    // the search going. The bounds are looser than the shape, so the exact decision is left to the
    // test.
    struct Query : b2QueryCallback {
        const Physics2DSystem* sys;
        uint32_t mask;
        Test* test;
        std::vector<detail::Collider2DRecord*> out;
        bool ReportFixture(b2Fixture* f) override {
            detail::Collider2DRecord* r = Physics2DSystem::RecordOf(f);
            if (Accepts(*sys, r, mask) && (*test)(f)) out.push_back(r);
            return true;
        }
    } q;
    q.sys = &sys;
    q.mask = mask;
    q.test = &test;
    sys.B2World()->QueryAABB(&q, box);
    // Box2D reports a fixture once per proxy, so a shape with several can appear repeatedly.
    // Sorting by serial puts equal records side by side, which std::unique needs, and gives
    // callers a stable order.
    std::sort(q.out.begin(), q.out.end(),
              [](const detail::Collider2DRecord* a, const detail::Collider2DRecord* b) { return a->serial < b->serial; });
    q.out.erase(std::unique(q.out.begin(), q.out.end()), q.out.end());
    // The vector is a member of q, so it would be copied without the explicit move.
    return std::move(q.out);
}

std::vector<detail::Collider2DRecord*> PointQuery(Physics2DSystem& sys, Vector2 p, uint32_t mask) {
    b2Vec2 v(p.x, p.y);
    b2AABB box;
    // A point has no area, so a tiny box around it gathers the candidates and TestPoint decides.
    box.lowerBound = v - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = v + b2Vec2(b2_epsilon, b2_epsilon);
    return QueryArea(sys, box, mask, [v](b2Fixture* f) { return f->TestPoint(v); });
}

std::vector<detail::Collider2DRecord*> CircleQuery(Physics2DSystem& sys, Vector2 c, float radius, uint32_t mask) {
    // Written as a negation so that NaN also lands here; a zero or negative radius becomes a point
    // query.
    if (!(radius > 0)) return PointQuery(sys, c, mask);
    b2CircleShape circle;
    circle.m_p.Set(c.x, c.y);
    circle.m_radius = radius;
    b2Transform identity;
    // The circle's centre is already in world space, so its own transform is the identity while
    // the fixture uses its body's.
    identity.SetIdentity();
    b2AABB box;
    box.lowerBound.Set(c.x - radius, c.y - radius);
    box.upperBound.Set(c.x + radius, c.y + radius);
    return QueryArea(sys, box, mask, [&](b2Fixture* f) {
        return b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
    });
}

std::vector<Found> Cast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    std::vector<Found> found;
    Physics2DSystem* sys = Physics2DSystem::Current();
    if (!sys || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return found;
    sys->SyncForQueries();
    float len = glm::length(direction);
    // A zero, infinite or NaN length gives a zero direction, which reduces the cast to the point
    // query at the origin. For example (3, 4) has length 5 and becomes (0.6, 0.8).
    Vector2 dir = len > 0 && std::isfinite(len) ? direction / len : Vector2(0);
    // NaN and negative lengths become 0. The default infinite length is cut to MaxCastDistance,
    // since the end point handed to Box2D must be finite.
    float cast = std::isnan(distance) || distance < 0 ? 0.0f : std::min(distance, Physics2D::MaxCastDistance);

    // A ray starting inside a collider hits it at once.
    std::unordered_set<const detail::Collider2DRecord*> inside;
    for (detail::Collider2DRecord* r : PointQuery(*sys, origin, mask)) {
        RaycastHit2D h;
        h.collider = r->collider;
        h.point = origin;
        h.normal = -dir;
        // Distance and fraction keep their default of 0, so these hits sort ahead of those further
        // along the ray.
        found.push_back({r, h});
        inside.insert(r);
    }
    if (dir == Vector2(0) || cast <= 0) return found;

    struct Ray : b2RayCastCallback {
        const Physics2DSystem* sys;
        uint32_t mask;
        const std::unordered_set<const detail::Collider2DRecord*>* inside;
        std::vector<Found>* found;
        float cast;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            detail::Collider2DRecord* r = Physics2DSystem::RecordOf(f);
            // Returning -1 tells Box2D to ignore this fixture and carry on. Colliders around the
            // origin are skipped because they already have a hit.
            if (!Accepts(*sys, r, mask) || inside->count(r)) return -1.0f;
            RaycastHit2D h;
            h.collider = r->collider;
            h.point = {point.x, point.y};
            h.normal = {normal.x, normal.y};
            // Box2D gives the fraction of the segment p1 to p2, whose length is cast: a fraction
            // of 0.25 on a cast of 10 is a distance of 2.5.
            h.distance = fraction * cast;
            h.fraction = fraction;
            found->push_back({r, h});
            return 1.0f;  // keep going: we want them all
        }
    } ray;
    ray.sys = sys;
    ray.mask = mask;
    ray.inside = &inside;
    ray.found = &found;
    ray.cast = cast;
    b2Vec2 p1(origin.x, origin.y);
    b2Vec2 p2(origin.x + dir.x * cast, origin.y + dir.y * cast);
    sys->B2World()->RayCast(&ray, p1, p2);
    return found;
}

std::vector<Collider2D*> Colliders(const std::vector<detail::Collider2DRecord*>& rs) {
    std::vector<Collider2D*> out;
    out.reserve(rs.size());
    for (auto* r : rs) out.push_back(r->collider);
    return out;
}

} // namespace

SceneObject* RaycastHit2D::GetObject() const {
    Collider2D* c = collider.Get();
    return c ? c->GetObject() : nullptr;
}

Transform* RaycastHit2D::GetTransform() const {
    Collider2D* c = collider.Get();
    return c ? c->GetTransform() : nullptr;
}

Rigidbody2D* RaycastHit2D::GetRigidbody() const {
    Collider2D* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

// Collects every hit before picking the nearest, since Box2D reports fixtures in no useful order
// and equal distances must be settled by serial.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    std::vector<Found> found = Cast(origin, direction, distance, layerMask);
    if (found.empty()) return {};
    SortHits(found);
    return found.front().hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    std::vector<Found> found = Cast(origin, direction, distance, layerMask);
    SortHits(found);
    std::vector<RaycastHit2D> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.hit);
    return out;
}

// With several colliders over the point, the one enabled earliest is returned.
Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    Physics2DSystem* sys = Physics2DSystem::Current();
    if (!sys || !std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    sys->SyncForQueries();
    return Colliders(PointQuery(*sys, point, layerMask));
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    Physics2DSystem* sys = Physics2DSystem::Current();
    if (!sys || !std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius)) return {};
    sys->SyncForQueries();
    return Colliders(CircleQuery(*sys, center, radius, layerMask));
}

Vector2 Physics2D::Gravity() {
    Physics2DSystem* sys = Physics2DSystem::Current();
    // The same value a new world starts with, so callers see the default before any system exists.
    return sys ? sys->Gravity() : Vector2(0, -9.81f);
}

void Physics2D::SetGravity(Vector2 g) {
    if (Physics2DSystem* sys = Physics2DSystem::Current()) sys->SetGravity(g);
}

bool Physics2D::QueriesHitTriggers() {
    Physics2DSystem* sys = Physics2DSystem::Current();
    return !sys || sys->QueriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool on) {
    if (Physics2DSystem* sys = Physics2DSystem::Current()) sys->SetQueriesHitTriggers(on);
}

void Physics2D::SyncTransforms() {
    if (Physics2DSystem* sys = Physics2DSystem::Current()) sys->Sync();
}

} // namespace eng
