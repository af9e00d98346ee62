#pragma once
// Shared pieces of the screen tests: an interface root with a scene layer and a
// window layer, screens that write their hooks into a journal, a motion that
// finishes when the test says so, and a recording trigger.

#include "game/level/scripting/TriggerObject.h"
#include "game/tween/BaseMotion.h"
#include "game/ui/GUIControl.h"
#include "game/ui/VeskScene.h"
#include "game/ui/VeskWindow.h"

#include "tests/support/EngineFixture.h"

#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace screentest {

// Lines written by the recording screens, triggers and the fixture's event handlers.
std::vector<std::string>& Journal();
std::string Joined(const std::vector<std::string>& lines);

// A motion that plays until Finish() is called.
class ManualMotion : public BaseMotion {
public:
    int plays = 0;
    int stops = 0;
    bool playing = false;
    bool lastForward = false;
    void OnPlayEffect(bool forward) override {
        ++plays;
        playing = true;
        lastForward = forward;
    }
    void OnStopEffect() override {
        ++stops;
        playing = false;
    }
    void Finish() {
        playing = false;
        EffectFinish();
    }
};

// Writes "<name>:<hook>" for every hook; "<name>:showing(<n> args)" carries the argument count.
template <class Base>
class Recording : public Base {
public:
    std::vector<eng::Value> lastArgs;
    std::string Tag() const { return this->GetObject()->GetName(); }
    void OnShowIng(const VeskScreen::Args& arg) override {
        Journal().push_back(Tag() + ":showing(" + std::to_string(arg.size()) + " args)");
        lastArgs = arg;
        Base::OnShowIng(arg);
    }
    void OnShowed() override {
        Journal().push_back(Tag() + ":showed");
        Base::OnShowed();
    }
    void OnClosing() override {
        Journal().push_back(Tag() + ":closing");
        Base::OnClosing();
    }
    void OnClosed() override {
        Journal().push_back(Tag() + ":closed");
        Base::OnClosed();
    }
};

class RecordingScene : public Recording<VeskScene> {
public:
    int backs = 0;
    void OnBackScreenHandle() override { ++backs; }
};
class RecordingWindow : public Recording<VeskWindow> {};

class RecordingTrigger : public TriggerObject {
public:
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        Journal().push_back(GetObject()->GetName() + ":on");
    }
};

// A world with an interface root "UIRoot" (1080 x 1920) holding "SceneLayer" and
// "WindowLayer"; GUIControl is reset before and after every test.
class ScreenTest : public gktest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Init with the given tables, the two layers and the folders "Scenes" and "Windows".
    void InitManager(std::vector<GUIControl::ScreenCfg> scenes, std::vector<GUIControl::ScreenCfg> windows);
    // A screen object placed under its layer, started and then deactivated (closed).
    template <class T>
    T* Place(const std::string& objectName, ScreenName name, eng::SceneObject* layer) {
        eng::SceneObject* o = eng::RectTransform::CreateObject(objectName, layer);
        T* screen = o->AddComponent<T>();
        screen->screenName = name;
        Step();
        o->SetActive(false);
        return screen;
    }
    RecordingWindow* PlaceWindow(const std::string& objectName, ScreenName name, bool modal = true) {
        RecordingWindow* w = Place<RecordingWindow>(objectName, name, windowLayer);
        w->modal = modal;
        return w;
    }
    RecordingScene* PlaceScene(const std::string& objectName, ScreenName name) {
        return Place<RecordingScene>(objectName, name, sceneLayer);
    }
    // A motion on its own child of `screen`'s object.
    ManualMotion* AddMotion(VeskScreen* screen, bool show);
    // Writes resources/<folder>/<name>.template.json: a stretched rectangle with
    // one component of `type` (empty: none) whose screenName is `name`.
    void WriteScreenTemplate(const std::string& folder, const std::string& objectName, const std::string& type,
                             ScreenName name);
    // Follows the manager's four events into the journal.
    void JournalManagerEvents();

    eng::SceneObject* root = nullptr;
    eng::SceneObject* sceneLayer = nullptr;
    eng::SceneObject* windowLayer = nullptr;
};

} // namespace screentest
