/*
 * Finds trigger overlaps by asking the world, for each trigger on an enabled non-dynamic body,
 * which fixtures lie near its bounding box. ReportFixture filters those candidates, tests the
 * exact shapes and calls `found`. It returns true on every path, since false would end the query
 * early.
 */
#include "engine/physics/detail/TriggerOverlaps.h"

#include "engine/physics/Physics2DSystem.h"

#include <box2d/box2d.h>

namespace eng::detail {
namespace {

bool Qualifies(const Body2DRecord* b) { return b->rigidbody != nullptr || b->moved; }

} // namespace

void FindTriggerOverlaps(const std::vector<std::unique_ptr<Collider2DRecord>>& colliders,
                         const std::function<void(const Collider2DRecord*, const Collider2DRecord*)>& found) {
    struct Query : b2QueryCallback {
        const std::function<void(const Collider2DRecord*, const Collider2DRecord*)>* found = nullptr;
        const Collider2DRecord* sensor = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            b2Fixture* sf = sensor->fixture;
            if (f == sf || f->GetBody() == sf->GetBody() || f->GetBody()->GetType() == b2_dynamicBody) return true;
            Collider2DRecord* other = Physics2DSystem::RecordOf(f);
            if (!other || !other->body) return true;
            // Two triggers would otherwise report each other twice. With serials 3 and 7, the
            // query of 7 skips 3, and the query of 3 reports 7.
            if (other->trigger && other->serial < sensor->serial) return true;  // the lower serial asks
            if (!Qualifies(sensor->body) && !Qualifies(other->body)) return true;
            // The query compares bounding boxes only, so the shapes themselves must be tested.
            if (!b2TestOverlap(sf->GetShape(), 0, f->GetShape(), 0, sf->GetBody()->GetTransform(),
                               f->GetBody()->GetTransform()))
                return true;
            (*found)(sensor, other);
            return true;
        }
    } q;
    q.found = &found;
    for (const auto& up : colliders) {
        const Collider2DRecord* r = up.get();
        if (!r->fixture || !r->trigger || !r->body) continue;
        b2Body* b = r->fixture->GetBody();
        // A disabled body has no broad-phase proxies, so GetAABB(0) below would have nothing to
        // read.
        if (b->GetType() == b2_dynamicBody || !b->IsEnabled()) continue;
        q.sensor = r;
        b->GetWorld()->QueryAABB(&q, r->fixture->GetAABB(0));
    }
}

} // namespace eng::detail
