/*
 * Translates raw panel notices into visit hooks for derived receivers and for the handler lists
 * set in the level data. The flags isEnter, isFirstEnter and isFirstBottom hold the state between
 * notices. They are set apart from the delayed calls, so a delay postpones the hooks but not the
 * state. Start-up resolves the layout and the drag before Init(), because overrides of Init() read
 * them.
 */
#include "game/level/BaseEventReceiver.h"

#include "game/level/scripting/LevelLog.h"
#include "game/level/SceneDrag.h"
#include "game/level/WrapContentPropertyInfi.h"

#include "engine/reflect/Reg.h"

// The flag decides, not the pointer: a first call with null also counts as set, and OnStart then
// skips its own layout.
void BaseEventReceiver::SetObserved(WrapContentPropertyInfi* layout) {
    if (haveSetObserved) return;
    haveSetObserved = true;
    observed = layout;
}

void BaseEventReceiver::SetSceneDragInput(SceneDrag* drag) { sceneDragInput = drag; }

void BaseEventReceiver::OnStart() {
    BaseObject::OnStart();
    WrapContentPropertyInfi* layout = nullptr;
    if (eng::SceneObject* o = eng::SceneObject::FindWithTag("WrapContent")) layout = o->GetComponent<WrapContentPropertyInfi>();
    SceneDrag* drag = nullptr;
    if (eng::SceneObject* o = eng::SceneObject::FindWithTag("WrapDrag")) drag = o->GetComponent<SceneDrag>();
    if (!haveSetObserved) {
        haveSetObserved = true;
        observed = layout;
    }
    // Unlike the layout, the drag found here replaces one handed over earlier, even when the
    // lookup gave null.
    sceneDragInput = drag;
    Init();
}

// This path ignores isEnter, so OnUpdate also runs outside a visit. UpdateReceiver is a second
// path to the same hook, limited to visits.
void BaseEventReceiver::Update() {
    if (isStarted) OnUpdate();
}

void BaseEventReceiver::CheckObserved() {
    if (observed || warnedNoObserved) return;
    warnedNoObserved = true;
    eng::Log::Warning("没有setobserved: " + level::PathOf(this), this);
}

void BaseEventReceiver::Enter() {
    CheckObserved();
    if (!isEnter) {
        // With enterDelayTime 0.5 the two calls come half a second later, yet isEnter is true at
        // once, so a repeated Enter during the wait schedules nothing more. The strings match the
        // Method names registered below; rename both together.
        if (enterDelayTime > 0) {
            Invoke("OnEnter", enterDelayTime);
            Invoke("OnEnterHandle", enterDelayTime);
        } else {
            OnEnter();
            OnEnterHandle();
        }
        isEnter = true;
    }
    // Without a delay the first visit runs OnEnter, onEnterHandles, OnFirstEnter,
    // onFirstEnterHandles in that order. Exit does not reset this flag.
    if (!isFirstEnter) {
        isFirstEnter = true;
        if (enterDelayTime > 0) {
            Invoke("OnFirstEnter", enterDelayTime);
            Invoke("OnFirstEnterHandles", enterDelayTime);
        } else {
            OnFirstEnter();
            OnFirstEnterHandles();
        }
    }
}

void BaseEventReceiver::Exit() {
    CheckObserved();
    isEnter = false;
    OnExit();
    EventDelegate::Execute(onExitHandles);
}

void BaseEventReceiver::Bottom(eng::Transform* wrapView) {
    CheckObserved();
    if (!isFirstBottom) {
        // Set before the hooks run, so a Bottom raised from inside one of them cannot repeat the
        // first-time part.
        isFirstBottom = true;
        OnFirstBottom(wrapView);
        EventDelegate::Execute(onFirstBottomHandles);
    }
    EventDelegate::Execute(onBottomHandles);
    OnBottom(wrapView);
}

void BaseEventReceiver::UpdateReceiver() {
    CheckObserved();
    if (isEnter) OnUpdate();
}

int BaseEventReceiver::OwnPanelIndex(const char* who) {
    WrapContentPropertyInfi* layout = observed.Get();
    // Stays -1 when there is no layout either, so callers need just one test for a negative index.
    int index = -1;
    if (layout) index = layout->GetItemIndex(GetObject());
    if (index < 0) level::WarnOnce(warnedNotInList, this, who, "its object is not a panel of the observed layout; skipped");
    return index;
}

ENG_REGISTER(BaseEventReceiver) {
    eng::Reg<BaseEventReceiver, BaseObject>("BaseEventReceiver")
        .Field("enterDelayTime", &BaseEventReceiver::enterDelayTime)
        .Field("isSlowly", &BaseEventReceiver::isSlowly)
        .Field("isSlowlyMore", &BaseEventReceiver::isSlowlyMore)
        .Field("observed", &BaseEventReceiver::observed)
        .Field("sceneDragInput", &BaseEventReceiver::sceneDragInput)
        .Field("onFirstEnterHandles", &BaseEventReceiver::onFirstEnterHandles)
        .Field("onEnterHandles", &BaseEventReceiver::onEnterHandles)
        .Field("onExitHandles", &BaseEventReceiver::onExitHandles)
        .Field("onBottomHandles", &BaseEventReceiver::onBottomHandles)
        .Field("onFirstBottomHandles", &BaseEventReceiver::onFirstBottomHandles)
        .Method("Enter", &BaseEventReceiver::Enter)
        .Method("Exit", &BaseEventReceiver::Exit)
        .Method("UpdateReceiver", &BaseEventReceiver::UpdateReceiver)
        .Method("OnEnter", &BaseEventReceiver::OnEnter)
        .Method("OnFirstEnter", &BaseEventReceiver::OnFirstEnter)
        .Method("OnEnterHandle", &BaseEventReceiver::OnEnterHandle)
        .Method("OnFirstEnterHandles", &BaseEventReceiver::OnFirstEnterHandles)
        .Method("OpenSlowly", &BaseEventReceiver::OpenSlowly)
        .Method("CloseSlowly", &BaseEventReceiver::CloseSlowly);
}
