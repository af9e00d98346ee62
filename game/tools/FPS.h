#pragma once
// FPS: the frame-rate display. Every updateInterval seconds of real time it
// takes 1 / the mean frame time over that interval and shows it, in the top
// left corner of the screen at font size 40, on an overlay canvas of its own.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

#include <string>

namespace eng {
class CanvasText;
}

class FPS : public BaseObject {
public:
    float updateInterval = 0.5f;  // seconds of real time between readings

    // The last reading (0 before the first) and its text.
    float Fps() const { return fps; }
    const std::string& Text() const { return text; }

    void OnAwake() override;
    void Update() override;

private:
    float accum = 0;
    int frames = 0;
    float fps = 0;
    std::string text;
    eng::Ref<eng::CanvasText> label;
};
