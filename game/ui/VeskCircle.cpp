/*
 * Approximates a circle with straight segments passed one at a time to a line drawer, which ReDraw
 * cleans first and a direct DrawCircle call does not.
 */
#include "game/ui/VeskCircle.h"

#include "game/core/DrawLine.h"
#include "game/core/VeskTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

#include <cmath>

void VeskCircle::OnStart() {
    BaseObject::OnStart();
    if (drawAtStart) ReDraw();
}

void VeskCircle::ReDraw() {
    if (VeskCircleLines* d = drawLine.Get()) d->Clean();
    DrawCircle(false);
}

void VeskCircle::DrawCircle(bool useGizmos) {
    // A zero or negative step would keep the angle from ever reaching the loop's end.
    const float step = theta <= 0 ? 0.01f : theta;
    const eng::Vector3 first(radius, 0, 0);
    eng::Vector3 last = first;
    bool any = false;
    // With theta 0.1 this gives 62 segments, the last ending at about 6.2 radians, and the closing
    // line makes 63.
    for (float a = step; a < 6.2831855f; a += step) {
        const eng::Vector3 p(radius * std::cos(a), radius * std::sin(a), 0);
        DrawLine(last, p, useGizmos);
        last = p;
        any = true;
    }
    // A theta of a full turn or more yields no points, so there is nothing to close.
    if (any) DrawLine(first, last, useGizmos);
}

void VeskCircle::DrawLine(eng::Vector3 fromPos, eng::Vector3 toPos, bool useGizmos) {
    if (useGizmos) return;  // editor lines: nothing on a device
    VeskCircleLines* d = drawLine.Get();
    if (!d) {
        if (!warned) eng::Log::Warning("VeskCircle: " + VeskTool::GetHierarchy(GetObject()) + " has no line drawer", this);
        warned = true;
        return;
    }
    d->DrawLineBy({fromPos, toPos, color});
}

ENG_REGISTER(VeskCircle) {
    eng::Reg<VeskCircle, BaseObject>("VeskCircle")
        .Field("drawLine", &VeskCircle::drawLine)
        .Field("color", &VeskCircle::color)
        .Field("drawAtStart", &VeskCircle::drawAtStart)
        .Field("radius", &VeskCircle::radius)
        .Field("theta", &VeskCircle::theta)
        .Method("ReDraw", &VeskCircle::ReDraw);
}
