#pragma once
// DragAreaClamp: moves `target` with the finger (its local position = where it
// was at the begin + the finger's world travel), clamped into [minX, maxX] x
// [minY, maxY] every frame. With canMoveVelocity a flick (at least 1 unit of
// vertical travel within 0.3 s) coasts on: speed the vertical travel, direction
// the whole travel. dragBeginOnEndOff goes on at the begin and off once the
// target, let go, has slowed to 1 or less. A missing target is logged once.

#include "game/input/VeskDragInput.h"

class TriggerObject;

class DragAreaClamp : public VeskDragInput {
public:
    eng::Ref<eng::Transform> target;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool canMoveVelocity = false;
    float minTweenSpeed = 0.002f;
    float maxVelocity = 20;
    eng::Ref<TriggerObject> dragBeginOnEndOff;
    eng::Ref<TriggerObject> OnDragingTrigger;

    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;
    void OnDragEndHandle(eng::Vector2 fingerPos) override;
    void Update() override;

private:
    eng::Transform* Target();
    eng::Vector3 targetBegin{0}, dragBeginPos{0}, curMoveDis{0}, lastMoveDis{0};
    eng::Vector2 beginPoint{0};
    bool dragEnded = true;
    bool timerRunning = false;
    float timer = 0;
    bool warned = false;
};
