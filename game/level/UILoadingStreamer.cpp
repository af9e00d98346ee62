/*
 * Polls a set of world streamers each frame and drives a progress bar from their average. Awake
 * links the streamers to this screen, Show resets and activates it, and Update moves the bar until
 * completion starts the Close coroutine. fillAmount is both the bar's value and the completion
 * test, so setting it from outside lasts only until the next Update that has streamers.
 */
#include "game/level/UILoadingStreamer.h"

#include "engine/assets/WorldStreamer.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

void UILoadingStreamer::SetFillAmount(float value) {
    fillAmount = value;
    if (eng::Image* img = progressImg.Get()) img->fillAmount = value;
}

void UILoadingStreamer::Awake() {
    for (auto& s : streamers)
        if (eng::WorldStreamer* w = s.Get()) {
            w->loadingScreen = this;
            w->showLoadingScreen = true;
        }
    SetFillAmount(0);
}

void UILoadingStreamer::Show() {
    SetFillAmount(0);
    warnedNone = false;
    GetObject()->SetActive(true);
    OnShowHandle();
}

void UILoadingStreamer::Update() {
    if (streamers.empty()) {
        if (!warnedNone) eng::Log::Warning("No streamer Attached", this);
        warnedNone = true;
        return;
    }
    oldFillAmount = fillAmount;
    float sum = 0;
    bool allSetUp = true;
    for (auto& s : streamers) {
        eng::WorldStreamer* w = s.Get();
        // Each streamer weighs 1 / size: two at 1.0 and 0.5 give 0.75. An empty entry adds 0 yet
        // still counts in the size, and it keeps allSetUp false, so the screen can't complete
        // while one is in the list.
        sum += w ? w->Progress() / (float)streamers.size() : 0.0f;
        allSetUp = allSetUp && w && w->IsSetUp();
    }
    SetFillAmount(sum);
    // The bar has already moved by now, but progress and completion are not reported until set-up
    // is finished everywhere.
    if (!allSetUp) return;
    if (fillAmount != oldFillAmount) OnProgressUpdateHandle();
    if (fillAmount >= 1) {
        // Close suspends at its first line until the end of the frame, so onDone and OnDoneHandle
        // run before it hides the object.
        StartCoroutine(Close());
        EventDelegate::Execute(onDone);
        OnDoneHandle();
    }
}

eng::Routine UILoadingStreamer::Close() {
    co_await eng::WaitForEndOfFrame{};
    GetObject()->SetActive(false);
    OnCloseHandle();
}

ENG_REGISTER(UILoadingStreamer) {
    eng::Reg<UILoadingStreamer, eng::Behaviour>("UILoadingStreamer")
        .Field("streamers", &UILoadingStreamer::streamers)
        .Field("progressImg", &UILoadingStreamer::progressImg)
        .Field("onDone", &UILoadingStreamer::onDone)
        .Method("Show", &UILoadingStreamer::Show);
}
