/*
 * Turns finger events into movement of the strip's anchor in two ways: a drag places it relative
 * to the position recorded at drag begin, and a coast adds steps to it in the fixed updates until
 * its speed is zero. Touch down decides whether the finger may scroll, and the release ends a pull
 * and the red line. Both ways share moveVelocity: while it is not zero, DragMove leaves the anchor
 * alone. The scroll limit comes from dragManager: its isCanDrag gates the pull and the red line,
 * and its bottom event starts the pop.
 */
#include "game/level/SceneDrag.h"

#include "game/level/BlackboardData.h"
#include "game/level/DragManagerInfi.h"
#include "game/meta/GameScene.h"
#include "game/tween/TweenPosition.h"
#include "game/ui/GUIControl.h"

#include "engine/input/Gestures.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

// Sections: life; fingers; drag steps; coast, pull and pop; red line; registration.

namespace {

using BeginHandler = eng::Delegate<void(int, eng::Vector2, eng::Vector2)>;
using MoveHandler = eng::Delegate<void(int, eng::Vector2, eng::Vector2)>;
using EndHandler = eng::Delegate<void(int, eng::Vector2)>;
using SwipeHandler = eng::Delegate<void(int, eng::Vector2, eng::SwipeDirection, float)>;

float Now() { return static_cast<float>(eng::Time::Seconds()); }

// While this window is up, DragMove ignores the finger and Update leaves the pull bar alone.
bool ChooseShown() { return GUIControl::IsWindowShow(ScreenName::Choose); }

} // namespace

// ---- life -------------------------------------------------------------------------

void SceneDrag::OnReadyAwake() {
    VeskInput::OnReadyAwake();
    instance = this;
    StripDragView::SetCurrent(this, this);
}

void SceneDrag::OnDestroy() {
    VeskInput::OnDestroy();
    StripDragView::ClearCurrent(this);
}

void SceneDrag::InitEvents() {
    VeskInput::InitEvents();
    // These events are shared, not owned by this object, so each Add here needs its matching
    // Remove in CleanEvents, with the same method and name.
    eng::Gestures::OnDragBegin.Add(BeginHandler(this, &SceneDrag::Tapfold_OnFingerDragBegin, "Tapfold_OnFingerDragBegin"));
    eng::Gestures::OnDragMove.Add(MoveHandler(this, &SceneDrag::Tapfold_OnFingerDragMove, "Tapfold_OnFingerDragMove"));
    eng::Gestures::OnDragEnd.Add(EndHandler(this, &SceneDrag::Tapfold_OnFingerDragEnd, "Tapfold_OnFingerDragEnd"));
    eng::Gestures::OnSwipe.Add(SwipeHandler(this, &SceneDrag::Tapfold_OnFingerSwipe, "Tapfold_OnFingerSwipe"));
    DragManagerInfi::On_BottomItemHandles.Add(ENG_BIND_ARGS(void(int), OnBottomItemHandle));
    BlackboardData::On_ChangePassCountHandle.Add(ENG_BIND(OnChangePassCountHandle));
}

void SceneDrag::CleanEvents() {
    VeskInput::CleanEvents();
    eng::Gestures::OnDragBegin.Remove(BeginHandler(this, &SceneDrag::Tapfold_OnFingerDragBegin, "Tapfold_OnFingerDragBegin"));
    eng::Gestures::OnDragMove.Remove(MoveHandler(this, &SceneDrag::Tapfold_OnFingerDragMove, "Tapfold_OnFingerDragMove"));
    eng::Gestures::OnDragEnd.Remove(EndHandler(this, &SceneDrag::Tapfold_OnFingerDragEnd, "Tapfold_OnFingerDragEnd"));
    eng::Gestures::OnSwipe.Remove(SwipeHandler(this, &SceneDrag::Tapfold_OnFingerSwipe, "Tapfold_OnFingerSwipe"));
    DragManagerInfi::On_BottomItemHandles.Remove(ENG_BIND_ARGS(void(int), OnBottomItemHandle));
    BlackboardData::On_ChangePassCountHandle.Remove(ENG_BIND(OnChangePassCountHandle));
}

// ---- fingers ----------------------------------------------------------------------

void SceneDrag::Tapfold_OnFingerDown(int fingerIndex, eng::Vector2 fingerPos) {
    VeskInput::Tapfold_OnFingerDown(fingerIndex, fingerPos);
    // Comes before the checks below, so a touch that may not scroll still halts a running coast.
    StopVelocity();
    isDown = true;
    // isUp starts false, so the first touch returns here and its release sets the flag. A second
    // finger put down while the first is held returns too, which keeps dragFingerIndex on the
    // first.
    if (!isUp || !CheckInputMode()) return;
    isUp = false;
    if (FingerIsLayer(fingerPos, "UI")) {
        if (isTapfoldUp) {
            isTapfoldUp = false;
            isDragUI = false;
        }
        dragFingerIndex = fingerIndex;
    } else {
        isDragUI = true;
        // Ends the touch for listeners but leaves isUp false, so no other touch is accepted until
        // a finger really lifts.
        ReleaseTouch();
        isTapfoldUp = false;
    }
}

void SceneDrag::Tapfold_OnFingerUp(int fingerIndex, eng::Vector2 fingerPos, float timeHeldDown) {
    VeskInput::Tapfold_OnFingerUp(fingerIndex, fingerPos, timeHeldDown);
    // The panel goes back on any release; ReturnStep does nothing if no pull has begun.
    if (canPull) ReturnStep();
    moveDisY = 0;
    isTapfoldUp = true;
    // Lets the next drag record a fresh origin; until then DragMove refuses to move the anchor.
    isRecordData = false;
    isDown = false;
    if (isShowRedLine) ShowRedLine(false);
    isBegin = false;
    isUp = true;
    On_FingerUpHandle.Raise();
}

void SceneDrag::ReleaseTouch() {
    isDown = false;
    if (isShowRedLine) ShowRedLine(false);
    isBegin = false;
    On_FingerUpHandle.Raise();
}

void SceneDrag::Tapfold_OnFingerDragBegin(int /*fingerIndex*/, eng::Vector2 fingerPos, eng::Vector2 /*startPos*/) {
    dragStartTime = Now();
    // The origin is taken once per touch. If a drag begins again before the finger lifts, it keeps
    // the first origin, so the anchor does not jump; just the start time is renewed.
    if (!isRecordData) {
        isRecordData = true;
        dragBeginPos = fingerPos;
        if (eng::Transform* c = dragContent.Get()) dragContentPos = c->Position();
        if (eng::Transform* v = dragView.Get()) dragViewPos = v->Position();
    }
    if (!isDragUI) DragBegin(fingerPos);
}

void SceneDrag::Tapfold_OnFingerDragMove(int fingerIndex, eng::Vector2 fingerPos, eng::Vector2 /*delta*/) {
    // Follows the finger accepted at touch down. isBegin is also cleared by ReleaseTouch, so after
    // a pass the finger still on the screen no longer scrolls.
    if (fingerIndex != dragFingerIndex || !isBegin || isDragUI) return;
    if (canShowWarningUI) OnDragMoveLine();
    DragMove(fingerPos);
}

void SceneDrag::Tapfold_OnFingerDragEnd(int fingerIndex, eng::Vector2 fingerPos) {
    On_DragMoveingHandle.Raise(false);
    // Kept for the swipe handler, which tells a flick from a slow drag by it; the drag end must
    // therefore arrive before its swipe.
    dragUsedTime = Now() - dragStartTime;
    if (FingerIsLayer(fingerPos, "UI") && !isDragUI && fingerIndex == dragFingerIndex) {
        isBegin = false;
        dragFingerIndex = -1;
        OnDragEnd(fingerPos);
    }
}

void SceneDrag::Tapfold_OnFingerSwipe(int /*fingerIndex*/, eng::Vector2 /*startPos*/, eng::SwipeDirection direction,
                                      float velocity) {
    if (!(dragUsedTime < 0.3f) || velocity < limitVelocity) return;
    // dragSensitive gives the coast its sign but not its size. With the defaults, an upward swipe
    // of 8000 px/s becomes -6000, the same direction in which an upward drag moves the anchor.
    const float c = std::min(maxVelocity, velocity) * (dragSensitive >= 0 ? 1.0f : -1.0f);
    float v = 0;
    if (direction == eng::SwipeDirection::Down) v = c;
    else if (direction == eng::SwipeDirection::Up) v = -c;
    else return;
    tweenTime = 0;
    moveVelocity = v;
}

// ---- drag steps -------------------------------------------------------------------

void SceneDrag::DragBegin(eng::Vector2 position) {
    On_DragBeginHandle.Raise();
    if (!isRecordData) return;
    isBegin = true;
    OnDragBegin(position);
}

void SceneDrag::DragMove(eng::Vector2 position) {
    // Without a recorded origin the travel below would be measured from an old or zero position.
    if (islockMove || ChooseShown() || !isRecordData) return;
    On_DragMoveHandle.Raise();
    On_DragMoveingHandle.Raise(position.y < dragBeginPos.y);
    const eng::Vector2 travel = (position - dragBeginPos) * 0.01f;
    moveDisY = travel.y;
    moveDisX = travel.x;
    // A running coast owns the anchor, so the two never write it in the same period. Travel and
    // events are still updated.
    if (moveVelocity == 0) {
        if (eng::Transform* c = dragContent.Get()) {
            eng::Vector3 p = c->Position();
            // Computed from the recorded start rather than added to the current height, so skipped
            // moves leave no error. The view object below moves the opposite way and without the
            // sensitivity factor.
            p.y = dragContentPos.y - travel.y * dragSensitive;
            c->SetPosition(p);
        }
        if (eng::Transform* v = dragView.Get()) {
            eng::Vector3 p = v->Position();
            p.y = dragViewPos.y + travel.y;
            v->SetPosition(p);
        }
        if (canPull) PullStep();
    }
    OnDragMove(position);
}

void SceneDrag::SetLockMove(bool isLock) {
    islockMove = isLock;
    if (isLock) StopVelocity();
}

// The value is used as given: neither maxVelocity nor the sign of dragSensitive is applied.
// Stopping first resets tweenTime, so the new coast decays from its beginning.
void SceneDrag::PlayVelocity(float v) {
    StopVelocity();
    moveVelocity = v;
}

void SceneDrag::StopVelocity() {
    tweenTime = 0;
    moveVelocity = 0;
}

// ---- coast, pull and pop ----------------------------------------------------------

void SceneDrag::FixedUpdate() {
    VeskInput::FixedUpdate();
    if (islockMove || moveVelocity == 0) return;
    // The braking factor itself grows, so the coast slows ever faster. With tweenSpeed 0.2 it
    // reaches 1 after 5 s of steps, which makes the speed exactly 0 and ends the coast at the test
    // above.
    tweenTime = std::clamp(tweenTime + tweenSpeed * eng::Time::FixedDeltaTime(), 0.0f, 1.0f);
    moveVelocity = moveVelocity * (1 - tweenTime);
    // At the defaults a speed of 6000 gives 1.8 units per step before braking.
    tempMove.y = moveVelocity * velocityRatio;
    if (eng::Transform* c = dragContent.Get()) c->SetLocalPosition(c->LocalPosition() + eng::Vector3(0, tempMove.y, 0));
}

void SceneDrag::PullStep() {
    DragManagerInfi* m = dragManager.Get();
    // Pulls only at the scroll limit, and not while a released panel is still on its way back,
    // when canPullLine is false.
    if (!m || m->isCanDrag() || !canPullLine) return;
    // A pass during the return reopens canPullLine while the timer may still be pending; left
    // running, it would cut off this new pull.
    CancelInvoke("ReturnFinished");
    StopVelocity();
    curPullItem = m->GetCurItemCanSee();
    eng::Transform* item = curPullItem.Get();
    if (!haveBeginPull) {
        // measured from where the panel rests: panel roots stand far down the strip,
        // and a pull from 0 would throw the panel to the strip's top
        initPullPosY = item ? item->LocalPosition().y : 0.0f;
        maxMoveDis = initPullPosY + 1;
        haveBeginPull = true;
        canUpdatePullValue = true;
    }
    // One fifth of the finger's travel, never below rest. For a panel resting at -40, 300 px of
    // drag is 3 units and gives -39.4; from 500 px on it stays at -39.
    const float y = std::clamp(initPullPosY + moveDisY * 0.2f, initPullPosY, maxMoveDis);
    if (item) {
        eng::Vector3 p = item->LocalPosition();
        p.y = y;
        item->SetLocalPosition(p);
    }
}

void SceneDrag::Update() {
    VeskInput::Update();
    if (ChooseShown() || !canUpdatePullValue || !canShowWarningUI) return;
    float value = 0;
    if (eng::Transform* item = curPullItem.Get()) value = item->LocalPosition().y - initPullPosY;
    // Lifts up to 0.1 count as none, so with the 0.2 factor the bar stays at 0 for the first 50 px
    // of a pull.
    if (value <= 0.1f) value = 0;
    pullValue = value;
    if (GameScene* scene = GameScene::instance.Get()) scene->SetPullUiValue(value);
}

void SceneDrag::ReturnStep() {
    if (!haveBeginPull) return;
    haveBeginPull = false;
    isEndReturn = true;
    // Blocks a new pull until ReturnFinished, so the moving panel's height is not recorded as its
    // rest height. canUpdatePullValue stays on, letting the bar sink with the panel.
    canPullLine = false;
    eng::Transform* item = curPullItem.Get();
    DragManagerInfi* m = dragManager.Get();
    eng::Transform* inView = m ? m->GetCurItemCanSee() : nullptr;
    if (item) {
        const eng::Vector3 ref = inView ? inView->LocalPosition() : item->LocalPosition();
        TweenPosition::Begin(item->GetObject(), 0.4f, eng::Vector3(ref.x, initPullPosY, ref.z));
    }
    CancelInvoke("ReturnFinished");
    // The delay equals the tween's length above; change both together.
    Invoke("ReturnFinished", 0.4f);
}

void SceneDrag::ReturnFinished() {
    isEndReturn = false;
    canUpdatePullValue = false;
    canPullLine = true;
    // Also ends a drag begun during the return: isBegin is cleared, and finger-up listeners are
    // told again.
    ReleaseTouch();
}

void SceneDrag::OnChangePassCountHandle() {
    // With this cleared, the coming finger release finds no pull to return, so the old panel is
    // not tweened back.
    haveBeginPull = false;
    isEndReturn = false;
    canUpdatePullValue = false;
    canPullLine = true;
    ReleaseTouch();
    isShowRedLine = false;
    // Closes the line whatever the flag said before, as ReleaseTouch closes it just when the flag
    // is set.
    if (GameScene* scene = GameScene::instance.Get()) scene->CloseRedLine();
}

void SceneDrag::OnBottomItemHandle(int /*index*/) {
    DragManagerInfi* m = dragManager.Get();
    // Pops only for a coast that arrives by itself: not under a finger, nor during a pull's
    // return.
    if (moveVelocity == 0 || !canPull || isDown || isEndReturn || !m) return;
    curPullItem = m->GetCurItemCanSee();
    eng::Transform* item = curPullItem.Get();
    if (item) {
        originalPos = item->LocalPosition();
        const float s = std::fabs(moveVelocity);
        // Time and height both follow the arrival speed: 1 gives 0.1 s and 0.1 units, 5 gives 0.2
        // s and 0.5 units, and from 10 on the height stays at maxBottomPopDis, 1 by default. The
        // time is stored because BackToStartPos uses it for the way down.
        bottomPopDuration = std::min(0.2f, s * 0.1f);
        const float lift = std::min(s * 0.1f, maxBottomPopDis);
        TweenPosition::Begin(item->GetObject(), bottomPopDuration, originalPos + eng::Vector3(0, lift, 0));
        CancelInvoke("BackToStartPos");
        Invoke("BackToStartPos", bottomPopDuration);
    }
    // Must follow the reads of moveVelocity above. It also makes a repeated bottom event return
    // early, as the speed is then 0.
    StopVelocity();
}

void SceneDrag::BackToStartPos() {
    if (eng::Transform* item = curPullItem.Get()) TweenPosition::Begin(item->GetObject(), bottomPopDuration, originalPos);
}

void SceneDrag::FollowCamera() {
    if (!autoCameraFollow) return;
    eng::Camera* cam = eng::Camera::Main();
    eng::Transform* c = dragContent.Get();
    if (!cam || !c) return;
    eng::Transform* t = cam->GetObject()->GetTransform();
    eng::Vector3 p = t->Position();
    // Copies the height alone; the camera keeps its own x and z.
    p.y = c->Position().y;
    t->SetPosition(p);
}

void SceneDrag::LateUpdate() {
    VeskInput::LateUpdate();
    // The level driver calls this again after its late clamp; a repeat just copies the anchor's
    // current height.
    FollowCamera();
}

// ---- red line ---------------------------------------------------------------------

void SceneDrag::ShowRedLine(bool show) {
    // The flag records the request even when no scene exists to draw the line.
    isShowRedLine = show;
    if (GameScene* scene = GameScene::instance.Get()) {
        if (show) scene->ShowRedLine();
        else scene->CloseRedLine();
    }
}

void SceneDrag::OnDragMoveLine() {
    DragManagerInfi* m = dragManager.Get();
    if (!m) return;
    // Acts on a change alone, so a finger held at the limit does not reopen the line with every
    // move.
    if (!m->isCanDrag() && !isShowRedLine) ShowRedLine(true);
    else if (m->isCanDrag() && isShowRedLine) ShowRedLine(false);
}

void SceneDrag::OnDragEndLine() {
    if (isShowRedLine) ShowRedLine(false);
}

void SceneDrag::CancelShowRedLine() {
    // The same flag gates Update, so this freezes the pull bar's value as well as hiding the line.
    canShowWarningUI = false;
    if (isShowRedLine) ShowRedLine(false);
}

// ---- registration -----------------------------------------------------------------

ENG_REGISTER(SceneDrag) {
    // ReturnFinished and BackToStartPos are also passed by name to Invoke and CancelInvoke, so a
    // rename must change those strings too.
    eng::Reg<SceneDrag, VeskInput>("SceneDrag")
        .Field("dragManager", &SceneDrag::dragManager)
        .Field("tweenSpeed", &SceneDrag::tweenSpeed)
        .Field("velocityRatio", &SceneDrag::velocityRatio)
        .Field("limitVelocity", &SceneDrag::limitVelocity)
        .Field("maxVelocity", &SceneDrag::maxVelocity)
        .Field("dragSensitive", &SceneDrag::dragSensitive)
        .Field("maxBottomPopDis", &SceneDrag::maxBottomPopDis)
        .Field("bottomPopDuration", &SceneDrag::bottomPopDuration)
        .Field("dragContent", &SceneDrag::dragContent)
        .Field("dragView", &SceneDrag::dragView)
        .Field("autoCameraFollow", &SceneDrag::autoCameraFollow)
        .Field("canPull", &SceneDrag::canPull)
        .Property("IsDragUI", &SceneDrag::IsDragUI)
        .Property("IsDown", &SceneDrag::IsDown)
        .Property("IsBegin", &SceneDrag::IsBegin)
        .Property("MoveVelocity", &SceneDrag::MoveVelocity)
        .Property("MoveDisY", &SceneDrag::MoveDisY)
        .Property("MoveDisX", &SceneDrag::MoveDisX)
        .Property("PullValue", &SceneDrag::PullValue)
        .Method("OnDragMoveLine", &SceneDrag::OnDragMoveLine)
        .Method("OnDragEndLine", &SceneDrag::OnDragEndLine)
        .Method("CancelShowRedLine", &SceneDrag::CancelShowRedLine)
        .Method("OpenShowRedLine", &SceneDrag::OpenShowRedLine)
        .Method("CancelBottomPull", &SceneDrag::CancelBottomPull)
        .Method("OpenBottomPull", &SceneDrag::OpenBottomPull)
        .Method("SetLockMove", &SceneDrag::SetLockMove)
        .Method("PlayVelocity", &SceneDrag::PlayVelocity)
        .Method("StopVelocity", &SceneDrag::StopVelocity)
        .Method("ReturnFinished", &SceneDrag::ReturnFinished)
        .Method("BackToStartPos", &SceneDrag::BackToStartPos);
}
