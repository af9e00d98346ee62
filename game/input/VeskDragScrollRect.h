#pragma once
// VeskDragScrollRect: passes the drags on a child element to the scroll view
// that contains it (the nearest among its ancestors unless one is set).

#include "game/core/BaseObject.h"

#include "engine/ui/EventHandlers.h"

namespace eng {
class ScrollRect;
}

class VeskDragScrollRect : public BaseObject,
                           public eng::IInitializePotentialDragHandler,
                           public eng::IBeginDragHandler,
                           public eng::IDragHandler,
                           public eng::IEndDragHandler {
public:
    eng::Ref<eng::ScrollRect> scrollView;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

private:
    void FindScrollView();
    eng::ScrollRect* InUse() const;
    eng::Ref<eng::ScrollRect> inUse;
    bool autoFind = false;
};
