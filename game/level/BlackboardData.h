#pragma once
// BlackboardData: the progress of the level on screen, class-wide for the run:
// panels passed (passCount, also the index of the panel due next), the scroll
// position to restore when the strip is set up (wrapPosY, world units) and
// whether passing shows the in-level white line. Filled on every level arrival
// by the level control module; persisted only through its RecordLevelData.
// Main thread only; handlers run inside the write that raises them.

#include "engine/scene/Event.h"
#include "game/core/BaseObject.h"

class BlackboardData : public BaseObject {
public:
    using ChangePassCount = eng::Delegate<void()>;
    using ChangePassItem = eng::Delegate<void()>;

    static int passCount() { return passCountValue; }
    // Stores the value and raises On_ChangePassCountHandle, also when it is unchanged.
    static void passCount(int value);

    static inline float wrapPosY = 0;
    static inline bool canShowWhiteLine = false;

    // Passes panel curId when it is the one due: the white line (when allowed),
    // then passCount + 1 (count event), then On_ChangePassItemHandle. Else nothing.
    static void PassItem(int curId);
    // The same without the white line and without the item event.
    static void PassItemWithoutUI(int curId);
    // The test panel's pass: the panel the strip controller (tag "DragManager") shows,
    // when due: the white line (when allowed) and passCount + 1, no item event. Without
    // a controller a warning, nothing else.
    static void PassTool();

    static inline eng::Event<> On_ChangePassCountHandle;
    static inline eng::Event<> On_ChangePassItemHandle;

    // Back to the values of a fresh run (tests); subscribers stay.
    static void ResetForTests();

private:
    static inline int passCountValue = 0;
};
