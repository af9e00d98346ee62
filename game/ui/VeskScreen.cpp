/*
 * Runs a screen's show and close sequences, keeping isOpened, isClosed and mClosing in step with
 * them. ShowScreen and CloseScreen filter the requests, SetShow and SetClose start the motion, and
 * its finish event leads to Showed or CloseMe. Without a motion those two are called directly, so
 * the whole sequence ends inside the request.
 */
#include "game/ui/VeskScreen.h"

#include "engine/reflect/Reg.h"

using namespace eng;

SceneObject* VeskScreen::Target() {
    if (!target && !target.IsDangling()) target = GetObject();
    return target.Get();
}

void VeskScreen::ShowScreen(Args arg) {
    if (!isStarted) {
        isReadyShowing = true;
        cacheArg = std::move(arg);
        // An inactive screen would never start and so never show.
        if (SceneObject* self = GetObject(); self && !self->ActiveSelf()) self->SetActive(true);
        return;
    }
    // With isOpenOnce off, an open screen runs the full show sequence again.
    if (isOpened && isOpenOnce) return;
    isOpened = true;
    isClosed = false;
    mClosing = false;
    SetShow(arg);
}

void VeskScreen::OnStart() {
    BaseObject::OnStart();
    if (!isReadyShowing) return;
    isReadyShowing = false;
    Args arg = std::move(cacheArg);
    cacheArg.clear();
    ShowScreen(std::move(arg));
}

void VeskScreen::SetShow(const Args& arg) {
    // Ends a close motion still under way, whose finish would otherwise deactivate the screen just
    // shown.
    RemoveEffects();
    if (SceneObject* t = Target()) t->SetActive(true);
    OnShowIng(arg);
    On_ShowingHandle.Raise();
    BaseMotion* motion = showEffect.Get();
    if (!motion) {
        Showed();
        return;
    }
    motion->On_FinishedHandle.Add(ENG_BIND(Showed));
    motion->Play(true);
}

void VeskScreen::Showed() {
    // Unsubscribes, so the next show does not find Showed registered twice.
    RemoveEffects();
    OnShowed();
    On_ShowedHandle.Raise();
}

void VeskScreen::CloseScreen() {
    // mClosing with isOpened: a close asked for again from inside this close's own hooks
    if (!isOpened || mClosing) return;
    // isOpened is still true during these hooks, so a show made from them is accepted only when
    // isOpenOnce is off.
    mClosing = true;
    OnClosing();
    On_ClosingHandle.Raise();
    // a hook may have shown the screen again, which ends this close
    if (!mClosing) return;
    SetClose();
}

void VeskScreen::SetClose() {
    isOpened = false;
    RemoveEffects();
    BaseMotion* motion = closeEffect.Get();
    if (!motion) {
        CloseMe();
        return;
    }
    motion->On_FinishedHandle.Add(ENG_BIND(CloseMe));
    motion->Play(true);
}

void VeskScreen::CloseMe() {
    // The state is final before the hooks run, so a show made from OnClosed is accepted.
    isClosed = true;
    mClosing = false;
    RemoveEffects();
    if (SceneObject* t = Target()) t->SetActive(false);
    OnClosed();
    On_ClosedHandle.Raise();
}

void VeskScreen::RemoveEffects() {
    if (BaseMotion* m = showEffect.Get()) {
        m->Stop();
        m->On_FinishedHandle.Remove(ENG_BIND(Showed));
    }
    if (BaseMotion* m = closeEffect.Get()) {
        m->Stop();
        m->On_FinishedHandle.Remove(ENG_BIND(CloseMe));
    }
}

void VeskScreen::BackScreen() {
    // isOpened drops before the close motion starts, so the key does nothing while it plays.
    if (isOpened) OnBackScreenHandle();
}

ENG_REGISTER(VeskScreen) {
    eng::Reg<VeskScreen, BaseObject>("VeskScreen")
        .Field("screenName", &VeskScreen::screenName)
        .Field("target", &VeskScreen::target)
        .Field("isOpenOnce", &VeskScreen::isOpenOnce)
        .Field("showEffect", &VeskScreen::showEffect)
        .Field("closeEffect", &VeskScreen::closeEffect)
        .Property("IsOpened", &VeskScreen::IsOpened)
        .Property("IsClosed", &VeskScreen::IsClosed)
        .Method("OpenScreen", &VeskScreen::OpenScreen)
        .Method("CloseScreen", &VeskScreen::CloseScreen)
        .Method("BackScreen", &VeskScreen::BackScreen);
}
