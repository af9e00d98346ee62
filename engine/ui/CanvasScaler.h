#pragma once
// Sets the scale factor of the root canvas on its object, so a layout made for
// one resolution fits other screens. The canvas asks it each time it updates.
//
//  - ConstantPixelSize: scaleFactor as given (1: a canvas unit is a pixel).
//  - ScaleWithScreenSize: against referenceResolution. MatchWidthOrHeight blends
//    the width and height ratios in log space by matchWidthOrHeight (0: width
//    decides, 1: height decides); Expand takes the smaller ratio (the whole
//    reference area stays visible), Shrink the larger.
//  - ConstantPhysicalSize: canvas units are physicalUnit at the screen's DPI
//    (fallbackScreenDPI when the screen reports none).
// The size compared is the canvas's pixel area: the screen, or the camera's
// pixel rect in camera mode.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;  // handed to the canvas
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96;

    // The scale factor for a canvas area of pixelSize; never 0 or negative
    // (bad settings fall back to 1 with a warning).
    float ComputeScaleFactor(Vector2 pixelSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable bool warned = false;
};

} // namespace eng
