/*
 * Limits the scrolling of a strip of panels and tells the receivers on them what the player sees.
 * Start-up fits the stored layout to the camera and restores the saved progress. Each frame then
 * clamps the hero's height between topPos and bottomPos, compares the result with the panels'
 * limits and tops, and casts a ray to find the box in view. The clamped height, wrapContentY, is
 * what the later steps share. Changes of box or a reached limit become Enter, Exit and Bottom
 * notices, and a lock swaps the borders for those of one panel.
 */
#include "game/level/DragManagerInfi.h"

#include "game/core/AppView.h"
#include "game/core/VeskTool.h"
#include "game/data/Config.h"
#include "game/data/UserData.h"
#include "game/level/BlackboardData.h"
#include "game/level/scripting/LevelLog.h"
#include "game/level/SceneDrag.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/level/BaseEventReceiver.h"
#include "game/tween/TweenPosition.h"
#include "game/ui/ViewInputMaskUI.h"

#include "engine/device/Device.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

// Sections: start-up; per frame; locks; queries; notices; authoring.

namespace {

void MaskInput(bool on) {
    // Does nothing when there is no mask instance.
    if (ViewInputMaskUI* m = ViewInputMaskUI::instance.Get()) {
        if (on) m->OpenInputMask();
        else m->CloseInputMask();
    }
}

} // namespace

// ---- start-up ---------------------------------------------------------------------

void DragManagerInfi::OnEnable() {
    BaseObject::OnEnable();
    AppView::On_LevelLoadingHandle.Add(ENG_BIND_ARGS(void(const std::string&), CancelUpdateMaxDragPos));
    // This event comes from BlackboardData::PassItem. PassItemWithoutUI and PassTool do not raise
    // it, so they do not lead to a recording through here.
    BlackboardData::On_ChangePassItemHandle.Add(ENG_BIND(OnChangePassCount));
}

void DragManagerInfi::OnDisable() {
    BaseObject::OnDisable();
    AppView::On_LevelLoadingHandle.Remove(ENG_BIND_ARGS(void(const std::string&), CancelUpdateMaxDragPos));
    BlackboardData::On_ChangePassItemHandle.Remove(ENG_BIND(OnChangePassCount));
}

void DragManagerInfi::OnDestroy() {
    BaseObject::OnDestroy();
    // a lock still moving would leave the input masked for good
    if (lockPending) {
        lockPending = false;
        MaskInput(false);
    }
}

void DragManagerInfi::OnReadyStart() {
    BaseObject::OnReadyStart();
    float c = 0;
    c = AppView::CameraSize();
    // Written as a negation so that NaN also falls through to the next source. The last fallback
    // is half the reference height, which makes the shift in AdaptLayout 0.
    if (!(c > 0))
        if (eng::Camera* cam = eng::Camera::Main()) c = cam->orthographicSize;
    if (!(c > 0)) {
        level::WarnOnce(warnedCamera, this, "DragManagerInfi", "no camera size yet; the stored layout is used as it is");
        c = WrapContentPropertyInfi::ReferenceCameraHight / 2;
    }
    AdaptLayout(c);
}

void DragManagerInfi::OnStart() {
    BaseObject::OnStart();
    mask = eng::Layers::GetMask({"ItemBox"});
    BlackboardData::canShowWhiteLine = !cancelShowWhiteLine;
    RestoreProgress();
}

void DragManagerInfi::AdaptLayout(float c) {
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    if (!holder) {
        level::WarnOnce(warnedNoHolder, this, "DragManagerInfi", "no wrapSceneProperty; nothing to lay out");
        return;
    }
    holder->cameraHight = 2 * c;
    // Half of the height the camera has beyond the reference: a view 2 units taller gives s = 1.
    // The lists are changed in place, so a second run on the same lists would shift them again.
    const float s = (2 * c - WrapContentPropertyInfi::ReferenceCameraHight) / 2;
    for (float& d : holder->itemSpriteDifferList) d += s;
    // Moves each limit by s against its own sign: with s = 1, 5 becomes 4 and -5 becomes -4.
    for (float& m : holder->dragMaxPosList) m -= s * (m >= 0 ? 1.0f : -1.0f);
    auto& tops = holder->itemBorderTopPosYList;
    for (float& t : tops) t += s;
    // Uses the differ already shifted above, so the loop over the differs has to come first.
    if (!tops.empty() && !holder->itemSpriteDifferList.empty()) tops[0] += holder->itemSpriteDifferList[0];
    // Copied after all shifts, because Top() reads this list and not the holder's.
    itemTopYList = tops;
}

void DragManagerInfi::RestoreProgress() {
    eng::Scene* active = eng::SceneManager::GetActiveScene();
    const std::string name = active ? VeskTool::GetAbbreLevelName(active->Name()) : std::string();
    // Outside a level scene the progress in BlackboardData is left untouched.
    if (!AppView::IsLevelScene(name)) return;
    const float start = itemTopYList.empty() ? 0.0f : Top(reloadItemPosIndex);
    const float savedY = UserData::GetWrapY(name);
    const int savedCount = UserData::GetScenePassCount(name);
    // On a jump to a level other than the ending chapter, wrapPosY keeps the value it already has.
    // Otherwise it comes from the save, or from the chosen start panel when closeReloadData is
    // set.
    if (!(AppView::CurJumpState() == JumpState::jumpLevel && name != Config::ChapterName_Ending))
        BlackboardData::wrapPosY = closeReloadData ? start : savedY;
    BlackboardData::passCount(closeReloadData ? reloadPassCount : savedCount);
    // This is one past the last panel index, so no panel is due any more; UpdateMaxDragPos brings
    // it back into range for its lookup.
    if (allPass) BlackboardData::passCount(MaxPassCount());
    if (eng::Transform* h = hero.Get()) {
        eng::Vector3 p = h->Position();
        p.y = BlackboardData::wrapPosY;
        h->SetPosition(p);
    }
}

// ---- per frame --------------------------------------------------------------------

void DragManagerInfi::OnUpdate() {
    // The clamp goes first because the next two steps read wrapContentY. UpdateLockCurItem
    // refreshes the borders last, and the clamp in OnLateUpdate applies them in the same frame,
    // along with any movement made after this point.
    UpdateMaxDragPos();
    UpdateCurItemIndex();
    UpdateCurrentItemCanSee();
    UpdateLockWrapContent();
    UpdateLockCurItem();
}

void DragManagerInfi::OnLateUpdate() { UpdateMaxDragPos(); }

void DragManagerInfi::UpdateMaxDragPos() {
    // Level loading clears this flag through CancelUpdateMaxDragPos, and the hero is then no
    // longer held between the borders.
    if (!canUpdateMaxDragPos) return;
    const int n = MaxPassCount();
    if (n == 0) {
        level::WarnOnce(warnedEmpty, this, "DragManagerInfi", "the strip has no panels; nothing is clamped");
        return;
    }
    // The count equals n once all panels are passed: with 5 panels and a count of 5, the limit of
    // panel 4 is used.
    const int k = std::clamp(BlackboardData::passCount(), 0, n - 1);
    bottomPos = isLockCurItem ? lockItemBottomBorder : Limit(k);
    eng::Transform* h = hero.Get();
    wrapPos = h ? h->Position() : eng::Vector3(0);
    // isReverse says which of the two borders is the lower number. With bottomPos -30 and topPos 0
    // in the normal direction, a height of -40 becomes -30 and a height of 5 becomes 0.
    const float lo = isReverse ? topPos : bottomPos;
    const float hi = isReverse ? bottomPos : topPos;
    wrapContentY = wrapPos.y < lo ? lo : (wrapPos.y > hi ? hi : wrapPos.y);
    if (h) h->SetPosition({wrapPos.x, wrapContentY, wrapPos.z});
}

void DragManagerInfi::UpdateCurItemIndex() {
    if (eng::Transform* h = hero.Get()) curWrapContentPos = h->Position().y;
    // The strip must move at least 1 unit from where the bottom event was last raised before it
    // can be raised again, so resting at a limit does not repeat it.
    if (std::fabs(curWrapContentPos - preWrapContentPos) >= 1) isChangePos = true;
    for (int i = MaxPassCount() - 1; i >= 0; --i) {
        if (std::fabs(wrapContentY - Limit(i)) <= 0.1f) {
            // The notice goes to the receivers of the box in view and is repeated each frame while
            // the strip stays within 0.1 of the limit. BaseEventReceiver::Bottom sorts out the
            // first one.
            SendBottomEvent(currentItemBoxEnter.Get(), wrapView.Get());
            // The count is read after the notice. If a receiver passes panel i during it, i is no
            // longer due and On_BottomItemHandles is not raised for it.
            if (i == BlackboardData::passCount() && isChangePos) {
                On_BottomItemHandles.Raise(i);
                isChangePos = false;
                preWrapContentPos = curWrapContentPos;
            }
        }
        // Searching from the last panel, the first top at or above the strip's height wins. With
        // tops 0, -10, -20 and a height of -12, panel 2 fails and panel 1 is taken. If none fits,
        // currentItemCanSee keeps its value.
        if (Top(i) >= wrapContentY) {
            currentItemCanSee = i;
            break;
        }
    }
}

eng::SceneObject* DragManagerInfi::RayBox(eng::Vector2 screenPoint) {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) {
        level::WarnOnce(warnedCamera, this, "DragManagerInfi", "no main camera; no panel comes into view");
        return nullptr;
    }
    const eng::Ray ray = cam->ScreenPointToRay(screenPoint);
    // The mask limits hits to the "ItemBox" layer, so it has to be set before the cast; OnStart
    // and GetCurItemCanSee do that. A miss and a missing camera both come back as null.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                                          eng::Physics2D::Infinity, mask);
    return hit ? hit.GetObject() : nullptr;
}

void DragManagerInfi::UpdateCurrentItemCanSee() {
    const float w = (float)eng::Screen::Width(), hgt = (float)eng::Screen::Height();
    eng::Vector2 point{w / 2, hgt / 2};
    // The direction picks the probe point. On a 1080 x 1920 screen a growing height probes (540,
    // 1920), while a falling or unchanged one probes the centre (540, 960). At rest isDragDown
    // keeps its last value.
    const float d = wrapContentY - lastWrapContentY;
    if (d < 0) {
        isDragDown = true;
    } else if (d > 0) {
        isDragDown = false;
        point = {w / 2, hgt};
    }
    lastWrapContentY = wrapContentY;
    eng::SceneObject* box = RayBox(point);
    // A miss keeps the current box, so a gap between boxes sends no Exit.
    if (!box || box == currentItemBoxEnter.Get()) return;
    eng::SceneObject* old = currentItemBoxEnter.Get();
    // Both fields are updated before the notices, so a receiver that calls GetCurItemCanSee from
    // Enter or Exit gets the new panel. The old panel hears its Exit before the new one hears
    // Enter.
    lastItemBoxEnter = old;
    currentItemBoxEnter = box;
    if (old) SendExitEvent(old);
    SendEnterEvent(box);
}

void DragManagerInfi::UpdateLockWrapContent() {
    if (!isLockWrapContent) return;
    if (eng::Transform* h = HeroByName()) {
        eng::Vector3 p = h->Position();
        // Resets the height alone, to the one captured when the lock was set; sideways position
        // stays free.
        p.y = initWrapLockPos.y;
        h->SetPosition(p);
    }
}

void DragManagerInfi::UpdateLockCurItem() {
    if (MaxPassCount() == 0) return;
    // Top(0) carries the extra first differ added in AdaptLayout, which is taken off again here.
    // The unlocked bottomPos is left to UpdateMaxDragPos, since it depends on the pass count.
    topPos = isLockCurItem ? lockItemTopBorder : -(Top(0) - Differ(0));
    if (isLockCurItem) bottomPos = lockItemBottomBorder;
}

void DragManagerInfi::CancelUpdateMaxDragPos(const std::string& /*level*/) { canUpdateMaxDragPos = false; }

void DragManagerInfi::OnChangePassCount() {
    AppView::RecordLevelData();
}

// ---- locks ------------------------------------------------------------------------

eng::Transform* DragManagerInfi::HeroByName() {
    // Looked up by name when the cached reference is empty, so the frame step of the lock does not
    // search the scene each time.
    if (!heroTransform)
        if (eng::SceneObject* o = eng::SceneObject::Find("Hero")) heroTransform = o->GetTransform();
    return heroTransform.Get();
}

void DragManagerInfi::SetLockWrapContent(bool isLock) {
    // Captured before the flag is set, because UpdateLockWrapContent writes this height back from
    // the next frame step on.
    if (isLock)
        if (eng::Transform* h = HeroByName()) initWrapLockPos = h->Position();
    isLockWrapContent = isLock;
}

void DragManagerInfi::SetLockCurItem(bool isLock, int lockItemId) {
    if (!isLock) {
        isLockCurItem = false;
        // An unlock that arrives while the strip is still moving must cancel the delayed call and
        // lift the mask; otherwise the lock would close afterwards and input would stay masked
        // until then.
        if (lockPending) {
            CancelInvoke("DelayOpenLockCurItem");
            lockPending = false;
            MaskInput(false);
        }
        return;
    }
    if (lockItemId < 0 || lockItemId >= MaxPassCount()) {
        level::Warn(this, "DragManagerInfi", "SetLockCurItem: panel " + std::to_string(lockItemId) + " is not on the strip");
        return;
    }
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    // With a top of 10 and a camera height of 12 the top border is -2; with a panel height of 5
    // and a differ of -4 the bottom border is 3. If another lock already holds, these values take
    // effect at once.
    lockItemTopBorder = Top(lockItemId) - (holder ? holder->cameraHight : 0.0f);
    lockItemBottomBorder = Pos(lockItemId).y + Differ(lockItemId) * 0.5f;
    MaskInput(true);
    // The move and the delayed call below both last one second, so the borders close when the
    // panel has arrived. Change the two together.
    if (eng::Transform* h = hero.Get()) TweenPosition::Begin(h->GetObject(), 1.0f, Pos(lockItemId), true);
    // A second lock request during the move restarts the wait instead of leaving the earlier call
    // to end it too soon.
    CancelInvoke("DelayOpenLockCurItem");
    Invoke("DelayOpenLockCurItem", 1.0f);
    lockPending = true;
}

void DragManagerInfi::DelayOpenLockCurItem() {
    lockPending = false;
    isLockCurItem = true;
    MaskInput(false);
}

void DragManagerInfi::CancelShowWhiteLine() { BlackboardData::canShowWhiteLine = false; }
void DragManagerInfi::OpenShowWhiteLine() { BlackboardData::canShowWhiteLine = true; }

// ---- queries ----------------------------------------------------------------------

float DragManagerInfi::Limit(int index) {
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    return holder ? holder->GetMaxDragPos(index) : 0.0f;
}

float DragManagerInfi::Differ(int index) {
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    return holder ? holder->GetItemSpriteDiffer(index) : 0.0f;
}

eng::Vector3 DragManagerInfi::Pos(int index) {
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    return holder ? holder->GetItemPos(index) : eng::Vector3(0);
}

float DragManagerInfi::Top(int index) {
    // Used in frame steps, so a bad index is logged once. GetItemTopY answers the same lookup for
    // outside callers and logs an error each time.
    if (index >= 0 && index < (int)itemTopYList.size()) return itemTopYList[(size_t)index];
    level::WarnOnce(warnedRange, this, "DragManagerInfi",
                    "index " + std::to_string(index) + " outside itemTopYList (" + std::to_string(itemTopYList.size()) +
                        " entries); 0 is used");
    return 0;
}

float DragManagerInfi::GetItemTopY(int index) {
    if (index >= 0 && index < (int)itemTopYList.size()) return itemTopYList[(size_t)index];
    eng::Log::Error("index不存在", this);
    return 0;
}

eng::Transform* DragManagerInfi::GetCurItemCanSee() {
    if (!currentItemBoxEnter) {
        const float w = (float)eng::Screen::Width(), hgt = (float)eng::Screen::Height();
        // The mask can still be 0 if this is called before OnStart.
        if (mask == 0) mask = eng::Layers::GetMask({"ItemBox"});
        if (eng::SceneObject* box = RayBox({w / 2, hgt / 2})) currentItemBoxEnter = box;
    }
    eng::SceneObject* box = currentItemBoxEnter.Get();
    // The box is a child of the panel, so the panel itself is the parent.
    eng::SceneObject* parent = box ? box->GetParent() : nullptr;
    return parent ? parent->GetTransform() : nullptr;
}

eng::Vector3 DragManagerInfi::GetNextItemTopPos(Location location, int curIndex) {
    const int n = MaxPassCount();
    if (n == 0) return eng::Vector3(0);
    // For the last panel there is no next one, and the clamp returns the last panel itself.
    const int j = std::clamp(curIndex + 1, 0, n - 1);
    // Bottom, Center and Top (0, 1, 2) become factors 0.5, 0 and -0.5 of the differ. With a height
    // of -20 and a differ of -6 they give -23, -20 and -17.
    return {0, Pos(j).y + Differ(j) * ((float)location - 1) * -0.5f, 0};
}

eng::Transform* DragManagerInfi::GetItemInList(int index) {
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    if (!holder || index < 0 || index >= (int)holder->itemList.size()) {
        // Shares its once-flag with Top(), so whichever fails first uses up the warning for both.
        level::WarnOnce(warnedRange, this, "DragManagerInfi", "no panel " + std::to_string(index) + " in the list");
        return nullptr;
    }
    eng::SceneObject* o = holder->itemList[(size_t)index].Get();
    return o ? o->GetTransform() : nullptr;
}

eng::Transform* DragManagerInfi::GetNextItem() {
    const int next = currentItemCanSee + 1;
    eng::Log::Info("nextIndex" + std::to_string(next));
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    if (!holder || next >= (int)holder->itemList.size()) {
        level::Warn(this, "DragManagerInfi", "GetNextItem: panel " + std::to_string(currentItemCanSee) + " is the last");
        return nullptr;
    }
    return GetItemInList(next);
}

int DragManagerInfi::GetItemIndex(eng::Transform* t) {
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    return holder && t ? holder->GetItemIndex(t->GetObject()) : -1;
}

float DragManagerInfi::GetItemHightDiffer(eng::Transform* t) {
    const int i = GetItemIndex(t);
    // Positive differs count as 0: -3 stays -3, while 2 gives 0. An unknown panel also gives 0, so
    // the result does not tell the two apart.
    return i < 0 ? 0.0f : std::min(Differ(i), 0.0f);
}

float DragManagerInfi::GetCurItemHightDiffer() { return GetItemHightDiffer(GetCurItemCanSee()); }

// ---- notices ----------------------------------------------------------------------

template <class F>
void DragManagerInfi::ForReceivers(eng::SceneObject* box, F f) {
    eng::SceneObject* parent = box ? box->GetParent() : nullptr;
    if (!parent) return;
    // a receiver may destroy or disable its neighbours: hold them weakly
    std::vector<eng::Ref<BaseEventReceiver>> list;
    for (BaseEventReceiver* r : parent->GetComponents<BaseEventReceiver>()) list.emplace_back(r);
    for (auto& ref : list) {
        BaseEventReceiver* r = ref.Get();
        // Checked right before each call, since an earlier receiver in the list may have just
        // changed this one.
        if (!r || !r->IsEnabled()) continue;
        // Has an effect on the first notice alone, and spares a receiver that has not started yet
        // the missing-layout warning.
        r->SetObserved(wrapSceneProperty.Get());
        f(r);
    }
}

void DragManagerInfi::SendEnterEvent(eng::SceneObject* box) {
    ForReceivers(box, [](BaseEventReceiver* r) { r->Enter(); });
}

void DragManagerInfi::SendExitEvent(eng::SceneObject* box) {
    ForReceivers(box, [](BaseEventReceiver* r) { r->Exit(); });
}

void DragManagerInfi::SendBottomEvent(eng::SceneObject* box, eng::Transform* view) {
    ForReceivers(box, [view](BaseEventReceiver* r) { r->Bottom(view); });
}

void DragManagerInfi::SendUpdateEvent(eng::SceneObject* box) {
    ForReceivers(box, [](BaseEventReceiver* r) { r->UpdateReceiver(); });
}

void DragManagerInfi::SendInitEvent(eng::SceneObject* box, int curItemIndex, bool dragDown) {
    const int n = MaxPassCount();
    if (n == 0) return;
    // Dragging down keeps the index and the other direction takes the one before: 3 becomes 2, and
    // 0 is held at 0. The value goes to Init(int), a separate overload from the Init() run at a
    // receiver's start.
    const int index = std::clamp(curItemIndex - (dragDown ? 0 : 1), 0, n - 1);
    eng::SceneObject* parent = box ? box->GetParent() : nullptr;
    if (!parent) return;
    for (BaseEventReceiver* r : parent->GetComponents<BaseEventReceiver>())
        if (r->IsEnabled()) r->Init(index);
}

void DragManagerInfi::SendEnterEvent(int index) {
    // The index versions use the lists gathered by Init() and do not set the layout or test for
    // enabled receivers, unlike the versions that take a box.
    if (index < 0 || index >= (int)eventReceivers.size()) return;
    for (auto& r : eventReceivers[(size_t)index].receiverList)
        if (BaseEventReceiver* p = r.Get()) p->Enter();
}

void DragManagerInfi::SendExitEvent(int index) {
    if (index < 0 || index >= (int)eventReceivers.size()) return;
    for (auto& r : eventReceivers[(size_t)index].receiverList)
        if (BaseEventReceiver* p = r.Get()) p->Exit();
}

void DragManagerInfi::UpdateReceivers() {
    for (auto& e : eventReceivers)
        for (auto& r : e.receiverList)
            if (BaseEventReceiver* p = r.Get()) p->UpdateReceiver();
}

void DragManagerInfi::UpdateCurReceivers() {
    auto grandparent = [](eng::SceneObject* box) {
        eng::SceneObject* p = box->GetParent();
        eng::SceneObject* g = p ? p->GetParent() : nullptr;
        return g ? g->GetName() : std::string();
    };
    if (eng::SceneObject* box = currentItemBoxEnter.Get()) {
        eng::Log::Info("currentItemBoxEnter" + grandparent(box));
        // Init goes out before the update so the update works with the new index. The previous
        // panel below gets the update alone.
        SendInitEvent(box, currentItemCanSee, isDragDown);
        SendUpdateEvent(box);
    }
    if (eng::SceneObject* box = lastItemBoxEnter.Get()) {
        eng::Log::Info("lastItemBoxEnter" + grandparent(box));
        SendUpdateEvent(box);
    }
}

// ---- authoring --------------------------------------------------------------------

void DragManagerInfi::Init() {
    WrapContentPropertyInfi* holder = wrapSceneProperty.Get();
    if (!holder) {
        level::Warn(this, "DragManagerInfi", "Init: no wrapSceneProperty");
        return;
    }
    // Cleared first, so running Init again rebuilds the lists instead of doubling them.
    eventReceivers.clear();
    for (auto& panel : holder->itemList) {
        ItemEvent e;
        if (eng::SceneObject* o = panel.Get())
            for (BaseEventReceiver* r : o->GetComponentsInChildren<BaseEventReceiver>(false))
                if (r->IsEnabled()) e.receiverList.emplace_back(r);
        // Added for an empty panel reference too, which keeps positions in eventReceivers equal to
        // panel indices.
        eventReceivers.push_back(std::move(e));
    }
    // The layout is rebuilt and its tops copied before the loop below, so each receiver's
    // Init(int) meets finished values.
    holder->InitWrapContentProperty();
    itemTopYList = holder->itemBorderTopPosYList;
    for (size_t i = 0; i < eventReceivers.size(); ++i)
        for (auto& r : eventReceivers[i].receiverList)
            if (BaseEventReceiver* p = r.Get(); p && p->IsEnabled()) {
                p->SetObserved(holder);
                p->SetSceneDragInput(SceneDrag::Instance());
                p->Init((int)i);
            }
    BlackboardData::canShowWhiteLine = !cancelShowWhiteLine;
}

ENG_REGISTER(ItemEvent) { eng::Reg<ItemEvent>("ItemEvent").Field("receiverList", &ItemEvent::receiverList); }

ENG_REGISTER(Location) {
    // GetNextItemTopPos calculates with these numbers, so their values matter as well as their
    // order.
    eng::RegisterEnum<Location>("Location", {{"Bottom", 0}, {"Center", 1}, {"Top", 2}});
}

ENG_REGISTER(DragManagerInfi) {
    // DelayOpenLockCurItem is registered under the same name that SetLockCurItem passes to Invoke
    // and CancelInvoke.
    eng::Reg<DragManagerInfi, BaseObject>("DragManagerInfi")
        .Field("wrapSceneProperty", &DragManagerInfi::wrapSceneProperty)
        .Field("hero", &DragManagerInfi::hero)
        .Field("wrapView", &DragManagerInfi::wrapView)
        .Field("eventReceivers", &DragManagerInfi::eventReceivers)
        .Field("cancelShowWhiteLine", &DragManagerInfi::cancelShowWhiteLine)
        .Field("isReverse", &DragManagerInfi::isReverse)
        .Field("allPass", &DragManagerInfi::allPass)
        .Field("closeReloadData", &DragManagerInfi::closeReloadData)
        .Field("reloadItemPosIndex", &DragManagerInfi::reloadItemPosIndex)
        .Field("reloadPassCount", &DragManagerInfi::reloadPassCount)
        .Field("itemTopYList", &DragManagerInfi::itemTopYList)
        .Method("SetLockWrapContent", &DragManagerInfi::SetLockWrapContent)
        .Method("SetLockCurItem", &DragManagerInfi::SetLockCurItem)
        .Method("DelayOpenLockCurItem", &DragManagerInfi::DelayOpenLockCurItem)
        .Method("CancelShowWhiteLine", &DragManagerInfi::CancelShowWhiteLine)
        .Method("OpenShowWhiteLine", &DragManagerInfi::OpenShowWhiteLine)
        .Method("GetCurItemIndex", &DragManagerInfi::GetCurItemIndex)
        .Method("Init", &DragManagerInfi::Init);
}
