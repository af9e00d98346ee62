#pragma once
// PanelPass: how the word effects pass the panel they stand on. The level
// engine that keeps the panels is a higher floor (docs/layout.md), so the
// effects hold its components as plain behaviours and ask through these calls,
// which game/level installs when the program starts. Until then (a binary
// without the level engine) nothing is passed and no panel is due.
//   panel roots (StreamerParent): PanelId
//   the level's progress (BlackboardData): PassCount, PassItem
//   a panel's pass (FinishMission): OnceFinish
// Main thread only.

namespace eng {
class Behaviour;
}

class PanelPass {
public:
    struct Calls {
        int (*passCount)() = nullptr;                      // panels passed: the index of the one due
        void (*passItem)(int) = nullptr;                   // passes that panel when it is the one due
        bool (*panelId)(const eng::Behaviour*, int&) = nullptr;  // the index of a panel root
        bool (*onceFinish)(eng::Behaviour*) = nullptr;     // a pass's first finish; false when not one
    };
    static void Install(const Calls& calls) { installed = calls; }

    static int PassCount() { return installed.passCount ? installed.passCount() : -1; }
    static void PassItem(int id) {
        if (installed.passItem) installed.passItem(id);
    }
    // False when root is missing or is no panel root.
    static bool PanelId(const eng::Behaviour* root, int& id) { return installed.panelId && root && installed.panelId(root, id); }
    // False when pass is missing or is no pass.
    static bool OnceFinish(eng::Behaviour* pass) { return installed.onceFinish && pass && installed.onceFinish(pass); }

private:
    static Calls installed;
};
