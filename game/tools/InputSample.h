#pragma once
// The few lines the "InputSample" scene needs to make its inputs visible
// (docs/samples.md); nothing in the game uses them.
//   InputSampleRows  labels each row of a wrap list "row N" as it comes round
//   InputSampleDial  turns its object to the dial's angle
//   InputSampleDrop  a dropped item lands on the target under it, else goes home

#include "game/input/VeskDragAndDrop.h"
#include "game/input/VeskDragAround.h"

#include "game/core/BaseObject.h"

class VeskWrapContent;

class InputSampleRows : public BaseObject {
public:
    eng::Ref<VeskWrapContent> list;
    void OnAwake() override;

private:
    void Label(eng::SceneObject* item, int wrapIndex, int realIndex);
};

class InputSampleDial : public VeskDragAround {
public:
    float CurrentAngle() const override;
    void OnDragAngleMoveHandle(float angle, int count) override;
};

class InputSampleDrop : public VeskDragAndDrop {
public:
    void DragEnd(eng::SceneObject* from, eng::SceneObject* to) override;
};
