#pragma once
// The level engine as the word effects' tests see it (they link none): a panel
// root with an index, a pass and a strip drag with counters, and the calls
// installed over them for the test's life.

#include "game/audio/StripViews.h"
#include "game/text_effects/LevelHooks.h"

#include "engine/scene/Behaviour.h"

namespace gktest {

class FakePanelRoot : public eng::Behaviour, public StripPanelView {
public:
    int id = 0;
    int PanelId() const override { return id; }
};

class FakePass : public eng::Behaviour {
public:
    int onceFinishes = 0;
};

class FakeDrag : public eng::Behaviour {
public:
    bool isDown = false;
    float moveDisY = 0;
};

struct FakeLevel {
    static inline int passCount = 0;
    static inline int passes = 0;

    FakeLevel() {
        passCount = passes = 0;
        LevelHooks::Calls c;
        c.passCount = [] { return passCount; };
        c.passItem = [](int id) {
            if (id != passCount) return;
            ++passCount;
            ++passes;
        };
        c.onceFinish = [](eng::Behaviour* b) {
            auto* p = dynamic_cast<FakePass*>(b);
            if (p) ++p->onceFinishes;
            return p != nullptr;
        };
        c.dragState = [](const eng::Behaviour* b, bool& down, float& dy) {
            const auto* d = dynamic_cast<const FakeDrag*>(b);
            if (d) {
                down = d->isDown;
                dy = d->moveDisY;
            }
            return d != nullptr;
        };
        LevelHooks::Install(c);
    }
    ~FakeLevel() { LevelHooks::Install({}); }
};

} // namespace gktest
