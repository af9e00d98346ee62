#pragma once
// BaseVeskFingerInput: a finger source of the finger pipeline. It owns
// MaxFingers fingers (finger i has index i) with one motion detector each, maps
// raw input to their phases and positions every frame, and passes their down,
// up, tap and move notices on to VeskInputManager's events:
//   up  -> OnFingerUp(index, position, held), then OnFingerTap(index, position, 1)
//          when it was held at most 0.25 s (game time)
//   detector move begin / move / move end -> OnFingerMove* (finger 0 only)

#include "game/input/FingerPhase.h"

#include "engine/core/Math.h"

#include <memory>
#include <vector>

class VeskFinger;
class VeskFingerMotion;

class BaseVeskFingerInput {
public:
    BaseVeskFingerInput();
    virtual ~BaseVeskFingerInput();
    BaseVeskFingerInput(const BaseVeskFingerInput&) = delete;
    BaseVeskFingerInput& operator=(const BaseVeskFingerInput&) = delete;

    // Creates the fingers and their detectors, then OnInit.
    void Init();
    // One frame: OnPrevUpdate, every finger's phase, every finger's PostUpdate.
    void Update();

    virtual void OnInit() {}
    virtual void OnPrevUpdate() {}
    virtual int MaxFingers() const = 0;
    virtual eng::Vector2 GetFingerPosition(const VeskFinger& finger) = 0;
    virtual FingerPhase GetFingerPhase(const VeskFinger& finger) = 0;

    // The finger at index, or nullptr outside 0 .. MaxFingers - 1.
    VeskFinger* GetFinger(int index) const;
    VeskFingerMotion* GetMotion(int index) const;
    int FingerCount() const { return (int)fingers.size(); }

private:
    void OnDown(VeskFinger* finger);
    void OnUp(VeskFinger* finger);
    void OnMoveBegin(VeskFingerMotion* motion);
    void OnMove(VeskFingerMotion* motion);
    void OnMoveEnd(VeskFingerMotion* motion);
    void OnSwipe(VeskFingerMotion* motion);

    std::vector<std::unique_ptr<VeskFinger>> fingers;
    std::vector<std::unique_ptr<VeskFingerMotion>> motions;
};
