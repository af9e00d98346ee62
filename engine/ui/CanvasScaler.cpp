/*
 * Computes how many screen pixels one canvas unit takes, from a fixed factor, a reference
 * resolution or a physical unit. Canvas::UpdateRoot asks for the factor on each update while the
 * scaler is enabled; enabling or disabling the scaler triggers such an update at once. Settings
 * that give no usable factor result in 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace eng {

float CanvasScaler::ComputeScaleFactor(Vector2 pixelSize) const {
    float s = 1;
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: s = scaleFactor; break;
    case ScaleMode::ScaleWithScreenSize: {
        if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) {
            // The warned flag keeps a bad setting from logging again on each update.
            if (!warned) Log::Warning("CanvasScaler: referenceResolution must be positive; using scale 1", this);
            warned = true;
            return 1;
        }
        float w = pixelSize.x / referenceResolution.x;
        float h = pixelSize.y / referenceResolution.y;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float m = Mathf::Clamp01(matchWidthOrHeight);
            // Blends the logarithms so that doubling and halving balance: ratios 2 and 0.5 at
            // match 0.5 give 1, where a plain average would give 1.25.
            s = std::exp2(Mathf::LerpUnclamped(std::log2(w), std::log2(h), m));
            break;
        }
        // With 1600x600 pixels and a reference of 800x600 the ratios are 2 and 1. Expand takes 1,
        // giving a 1600x600 canvas that is never smaller than the reference; Shrink takes 2,
        // giving 800x300, never larger.
        case ScreenMatchMode::Expand: s = std::min(w, h); break;
        case ScreenMatchMode::Shrink: s = std::max(w, h); break;
        }
        break;
    }
    case ScaleMode::ConstantPhysicalSize: {
        // A screen that reports no positive density uses the fallback.
        float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : fallbackScreenDPI;
        float perInch = 1;
        switch (physicalUnit) {
        case Unit::Centimeters: perInch = 2.54f; break;
        case Unit::Millimeters: perInch = 25.4f; break;
        case Unit::Inches: perInch = 1; break;
        case Unit::Points: perInch = 72; break;
        case Unit::Picas: perInch = 6; break;
        }
        // Pixels per inch over units per inch gives pixels per unit: 96 dpi with points is 96 /
        // 72, about 1.33.
        s = dpi / perInch;
        break;
    }
    }
    // Catches zero, negative, NaN and infinite results from every mode, such as a scaleFactor of
    // 0.
    if (!(s > 0) || !std::isfinite(s)) {
        if (!warned) Log::Warning("CanvasScaler: the settings give no usable scale; using 1", this);
        warned = true;
        return 1;
    }
    return s;
}

void CanvasScaler::OnEnable() {
    if (Canvas* c = GetComponent<Canvas>()) c->UpdateRoot();
}

void CanvasScaler::OnDisable() {
    if (Canvas* c = GetComponent<Canvas>()) {
        // Without an enabled scaler, UpdateRoot keeps whatever factor is stored, so the scaler's
        // last value has to be cleared before the canvas is placed again.
        c->SetScaleFactor(1);
        c->UpdateRoot();
    }
}

} // namespace eng

// The three enums are registered ahead of the class whose fields use them.
ENG_REGISTER(CanvasScaler) {
    using eng::CanvasScaler;
    eng::RegisterEnum<CanvasScaler::ScaleMode>(
        "CanvasScaler.ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
    eng::RegisterEnum<CanvasScaler::ScreenMatchMode>("CanvasScaler.ScreenMatchMode",
                                                     {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    eng::RegisterEnum<CanvasScaler::Unit>(
        "CanvasScaler.Unit", {{"Centimeters", 0}, {"Millimeters", 1}, {"Inches", 2}, {"Points", 3}, {"Picas", 4}});
    eng::Reg<CanvasScaler, eng::Behaviour>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Field("physicalUnit", &CanvasScaler::physicalUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
}
