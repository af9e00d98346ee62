#pragma once
// LevelHooks: what the word effects ask of the level engine they stand on.
// The level engine is a higher floor (docs/layout.md), so the effects hold its
// components as plain behaviours and ask through these calls, which game/level
// installs when the program starts; until then (a binary without the level
// engine) nothing is passed, no panel is due and no finger is down.
//   the level's progress (BlackboardData): PassCount, PassItem
//   a panel's pass (FinishMission): OnceFinish
//   the strip's drag (SceneDragInput): DragState
// A panel root's index comes from its StripPanelView (game/audio/StripViews.h).
// Main thread only.

namespace eng {
class Behaviour;
}

class LevelHooks {
public:
    struct Calls {
        int (*passCount)() = nullptr;                   // panels passed: the index of the one due
        void (*passItem)(int) = nullptr;                // passes that panel when it is the one due
        bool (*onceFinish)(eng::Behaviour*) = nullptr;  // a pass's first finish; false when not one
        // Whether a finger is down and its vertical travel since the drag began;
        // false when the behaviour is no strip drag.
        bool (*dragState)(const eng::Behaviour*, bool& isDown, float& moveDisY) = nullptr;
    };
    static void Install(const Calls& calls) { installed = calls; }

    static int PassCount() { return installed.passCount ? installed.passCount() : -1; }
    static void PassItem(int id) {
        if (installed.passItem) installed.passItem(id);
    }
    // The index of a panel root; false when root is missing or is none.
    static bool PanelId(const eng::Behaviour* root, int& id);
    // False when pass is missing or is no pass.
    static bool OnceFinish(eng::Behaviour* pass) { return installed.onceFinish && pass && installed.onceFinish(pass); }
    static bool DragState(const eng::Behaviour* drag, bool& isDown, float& moveDisY) {
        return installed.dragState && drag && installed.dragState(drag, isDown, moveDisY);
    }

private:
    static Calls installed;
};
