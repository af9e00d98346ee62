/*
 * Keeps two running sums, real time and frames, and turns them into a reading once the interval
 * has filled. OnAwake builds the label that Update later writes to.
 */
#include "game/tools/FPS.h"

#include "game/core/RealTime.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/RectTransform.h"

#include <cstdio>

void FPS::OnAwake() {
    BaseObject::OnAwake();
    eng::SceneObject* self = GetObject();
    // A canvas already on the object keeps its own sorting order.
    if (!self->GetComponent<eng::Canvas>()) {
        eng::Canvas* canvas = self->AddComponent<eng::Canvas>();
        canvas->sortingOrder = 30000;  // over every screen
    }
    eng::SceneObject* textObject = eng::RectTransform::CreateObject("Text", self);
    auto* rect = static_cast<eng::RectTransform*>(textObject->GetTransform());
    // Anchors and pivot share the top left corner, so the position is an inset: 10 right, 10 down.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({400, 60});
    rect->SetAnchoredPosition({10, -10});
    eng::CanvasText* t = textObject->AddComponent<eng::CanvasText>();
    t->fontSize = 40;
    t->color = eng::Color(1, 1, 1, 1);
    t->raycastTarget = false;
    label = t;
}

void FPS::Update() {
    accum += RealTime::deltaTime();
    ++frames;
    if (accum < updateInterval || frames == 0) return;
    // 30 frames in 0.5 s read 60.0; a zero sum gives 0 instead of a division by zero.
    fps = accum > 0 ? (float)frames / accum : 0.0f;
    char buf[32];
    std::snprintf(buf, sizeof buf, "FPS %.1f", fps);
    text = buf;
    if (eng::CanvasText* t = label.Get()) t->SetText(text);
    accum = 0;
    frames = 0;
}

ENG_REGISTER(FPS) { eng::Reg<FPS, BaseObject>("FPS").Field("updateInterval", &FPS::updateInterval); }
