#pragma once
// VeskCircle: a circle outline of `radius` drawn through a DrawLine in steps of
// `theta` radians (0 or less: 0.01), closed from the first point to the last.
// Drawn before the first frame when drawAtStart; ReDraw clears and draws again.

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"

class DrawLine;
using VeskCircleLines = DrawLine;  // the member DrawLine below hides the class name

class VeskCircle : public BaseObject {
public:
    eng::Ref<VeskCircleLines> drawLine;
    eng::Color color = eng::Color::White();
    bool drawAtStart = true;
    float radius = 1;
    float theta = 0.1f;

    void ReDraw();
    void DrawCircle(bool useGizmos);
    void DrawLine(eng::Vector3 fromPos, eng::Vector3 toPos, bool useGizmos);

    void OnStart() override;

private:
    bool warned = false;
};
