#pragma once
// DragManagerInfi: the streamed strip controller (tagged "DragManager"). Every
// frame, run by the level driver (MainManagerInfi):
//   1. clamp: the anchor ("hero") stays between the top border and the drag limit
//      of the panel due (BlackboardData::passCount, clamped to the strip), or
//      between the lock borders while a current-panel lock holds;
//   2. arrival: resting within 0.1 of a panel's drag limit sends the bottom notice
//      to the box in view every frame; arriving at the due panel's limit raises
//      On_BottomItemHandles once (again only after the anchor moved 1 unit away);
//      the current panel is the last whose top border is at or above the anchor;
//   3. panel in view: one 2D ray on "ItemBox" from the screen centre (the top
//      centre while the anchor rises); a new box gets exit (old) then enter (new),
//      sent only to the enabled receivers on the hit box's parent;
//   4. scroll freeze (SetLockWrapContent); 5. borders for the next frame.
// The driver's late step clamps again.
//
// Before its first frame it shifts the holder's stored lists to the actual
// camera half height C (s = (2C - 23.4) / 2) and restores the progress: the
// saved pass count and scroll position of the level (by jump state; jumpLevel
// keeps the position written before the load except in "K7"), or
// reloadItemPosIndex / reloadPassCount with closeReloadData; allPass passes all.
//
// Bad level data is checked, logged once and skipped: an empty strip, an index
// outside the lists, a missing anchor or camera.

#include "game/audio/StripViews.h"
#include "game/core/BaseObject.h"

#include "engine/scene/Event.h"

#include <string>
#include <vector>

class BaseEventReceiver;
class SceneDrag;
class WrapContentPropertyInfi;

// The receivers of one panel, as the authoring initialisation found them.
struct ItemEvent {
    std::vector<eng::Ref<BaseEventReceiver>> receiverList;
};

enum class Location { Bottom = 0, Center = 1, Top = 2 };

class DragManagerInfi : public BaseObject, public StripControllerView {
public:
    using BottomItem = eng::Delegate<void(int)>;

    // ---- designer-set ----
    eng::Ref<WrapContentPropertyInfi> wrapSceneProperty;
    eng::Ref<eng::Transform> hero;
    eng::Ref<eng::Transform> wrapView;
    std::vector<ItemEvent> eventReceivers;
    bool cancelShowWhiteLine = false;
    bool isReverse = false;
    bool allPass = false;
    bool closeReloadData = false;
    int reloadItemPosIndex = 0;
    int reloadPassCount = 0;
    std::vector<float> itemTopYList;

    // ---- run-time state ----
    int currentItemCanSee = -1;
    bool isDragDown = true;
    eng::Ref<eng::SceneObject> currentItemBoxEnter;
    eng::Ref<eng::SceneObject> lastItemBoxEnter;
    uint32_t mask = 0;
    float topPos = 0;
    float bottomPos = 0;
    float wrapContentY = 0;
    float lastWrapContentY = 1;
    float curWrapContentPos = 0;
    float preWrapContentPos = -1;
    bool isChangePos = true;
    bool isLockWrapContent = false;
    eng::Vector3 initWrapLockPos{0};
    float lockItemTopBorder = 0;
    float lockItemBottomBorder = 0;
    bool canUpdateMaxDragPos = true;
    eng::Vector3 wrapPos{0};

    // Class-wide: the current-panel lock is active (outlives the controller).
    static inline bool isLockCurItem = false;
    static inline eng::Event<int> On_BottomItemHandles;  // (index of the panel arrived at)

    // ---- operations ----
    void OnUpdate();
    void OnLateUpdate();
    void SetLockWrapContent(bool isLock);
    // Lock: the anchor tweens to panel n in 1 s under the input mask, then is held
    // between the lock borders. Unlock (or the controller's end) cancels a pending
    // lock and hides the mask.
    void SetLockCurItem(bool isLock, int lockItemId);
    void DelayOpenLockCurItem();
    void CancelShowWhiteLine();
    void OpenShowWhiteLine();
    int GetCurItemIndex() override { return currentItemCanSee; }
    // Transform of the panel root in view (the hit box's parent), or nullptr.
    eng::Transform* GetCurItemCanSee() override;
    bool isCanDrag() const { return wrapPos.y > bottomPos; }
    float GetMaxPos() const { return bottomPos; }
    int MaxPassCount() const { return (int)itemTopYList.size(); }
    eng::Vector3 GetNextItemTopPos(Location location, int curIndex);
    eng::Transform* GetNextItem();
    eng::Transform* GetItemInList(int index);
    int GetItemIndex(eng::Transform* t);
    float GetCurItemHightDiffer();
    float GetItemHightDiffer(eng::Transform* t);
    float GetItemTopY(int index);
    void SendEnterEvent(eng::SceneObject* box);
    void SendExitEvent(eng::SceneObject* box);
    void SendBottomEvent(eng::SceneObject* box, eng::Transform* view);
    void SendUpdateEvent(eng::SceneObject* box);
    void SendInitEvent(eng::SceneObject* box, int curItemIndex, bool dragDown);
    void SendEnterEvent(int index);
    void SendExitEvent(int index);
    void UpdateReceivers();
    void UpdateCurReceivers();
    // Authoring: registers each panel's receivers, lays the strip out, initialises them.
    void Init();

    // The stored lists shifted to camera half height c (see above).
    void AdaptLayout(float c);
    // The start-up restore of the progress (see above).
    void RestoreProgress();

    void OnEnable() override;
    void OnDisable() override;
    void OnReadyStart() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateMaxDragPos();
    void UpdateCurItemIndex();
    void UpdateCurrentItemCanSee();
    void UpdateLockWrapContent();
    void UpdateLockCurItem();
    void CancelUpdateMaxDragPos(const std::string& level);
    void OnChangePassCount();
    eng::SceneObject* RayBox(eng::Vector2 screenPoint);
    float Limit(int index);
    float Differ(int index);
    float Top(int index);
    eng::Vector3 Pos(int index);
    eng::Transform* HeroByName();
    template <class F>
    void ForReceivers(eng::SceneObject* box, F f);

    eng::Ref<eng::Transform> heroTransform;  // the object named "Hero", for the freeze
    bool lockPending = false;                // "DelayOpenLockCurItem" is due
    bool warnedEmpty = false, warnedRange = false, warnedCamera = false, warnedNoHolder = false;
};
