#pragma once
// Shared pieces of the input tests: a 200 x 100 screen seen by the main camera
// at z = -10 with a view of 20 x 10 world units around the origin (one unit is
// 10 pixels; screen (100, 50) is the world origin), an event system with a 2D
// raycaster on the camera, boxes with 2D colliders, and fingers fed frame by
// frame.

#include "tests/support/EngineFixture.h"

#include "game/input/InputMode.h"
#include "game/input/StripDragView.h"
#include "game/input/VeskDragInput.h"
#include "game/input/VeskInputManager.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsPicking.h"
#include "engine/ui/PhysicsRaycaster.h"

#include <string>

namespace inputtest {

// A strip drag stand-in with a settable answer.
class FakeStrip : public eng::Behaviour, public StripDragView {
public:
    bool dragUI = true;
    bool IsDragUI() const override { return dragUI; }
};

class InputTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        ResetInput();
        EngineTest::SetUp();
        eng::Screen::SetSize(200, 100);
        eng::SceneObject* c = eng::SceneObject::Create("Main Camera");
        c->SetTag("MainCamera");
        c->GetTransform()->SetPosition({0, 0, -10});
        camera = c->AddComponent<eng::Camera>();
        camera->orthographicSize = 5;
        c->AddComponent<eng::Physics2DRaycaster>();
        eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
        Step();
    }
    void TearDown() override {
        StripDragView::SetCurrent(nullptr, nullptr);
        world.reset();
        eng::Screen::SetSize(1080, 1920);
        ResetInput();
        EngineTest::TearDown();
    }
    static void ResetInput() {
        GlobalInputMode::Reset();
        VeskInputManager::ResetForTests();
        StripDragView::SetCurrent(nullptr, nullptr);
    }
    // An object at world point `at` with a 2D box collider of `size`.
    eng::SceneObject* Box(const std::string& name, eng::Vector3 at, eng::Vector2 size = {2, 2}) {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->GetTransform()->SetPosition(at);
        o->AddComponent<eng::BoxCollider2D>()->size = size;
        return o;
    }
    template <class T>
    T* BoxWith(const std::string& name, eng::Vector3 at, eng::Vector2 size = {2, 2}) {
        return Box(name, at, size)->AddComponent<T>();
    }
    static eng::Vector2 Screen(eng::Vector2 world) { return {100 + world.x * 10, 50 + world.y * 10}; }

    void Down(eng::Vector2 p, int finger = 0) {
        eng::Input::FeedFingerDown(finger, p);
        Step();
    }
    void Move(eng::Vector2 p, int finger = 0) {
        eng::Input::FeedFingerMove(finger, p);
        Step();
    }
    void Up(eng::Vector2 p, int finger = 0) {
        eng::Input::FeedFingerUp(finger, p);
        Step();
    }
    void Tap(eng::Vector2 p) {
        Down(p);
        Up(p);
    }
    // Down at from, `steps` moves to to, up there.
    void Drag(eng::Vector2 from, eng::Vector2 to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * ((float)i / (float)steps));
        Up(to);
    }

    eng::Camera* camera = nullptr;
};

} // namespace inputtest
