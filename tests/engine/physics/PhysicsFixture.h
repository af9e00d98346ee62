/*
 * Supports tests that build a small scene, let time pass and then look at the result. The static
 * makers return plain pointers to scene objects and keep no list of them; Steps then runs the
 * engine until enough physics steps have gone by. A Recorder turns contact notices into text in
 * the order they arrive, so a test can compare whole sequences, and its hooks let a test act from
 * inside a callback. Layer names are static state, so they are reset both before and after a test.
 */
#pragma once
// Helpers for the physics tests: a world per test, objects with bodies and
// colliders in one line, and a behaviour that writes down every contact notice.

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/IPhysics2DHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace phystest {

// Writes "TriggerEnter:Other", "CollisionStay:Other"... ("?" when the other is gone).
class Recorder : public eng::Behaviour, public eng::IPhysics2DHandler {
public:
    std::vector<std::string> log;
    std::function<void(eng::Collider2D*)> onTriggerEnter;
    std::function<void(const eng::Collision2D&)> onCollisionEnter;
    // Copied on enter and stay but not on exit, so after a separation it still describes the last
    // contact.
    eng::Collision2D lastCollision;

    void OnTriggerEnter2D(eng::Collider2D* o) override {
        // Logged before the hook runs, so whatever the hook destroys or changes, this notice is
        // already written down.
        Note("TriggerEnter", o);
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay2D(eng::Collider2D* o) override { Note("TriggerStay", o); }
    void OnTriggerExit2D(eng::Collider2D* o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        lastCollision = c;
        Note("CollisionEnter", c.collider.Get());
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const eng::Collision2D& c) override {
        lastCollision = c;
        Note("CollisionStay", c.collider.Get());
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Note("CollisionExit", c.collider.Get()); }

    int Count(const std::string& entry) const {
        int n = 0;
        // The comparison adds 0 or 1, and it is exact: "TriggerEnter:Box" does not count
        // "TriggerEnter:Box2".
        for (auto& l : log) n += l == entry;
        return n;
    }
    // Entries without the stays, which repeat every step.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        // The search covers the whole entry, object name included, so a test object must not have
        // "Stay" in its name.
        for (auto& l : log)
            if (l.find("Stay") == std::string::npos) out.push_back(l);
        return out;
    }

private:
    void Note(const char* what, eng::Collider2D* o) {
        log.push_back(std::string(what) + ":" + (o ? o->GetObject()->GetName() : std::string("?")));
    }
};

class PhysicsTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Log::SetConsole(false);
        eng::Layers::ResetToDefaults();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset again here, or names set by a derived fixture would leak into later tests that do
        // not use this one.
        eng::Layers::ResetToDefaults();
    }

    eng::Physics2DSystem& Sys() { return *world->GetSystem<eng::Physics2DSystem>(); }

    static eng::SceneObject* Object(const std::string& name, eng::Vector2 pos, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent);
        o->GetTransform()->SetPosition({pos.x, pos.y, 0});
        return o;
    }
    // An object with a box collider; with a body type, a Rigidbody2D too.
    static eng::SceneObject* Box(const std::string& name, eng::Vector2 pos, eng::Vector2 size,
                                 const eng::RigidbodyType2D* type = nullptr, bool trigger = false) {
        eng::SceneObject* o = Object(name, pos);
        auto* c = o->AddComponent<eng::BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        // A null type means no Rigidbody2D at all, which leaves a bare collider that stays where
        // its transform is.
        if (type) o->AddComponent<eng::Rigidbody2D>()->bodyType = *type;
        return o;
    }
    static eng::SceneObject* DynamicBox(const std::string& name, eng::Vector2 pos, eng::Vector2 size = {1, 1}) {
        // Box takes the type by pointer so that null can mean "no body"; a named constant gives it
        // an address.
        static const auto t = eng::RigidbodyType2D::Dynamic;
        return Box(name, pos, size, &t);
    }
    static eng::SceneObject* KinematicBox(const std::string& name, eng::Vector2 pos, eng::Vector2 size, bool trigger) {
        static const auto t = eng::RigidbodyType2D::Kinematic;
        return Box(name, pos, size, &t, trigger);
    }
    static eng::Vector2 Pos(eng::SceneObject* o) {
        eng::Vector3 p = o->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Physics steps, one frame at a time (6 frames hold 5 fixed steps).
    void Steps(int fixedSteps) {
        // The target is relative to the steps already run. From count 10, Steps(5) waits for 15; a
        // frame is shorter than a fixed step, so some frames add none and the loop goes on.
        int64_t target = Sys().StepCount() + fixedSteps;
        while (Sys().StepCount() < target) Step();
    }
};

} // namespace phystest
