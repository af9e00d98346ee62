#pragma once
// What the drag inputs ask of the strip drag (the level's `SceneDrag`, built on
// this folder): whether the finger of the running press went down off the
// strip's own surface. The strip drag derives from StripDragView beside its
// engine base and installs itself with SetCurrent once it is ready; the view
// is held weakly, so a destroyed strip drag counts as none.
//
// With no view (the menu, its windows and samples have no strip) every press
// counts as off the strip: IsDragUI() reads true, and drag inputs work there.

#include "engine/core/Ref.h"

namespace eng {
class Object;
}

class StripDragView {
public:
    // True when the finger went down off the strip's surface (a drag input may take it).
    virtual bool IsDragUI() const = 0;

    // Installs the strip drag (holder: the component that is the view, watched for
    // destruction); nullptr clears. A later call replaces the earlier view.
    static void SetCurrent(eng::Object* holder, StripDragView* view);
    // The installed view while its holder lives, else nullptr.
    static StripDragView* Current();
    // Clears the view only when it is this one (a strip drag going away).
    static void ClearCurrent(const StripDragView* view);
    // Current()->IsDragUI(), or true without a view.
    static bool CurrentIsDragUI();

protected:
    ~StripDragView() = default;

private:
    static inline eng::Ref<eng::Object> holder;
    static inline StripDragView* current = nullptr;
};
