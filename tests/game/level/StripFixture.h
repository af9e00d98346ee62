#pragma once
// A streamed strip built in code on a 1080 x 1920 screen: the main camera (half
// height C, following nothing unless a SceneDrag does), the anchor "Hero", the
// layout holder with one panel per differ (a root with StreamerParent, a child
// "Item" on "ItemBox" with SpriteProperty and a box 1 wide whose half-extent
// vector is 11.7 - differ long), the controller and the driver, laid out by the authoring step
// as the bake does. The scene is "LevelWorld", so the level is "World".

#include "tests/support/EngineFixture.h"

#include "game/core/AppView.h"
#include "game/data/UserData.h"
#include "game/level/BlackboardData.h"
#include "game/level/DragManagerInfi.h"
#include "game/level/MainManagerInfi.h"
#include "game/level/SpriteProperty.h"
#include "game/level/StreamerParent.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/level/BaseEventReceiver.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/device/Device.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"

#include <cmath>
#include <string>
#include <vector>

namespace striptest {

// A receiver that writes down what reached it.
class Recorder : public BaseEventReceiver {
public:
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    void OnFirstEnter() override { Note("first-enter"); }
    void OnFirstBottom(eng::Transform*) override { Note("first-bottom"); }
    void OnBottom(eng::Transform*) override { Note("bottom"); }

private:
    void Note(const std::string& what) {
        if (out) out->push_back(tag + what);
    }
};

// A trigger that counts the runs of its two handles.
class CountingTrigger : public TriggerObject {
public:
    int ons = 0, offs = 0;
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        ++ons;
    }
    void TurnOffHandle() override {
        TriggerObject::TurnOffHandle();
        ++offs;
    }
};

class StripTest : public gktest::EngineTest {
protected:
    // The jump state the level "arrives" with (the level control module's, installed).
    static inline JumpState jump = JumpState::newGame;

    void SetUp() override {
        UserData::ResetForNewRun();
        jump = JumpState::newGame;
        saved = AppView::Installed();
        AppView::Calls calls = saved;
        calls.curJumpState = [] { return jump; };
        AppView::Install(calls);
        EngineTest::SetUp();
        eng::Layers::SetName(8, "ItemBox");
        eng::Screen::SetSize(1080, 1920);
        BlackboardData::ResetForTests();
        DragManagerInfi::isLockCurItem = false;
        LoadScene("{\"objects\": []}", "LevelWorld");
    }
    void TearDown() override {
        world.reset();
        BlackboardData::ResetForTests();
        DragManagerInfi::isLockCurItem = false;
        AppView::Install(saved);
        UserData::ResetForNewRun();
        EngineTest::TearDown();
    }

    eng::Camera* MakeCamera(float halfHeight) {
        eng::SceneObject* c = eng::SceneObject::Create("Main Camera");
        c->SetTag("MainCamera");
        c->GetTransform()->SetPosition({0, 0, -10});
        camera = c->AddComponent<eng::Camera>();
        camera->orthographicSize = halfHeight;
        return camera;
    }

    eng::SceneObject* Panel(eng::SceneObject* content, int i, float differ, eng::Vector2 box = {0, -1}) {
        eng::SceneObject* root = eng::SceneObject::Create("Panel-" + std::to_string(i), content);
        root->AddComponent<StreamerParent>();
        eng::SceneObject* item = eng::SceneObject::Create("Item", root);
        item->SetLayer(8);
        item->AddComponent<SpriteProperty>();
        auto* b = item->AddComponent<eng::BoxCollider2D>();
        b->isTrigger = true;
        // 1 wide, so that its half-extent vector is 11.7 - differ long
        const float half = 11.7f - differ;
        b->size = box.y < 0 ? eng::Vector2(1, 2 * std::sqrt(half * half - 0.25f)) : box;
        return root;
    }

    // The strip, laid out for the reference camera (no Start has run yet).
    void MakeStrip(const std::vector<float>& differs, float cameraHalfHeight = 11.7f) {
        MakeCamera(cameraHalfHeight);
        hero = eng::SceneObject::Create("Hero");
        hero->SetTag("Hero");
        eng::SceneObject* content = eng::SceneObject::Create("WrapContent");
        content->SetTag("WrapContent");
        holder = content->AddComponent<WrapContentPropertyInfi>();
        for (size_t i = 0; i < differs.size(); ++i) panels.push_back(Panel(content, (int)i, differs[i]));
        eng::SceneObject* dm = eng::SceneObject::Create("DragManager");
        dm->SetTag("DragManager");
        controller = dm->AddComponent<DragManagerInfi>();
        controller->hero = hero->GetTransform();
        controller->wrapView = hero->GetTransform();
        controller->wrapSceneProperty = holder;
        driver = dm->AddComponent<MainManagerInfi>();
        driver->dragManager = controller;
        holder->SetContent(content->GetTransform());
        holder->AddItemList();
        controller->Init();
    }

    template <class T>
    T* On(int panel) {
        return panels[(size_t)panel]->AddComponent<T>();
    }
    float HeroY() const { return hero->GetTransform()->Position().y; }
    // The anchor, with the camera following it as the strip drag would.
    void SetHeroY(float y) {
        hero->GetTransform()->SetPosition({0, y, 0});
        if (camera) camera->GetObject()->GetTransform()->SetPosition({0, y, -10});
    }

    AppView::Calls saved;
    eng::Camera* camera = nullptr;
    eng::SceneObject* hero = nullptr;
    WrapContentPropertyInfi* holder = nullptr;
    DragManagerInfi* controller = nullptr;
    MainManagerInfi* driver = nullptr;
    std::vector<eng::SceneObject*> panels;
};

} // namespace striptest
