#pragma once
// Panels for the word effects' tests, which link no level engine: a panel
// root with an index, a pass with a counter, and the calls installed over them.

#include "game/text_effects/PanelPass.h"

#include "engine/scene/Behaviour.h"

namespace gktest {

class FakePanelRoot : public eng::Behaviour {
public:
    int id = 0;
};

class FakePass : public eng::Behaviour {
public:
    int onceFinishes = 0;
};

struct FakePanels {
    static inline int passCount = 0;
    static inline int passes = 0;

    FakePanels() {
        passCount = passes = 0;
        PanelPass::Calls c;
        c.passCount = [] { return passCount; };
        c.passItem = [](int id) {
            if (id != passCount) return;
            ++passCount;
            ++passes;
        };
        c.panelId = [](const eng::Behaviour* root, int& id) {
            const auto* p = dynamic_cast<const FakePanelRoot*>(root);
            if (p) id = p->id;
            return p != nullptr;
        };
        c.onceFinish = [](eng::Behaviour* b) {
            auto* p = dynamic_cast<FakePass*>(b);
            if (p) ++p->onceFinishes;
            return p != nullptr;
        };
        PanelPass::Install(c);
    }
    ~FakePanels() { PanelPass::Install({}); }
};

} // namespace gktest
