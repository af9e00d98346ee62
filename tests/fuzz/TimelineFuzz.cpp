// Input timelines: any bytes through the parser; one that parses is sorted by frame
// and stays within its bounds.

#include "engine/input/InputTimeline.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto t = eng::InputTimeline::Parse(std::string(gkfuzz::Text(data, size)));
    if (!t) return 0;
    int64_t last = 0;
    for (const eng::TimelineEvent& e : t->Events()) {
        FUZZ_CHECK(e.frame >= last);
        FUZZ_CHECK(e.frame <= eng::InputTimeline::kMaxFrame + eng::InputTimeline::kMaxDragFrames + 2);
        last = e.frame;
    }
    FUZZ_CHECK(t->EndFrame() >= last);
    return 0;
}
