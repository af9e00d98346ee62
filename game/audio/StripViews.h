#pragma once
// What the sound components ask of the streamed strip. The strip (level/) is
// built on top of this folder, so its classes implement these views rather
// than the sound components including them:
//   StreamerParent          : StripPanelView       (a panel root and its index)
//   DragManagerInfi         : StripControllerView  (the strip controller, tagged "DragManager")
//   WrapContentPropertyInfi : StripLayoutView      (the streamed layout)
// A component implements a view by deriving from it beside its engine base; the
// sound components find it with dynamic_cast on the components of an object.

#include "engine/core/Math.h"

namespace eng {
class Transform;
}

class StripPanelView {
public:
    // The panel's index in the strip, 0 first (`StreamerParent.id`).
    virtual int PanelId() const = 0;

protected:
    ~StripPanelView() = default;
};

class StripControllerView {
public:
    // Index of the current panel (`currentItemCanSee`); -1 before the first.
    virtual int GetCurItemIndex() = 0;
    // Transform of the panel root in view, or nullptr.
    virtual eng::Transform* GetCurItemCanSee() = 0;

protected:
    ~StripControllerView() = default;
};

class StripLayoutView {
public:
    // Number of panels laid out.
    virtual int GetItemCount() const = 0;
    // World position of panel `index` (0 .. GetItemCount()-1).
    virtual eng::Vector3 GetItemPos(int index) const = 0;

protected:
    ~StripLayoutView() = default;
};
