#pragma once
// GLX_Selector: makes the links "id_01" .. "id_05" of the world rich text on
// its object clickable (the object needs a collider for taps to reach it).
// A tap on link n runs linkNN_ClickHandles once; every language change re-arms
// all five. Taps outside links, and on links with other ids, do nothing.
// Text and camera (the main camera; the press's own camera when the event
// has one) are taken before the first frame; without a text a tap is logged once and ignored.

#include "game/core/EventDelegate.h"

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <array>

namespace eng {
class Camera;
class WorldRichText;
} // namespace eng

class GLX_Selector : public eng::Behaviour, public eng::IPointerClickHandler {
public:
    EventDelegate::List link01_ClickHandles, link02_ClickHandles, link03_ClickHandles, link04_ClickHandles,
        link05_ClickHandles;
    bool isClick01 = false, isClick02 = false, isClick03 = false, isClick04 = false, isClick05 = false;

    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(eng::PointerEventData& eventData) override;
    // The click on the link with this id (what a tap resolves to).
    void ClickLink(const std::string& id);
    void ClearIsClickId();

private:
    eng::Ref<eng::WorldRichText> text;
    eng::Ref<eng::Camera> camera;
    bool subscribed = false;
    bool loggedText = false;
};
