/*
 * Keeps one dark overlay in step with the modal windows, reparenting and reordering it instead of
 * making one per window. OnWindowShowing leads to ShowWithEffect, and OnWindowClosing to
 * CloseWithEffect, which either moves the overlay under another open modal window or plays the
 * tween back. mDark links the two: it is set on darkening and cleared as soon as lightening
 * begins, before the overlay is hidden.
 */
#include "game/ui/DarkModal.h"

#include "game/tween/OwnedCallback.h"
#include "game/tween/VeskTweener.h"
#include "game/ui/GUIControl.h"
#include "game/ui/VeskWindow.h"
#include "game/ui/ViewInputMaskUI.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/Image.h"

using namespace eng;

void DarkModal::SetCamBlurHandler(std::function<void(bool on)> handler) { camBlurHandler = std::move(handler); }

void DarkModal::CamBlur(bool on) {
    if (camBlurHandler) camBlurHandler(on);
    if (ViewInputMaskUI* mask = ViewInputMaskUI::instance.Get()) {
        if (on) mask->OpenInputMask();
        else mask->CloseInputMask();
    }
}

// Falls back to the effect's own object when it has no tweenTarget. A failed lookup is not
// remembered, so later calls try again; a found image is kept even if darkEffect is changed.
Image* DarkModal::imageComponent() {
    if (!_imageComponent) {
        VeskPlayTween* effect = darkEffect.Get();
        SceneObject* target = effect ? (effect->tweenTarget ? effect->tweenTarget.Get() : effect->GetObject()) : nullptr;
        if (target) _imageComponent = target->GetComponent<Image>();
    }
    return _imageComponent.Get();
}

void DarkModal::ShowWithEffect(VeskWindow* parent) {
    ActiveDark();
    if (parent) PlaceUnder(parent);
    mDark = true;
    if (VeskPlayTween* effect = darkEffect.Get()) {
        // A close still playing has left DisActiveDark waiting on this tween. Without the removal,
        // the end of the darkening would hide the overlay.
        effect->RemoveOnFinished(OwnedCallback(this, &DarkModal::DisActiveDark));
        effect->PlayForward();
    }
    CamBlur(true);
}

void DarkModal::CloseWithEffect() {
    if (VeskWindow* below = TopOpenModalWindow()) {
        PlaceUnder(below);
        return;
    }
    mDark = false;
    CamBlur(false);
    VeskPlayTween* effect = darkEffect.Get();
    // The null test must come first, since GroupHasTweens uses darkEffect without checking it.
    if (!effect || !GroupHasTweens()) {
        // nothing would ever report the end of the lightening
        DisActiveDark();
        return;
    }
    effect->AddOnFinished(OwnedCallback(this, &DarkModal::DisActiveDark));
    effect->PlayReverse();
}

void DarkModal::Show(VeskWindow* /*parent*/) {}

void DarkModal::Close() {
    mDark = false;
    DisActiveDark();
}

void DarkModal::ActiveDark() {
    if (SceneObject* o = GetObject()) o->SetActive(true);
}

void DarkModal::DisActiveDark() {
    if (SceneObject* o = GetObject()) o->SetActive(false);
}

// The window must not be null; both callers test it. Reparenting has to come before
// UpdateSiblingIndex, which gives up when the parents differ.
void DarkModal::PlaceUnder(VeskWindow* window) {
    SceneObject* self = GetObject();
    SceneObject* windowParent = window->GetObject()->GetParent();
    if (self->GetParent() != windowParent) self->SetParent(windowParent, true);
    UpdateSiblingIndex(window);
}

void DarkModal::UpdateSiblingIndex(VeskWindow* curWinow) {
    if (!curWinow) return;
    SceneObject* self = GetObject();
    if (self->GetParent() != curWinow->GetObject()->GetParent()) return;
    // With the overlay at 1 and the window at 3, the index is 2: once the overlay is lifted out
    // the window drops to 2, and the overlay goes in just before it. With the overlay at 5 and the
    // window at 3, the index is 3 and the window moves up to 4.
    const int depth = curWinow->Depth();
    // Taking the overlay out shifts the windows above it down by one.
    const int index = depth == 0 ? 0 : (self->GetSiblingIndex() < depth ? depth - 1 : depth);
    self->SetSiblingIndex(index);
}

// Walks the list from its back, so the last listed match wins. Listed names without a window are
// passed over.
VeskWindow* DarkModal::TopOpenModalWindow() {
    const std::vector<ScreenName> listed = GUIControl::CurrentWindowList();
    for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
        VeskWindow* window = GUIControl::GetWindow(*it);
        if (window && window->modal && window->IsOpened() && !window->IsClosing()) return window;
    }
    return nullptr;
}

bool DarkModal::GroupHasTweens() const {
    const VeskPlayTween* effect = darkEffect.Get();
    SceneObject* target = effect->tweenTarget ? effect->tweenTarget.Get() : effect->GetObject();
    if (!target) return false;
    const std::vector<VeskTweener*> tweens =
        effect->includeChildren ? target->GetComponentsInChildren<VeskTweener>(true) : target->GetComponents<VeskTweener>();
    for (const VeskTweener* t : tweens)
        if (t->tweenGroup == effect->tweenGroup) return true;
    return false;
}

void DarkModal::OnWindowShowing() {
    VeskWindow* current = GUIControl::CurrentWindow();
    if (current && current->modal) ShowWithEffect(current);
}

// While dark, the closing of a non-modal window also comes here; CloseWithEffect then finds the
// modal window still open and only places the overlay under it again.
void DarkModal::OnWindowClosing() {
    if (mDark) CloseWithEffect();
}

ENG_REGISTER(DarkModal) {
    eng::Reg<DarkModal, BaseObject>("DarkModal")
        .Field("darkEffect", &DarkModal::darkEffect)
        .Method("CloseWithEffect", &DarkModal::CloseWithEffect)
        .Method("Close", &DarkModal::Close)
        .Method("ActiveDark", &DarkModal::ActiveDark)
        .Method("DisActiveDark", &DarkModal::DisActiveDark);
}
