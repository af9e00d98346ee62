#pragma once
// InterAnimReciver: turns the scroll over its panel into a progress 0..1 for
// one scroll-progress animation (`animControl`). The panel is the one whose
// root (StreamerParent) is this receiver's parent object; its geometry is
// taken once, at the start or at the first Init(index) of the controller:
//   animStartPos = top - 2 * halfHeight * StartFromItemHight
//   animEndPos   = top - L * EndAtItemHight, L = the panel's height when it is
//                  taller than a screen and not isCamHight, else the camera's
// Every frame, with y = the scroll anchor's ("Hero") world y times the sign of
// the strip drag's dragSensitive: above animStartPos nothing changes (the
// animation keeps its last progress); else the progress is
// (y - start) / (end - start), clamped, handed on and kept in animatimeValue.
// Only what the word curves need is here (no classic-controller notices).

#include "game/level/BaseEventReceiver.h"

class InterAnimControl;

class InterAnimReciver : public BaseEventReceiver {
public:
    eng::Ref<InterAnimControl> animControl;
    bool isCamHight = false;
    float StartFromItemHight = 0;
    float EndAtItemHight = 1;
    float animatimeValue = 0;
    int currentIndex = 0;
    float animStartPos = 0, animEndPos = 0;
    int count = 0;

    void Init() override;
    void Init(int index) override;
    void OnUpdate() override;
    float GetInterTotalLength() const { return animEndPos - animStartPos; }
    float GetAnimStartPos() const { return animStartPos; }

private:
    void Measure(int index);
    eng::Ref<eng::Transform> hero;
    bool measured = false;
};
