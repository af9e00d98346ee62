#pragma once
// DragAreaMove: pulls `target` along its local Y toward start + maxMoveDis while
// the finger goes lower than it has been in this drag (by maxMoveDis x frame
// time x dragSpeed each such move). Reaching the end (within 0.1, or past it)
// switches arriveEndTrigger on and ends the area: control off, disabled. When
// the finger rises or lets go, the target returns toward its start at one unit
// a second and stops on it. A missing target is logged once.

#include "game/input/VeskDragInput.h"

class TriggerObject;

class DragAreaMove : public VeskDragInput {
public:
    eng::Ref<eng::SceneObject> target;
    float maxMoveDis = 0;
    float dragSpeed = 1;
    eng::Ref<TriggerObject> arriveEndTrigger;
    bool autoBackStart = false;

    float StartY() const { return startY; }
    float EndY() const { return endY; }
    bool ArrivedAtStart() const { return arrivedStart; }

    void OnStart() override;
    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;
    void OnDragEndHandle(eng::Vector2 fingerPos) override;
    void Update() override;

private:
    eng::Transform* Target();
    float startY = 0, endY = 0;
    eng::Vector2 previous{0}, currentPos{0};
    bool firstMove = false, arrivedStart = false, warned = false;
};
