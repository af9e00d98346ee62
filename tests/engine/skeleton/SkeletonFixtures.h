#pragma once
// A two-bone arm small enough to check by hand, and helpers shared by the
// skeleton tests.

#include "engine/skeleton/SkeletonJson.h"
#include "tests/support/SourceDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace skeltest {

// root at the origin; upper on root pointing along +x (length 10); lower at the
// end of upper. Slots back to front: upper, lower. Page 8x4: a, b on the top
// row, c below a. Animations, all 1 s unless said:
//   spin  upper rotate 0 -> 90 linear
//   hold0 upper rotate 0      hold90 upper rotate 90 (one key, length 1 s)
//   swap  lower attachment "c" from 0.5
//   beat  events "hit" at 0 and 0.5 (the second with int 7), nothing else
//   move  lower translate (0,0) -> (0,4), stepped at 0.5 to (0,2)
//   tint  lower colour white -> transparent red
//   order draw order [lower, upper] from 0.5
inline const char* kArm = R"({
  "name": "arm",
  "atlas": { "pages": [ { "image": "arm.png", "width": 8, "height": 4, "regions": {
      "a": { "x": 0, "y": 0, "width": 4, "height": 2 },
      "b": { "x": 4, "y": 0, "width": 4, "height": 2 },
      "c": { "x": 0, "y": 2, "width": 4, "height": 2 } } } ] },
  "bones": [
    { "name": "root" },
    { "name": "upper", "parent": "root", "length": 10 },
    { "name": "lower", "parent": "upper", "x": 10, "length": 10 }
  ],
  "slots": [
    { "name": "upper", "bone": "upper", "attachment": "a" },
    { "name": "lower", "bone": "lower", "attachment": "b", "color": "ffffff80" }
  ],
  "skins": {
    "default": {
      "upper": { "a": { "x": 5, "width": 10, "height": 2 } },
      "lower": { "b": { "x": 5, "width": 10, "height": 2 }, "c": { "x": 5, "width": 10, "height": 2 } }
    },
    "red": { "lower": { "b": { "region": "c", "x": 5, "width": 10, "height": 4, "color": "ff0000ff" } } }
  },
  "events": { "hit": { "int": 1, "float": 0.5, "string": "thud" } },
  "animations": {
    "spin": { "bones": { "upper": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "hold0": { "duration": 1, "bones": { "upper": { "rotate": [ { "angle": 0 } ] } } },
    "hold90": { "duration": 1, "bones": { "upper": { "rotate": [ { "angle": 90 } ] } } },
    "swap": { "duration": 1, "slots": { "lower": { "attachment": [ { "time": 0.5, "name": "c" } ] } } },
    "beat": { "duration": 1, "events": [ { "time": 0, "name": "hit" }, { "time": 0.5, "name": "hit", "int": 7 } ] },
    "move": { "bones": { "lower": { "translate": [
        { "time": 0, "x": 0, "y": 0 },
        { "time": 0.5, "x": 0, "y": 2, "curve": "stepped" },
        { "time": 1, "x": 0, "y": 4 } ] } } },
    "tint": { "slots": { "lower": { "color": [ { "time": 0, "color": "ffffffff" }, { "time": 1, "color": "ff000000" } ] } } },
    "order": { "duration": 1, "drawOrder": [ { "time": 0.5, "order": ["lower", "upper"] } ] }
  }
})";

inline eng::SkeletonDataPtr LoadArm() {
    auto r = eng::SkeletonJson::Parse(kArm, "skel", "arm.json");
    EXPECT_TRUE(r.Ok()) << r.Error();
    return r.Ok() ? r.Value() : nullptr;
}

inline std::string SourceDir() { return gktest::SourceDir().string(); }

} // namespace skeltest
