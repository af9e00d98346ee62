#pragma once
// Small helpers for the render tests: log capture, quads, picture dumps.

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rtest {

using LogCapture = gktest::LogCapture;

// Axis-aligned quad in pixel space: (x0, y0) top-left, uv (0, 1) there.
inline eng::MeshData Quad(float x0, float y0, float x1, float y1, eng::Color32 c = {255, 255, 255, 255}) {
    eng::MeshData m;
    m.vertices = {{{x0, y1}, {0, 0}, c}, {{x0, y0}, {0, 1}, c}, {{x1, y0}, {1, 1}, c}, {{x1, y1}, {1, 0}, c}};
    m.indices = {0, 1, 2, 2, 3, 0};
    return m;
}

inline std::string Dump(const eng::Bitmap& b) {
    std::ostringstream o;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const eng::Color32 c = b.Pixel(x, y);
            o << '(' << (int)c.r << ',' << (int)c.g << ',' << (int)c.b << ',' << (int)c.a << ')';
        }
        o << '\n';
    }
    return o.str();
}

// Which pixels differ from `background`, as a grid of '#' and '.'.
inline std::string Coverage(const eng::Bitmap& b, eng::Color32 background = {0, 0, 0, 0}) {
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) s += b.Pixel(x, y) == background ? '.' : '#';
        s += '\n';
    }
    return s;
}

} // namespace rtest

namespace eng {
inline std::ostream& operator<<(std::ostream& o, const Color32& c) {
    return o << '(' << (int)c.r << ',' << (int)c.g << ',' << (int)c.b << ',' << (int)c.a << ')';
}
} // namespace eng
