#pragma once
// DragUIInter: vertical finger travel as a value 0..1 (up by maxFingerMove
// world units adds 1), pushed to objControllers on every move and every time
// it is enabled. A maxFingerMove of 0 cannot map travel: logged once, the value stays.

#include "game/input/VeskDragInput.h"

#include <vector>

class BaseObjControl;

class DragUIInter : public VeskDragInput {
public:
    float maxFingerMove = 1;
    std::vector<eng::Ref<BaseObjControl>> objControllers;
    float interValue = 0;

    float InterValue() const { return interValue; }
    // Stored without pushing.
    void InterValue(float v) { interValue = v; }

    virtual void OnBeforeUpdateController() {}
    virtual void OnUpdateInetrValue(float /*value*/) {}

    void OnEnable() override;
    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;

private:
    void Push();
    float beginValue = 0;
    eng::Vector2 beginPoint{0};
    bool warnedZero = false;
};
