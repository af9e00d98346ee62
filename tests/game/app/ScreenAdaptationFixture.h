#pragma once
// A main scene reduced to what the screen adaptation reads: the application
// manager (disabled, so it does not lead on to the menu) with its root canvas
// and the camera adaption. The screen starts at `startScreen` pixels; tests
// change it with SetScreen. The device's screen is put back afterwards.

#include "game/app/VeskManager.h"
#include "game/effects/CameraAdaption.h"
#include "tests/support/EngineFixture.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace gktest {

class ScreenAdaptationTest : public EngineTest {
protected:
    void SetUp() override {
        savedWidth = eng::Screen::Width();
        savedHeight = eng::Screen::Height();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Screen::SetSize(savedWidth, savedHeight);
    }
    // The manager on "MainScene" with design size 1080 x 1920, after the screen was set.
    void MakeMainScene(int width, int height) {
        eng::Screen::SetSize(width, height);
        eng::SceneObject* root = eng::SceneObject::Create("VeskManager");
        root->SetActive(false);
        eng::SceneObject* cam = eng::SceneObject::Create("Main Camera", root);
        cam->AddComponent<eng::Camera>();
        adaption = cam->AddComponent<CameraAdaption>();
        canvasObject = eng::RectTransform::CreateObject("UIRoot", root);
        canvas = canvasObject->AddComponent<eng::Canvas>();
        auto* scaler = canvasObject->AddComponent<eng::CanvasScaler>();
        manager = root->AddComponent<VeskManager>();
        manager->devWidth = 1080;
        manager->devHeight = 1920;
        manager->cameraAdaption = adaption;
        manager->canvasScaler = scaler;
        manager->SetEnabled(false);
        root->SetActive(true);
    }
    static void SetScreen(int width, int height) { eng::Screen::SetSize(width, height); }
    eng::Vector2 CanvasSize() const { return canvas->GetRectTransform()->Size(); }

    VeskManager* manager = nullptr;
    CameraAdaption* adaption = nullptr;
    eng::SceneObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
    int savedWidth = 0, savedHeight = 0;
};

} // namespace gktest
