#pragma once
// Shared pieces of the canvas tests: a fixture with a small screen, an overlay
// canvas with an event system, builders for rect elements, and a behaviour that
// records the pointer events it gets.

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace uitest {

// Records every pointer event as "name:Kind" (with the delta for drags).
class Recorder : public eng::Behaviour,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IInitializePotentialDragHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler,
                 public eng::IDropHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<eng::PointerEventData> data;  // copies, in the order received
    bool clearThreshold = false;

    void Note(const std::string& kind, const eng::PointerEventData& e) {
        data.push_back(e);
        if (log) log->push_back(GetObject()->GetName() + ":" + kind);
    }
    void OnPointerEnter(eng::PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(eng::PointerEventData& e) override { Note("Exit", e); }
    void OnPointerDown(eng::PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(eng::PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(eng::PointerEventData& e) override { Note("Click", e); }
    void OnInitializePotentialDrag(eng::PointerEventData& e) override {
        if (clearThreshold) e.useDragThreshold = false;
        Note("InitDrag", e);
    }
    void OnBeginDrag(eng::PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(eng::PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(eng::PointerEventData& e) override { Note("EndDrag", e); }
    void OnDrop(eng::PointerEventData& e) override { Note("Drop", e); }
};

// Only pointer down and click, to test bubbling by kind.
class ClickOnly : public eng::Behaviour, public eng::IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(eng::PointerEventData&) override {
        if (log) log->push_back(GetObject()->GetName() + ":Click");
    }
};

// Down, up and click, but no drags.
class PressOnly : public eng::Behaviour,
                  public eng::IPointerDownHandler,
                  public eng::IPointerUpHandler,
                  public eng::IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void Note(const char* kind) {
        if (log) log->push_back(GetObject()->GetName() + ":" + kind);
    }
    void OnPointerDown(eng::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(eng::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(eng::PointerEventData&) override { Note("Click"); }
};

class UiTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Screen::SetSize(200, 100);
        eng::SceneObject* es = eng::SceneObject::Create("EventSystem");
        eventSystem = es->AddComponent<eng::EventSystem>();
        canvasObject = eng::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<eng::Canvas>();
        canvasObject->AddComponent<eng::GraphicRaycaster>();
    }
    void TearDown() override {
        eng::Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }

    eng::RectTransform* CanvasRect() const { return canvas->GetRectTransform(); }

    // A rect element at pixel rectangle r (canvas bottom-left origin) under parent (default: the canvas).
    eng::SceneObject* Element(const std::string& name, eng::Rect r, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = eng::RectTransform::CreateObject(name, parent ? parent : canvasObject);
        auto* rt = static_cast<eng::RectTransform*>(o->GetTransform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        eng::Vector2 parentMin(0);
        if (auto* prt = rt->ParentRect(); prt && parent && parent != canvasObject) {
            // r is in canvas pixels: make it relative to the parent's bottom-left
            parentMin = eng::Vector2(prt->GetWorldCorners()[0]) - eng::Vector2(CanvasRect()->GetWorldCorners()[0]);
        }
        rt->SetAnchoredPosition(r.min() - parentMin);
        return o;
    }
    // An element with an image (a raycast target) and a recorder.
    Recorder* Target(const std::string& name, eng::Rect r, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = Element(name, r, parent);
        o->AddComponent<eng::Image>();
        Recorder* rec = o->AddComponent<Recorder>();
        rec->log = &calls;
        return rec;
    }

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

    eng::EventSystem* eventSystem = nullptr;
    eng::SceneObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
    std::vector<std::string> calls;
};

} // namespace uitest
