#pragma once
// LogicModule: the framework module for the game's general logic. Its
// initialisation loads the saved state, the texts and the protection system;
// each frame it answers the back key; it plays the menus' switch and hole
// effects, the fade-in after a level load and the viewfinder's screen capture.
//
// Captures: "<data folder>/gloamKite/gloamKite_<N>.png", N the saved capture
// count ("CurrentCapCount", 0 when never written), PNG of the full screen as
// 24-bit RGB. The count advances only when the file was written. A capture
// asked for while one is still pending is ignored. Main thread only.

#include "game/core/EventDelegate.h"
#include "game/core/VeskModule.h"

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <string>

class DarkSwithEffect;
class HoleEffect;

class LogicModule : public VeskModule {
public:
    using Callback = EventDelegate::Callback;

    eng::Ref<DarkSwithEffect> darkEffect;  // the scene-switch effect (a fade of the camera cover)
    eng::Ref<HoleEffect> holeEffect;       // the hole transition

    // Set by the module's initialisation, not by its creation.
    static LogicModule* Instance() { return instance.Get(); }

    void ShowSceneSwitchEffect(float duration, bool lightToDark, Callback finishHandle) {
        ShowSceneSwitchEffect(duration, lightToDark, false, std::move(finishHandle));
    }
    // While another effect runs and strong is false: nothing, finishHandle never runs.
    // Else darkEffect fades over duration seconds (to dark with lightToDark), then finishHandle.
    void ShowSceneSwitchEffect(float duration, bool lightToDark, bool strong, Callback finishHandle);
    void ShowHoleEffect(bool isForward, bool strong, Callback finishHandle);
    // The fade-in after a level load: waits while the last asynchronous level load
    // runs and, if it saw it unfinished, fades from dark to light over duration.
    eng::Routine ShowEffectUntilLoaded(float duration);
    void LevelEntered(float effectDuration);

    // Runs the capture at once, without the capture-start step.
    void Capture();
    // 0.3 s of game time, the end of the frame, then the picture: kept, written, CaptureEnd.
    eng::Routine CaptureOnce();
    // Writes the active picture to CurImagSavePath; its path, or "" when nothing was written.
    std::string SaveImg();
    // A capture is waiting for its picture.
    bool IsCapturing() const;

    static std::string CurImagSavePath();
    // The capture folder, created when missing.
    static std::string CaptureSaveFolder();
    static int CurCaptureCout();
    static void AddCaptureCount();
    // Asks the phone's native activity to run callName.
    static void AndroidExit(const std::string& callName);
    // The native class the exit call goes to.
    static constexpr const char* kNativeActivity = "KiteActivity";

    void OnEnable() override;
    void OnDisable() override;
    void OnInitHandle() override;
    void OnDestroy() override;
    void Update() override;

    static void ResetForTests() { instance = nullptr; }

private:
    void OnCaptureStart();
    void OnCapture();
    void OnCaptureEnd();
    void BackKey();
    void AbandonCapture(const std::string& why);

    eng::RoutineHandle captureRoutine;
    bool lastCaptureSaved = false;

    static inline eng::Ref<LogicModule> instance;
};
