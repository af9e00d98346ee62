#pragma once
// WrapContentPropertyInfi: the layout holder of the streamed strip (tagged
// "WrapContent"). The panels are the children of `content`, each rooted in a
// StreamerParent. The authoring bake (InitWrapContentProperty) measures every
// panel for the reference camera height 23.4 and stacks them downward; the six
// lists are level data, stored with the scene and restored exactly. When the
// level starts, the streamed controller shifts the lists in place to the actual
// camera (DragManagerInfi).
//
// Per panel i, with differ d(i) = 11.7 - half height (world units):
//   itemPosList            world position of the panel root
//   itemSpriteDifferList   d(i)
//   dragMaxPosList         anchor height at which the panel's lower edge meets
//                          the screen's (its centre when not taller than the screen)
//   itemHaltfHightList     the measured half height
//   itemBorderTopPosYList  scroll height at which the panel becomes current
// Indexed reads outside a list log one warning and give 0 (or the zero vector).

#include "game/audio/StripViews.h"
#include "game/core/BaseObject.h"

#include <vector>

class SpriteProperty;

class WrapContentPropertyInfi : public BaseObject, public StripLayoutView {
public:
    static constexpr float ReferenceCameraHight = 23.4f;

    float interval = 0.01f;
    bool autoFixCenter = true;
    float cameraHight = ReferenceCameraHight;
    bool isToBottom = false;
    std::vector<eng::Ref<eng::SceneObject>> itemList;
    std::vector<eng::Vector3> itemPosList;
    std::vector<float> itemSpriteDifferList;
    std::vector<float> dragMaxPosList;
    std::vector<float> itemHaltfHightList;
    std::vector<float> itemBorderTopPosYList;
    eng::Ref<SpriteProperty> spriteProperty;
    eng::Ref<eng::Transform> content;

    // Authoring: measures and stacks the children of content (see above).
    void InitWrapContentProperty();
    // itemList := the children of content, in order.
    void AddItemList();
    // Applies BlackboardData::wrapPosY to the holder's own object (classic rule;
    // the streamed level places the hero instead).
    void InitPos();
    bool IsToBottom() const { return isToBottom; }
    void SetIsToBottom(bool value) { isToBottom = value; }
    float GetItemListBottomY();

    float GetMaxDragPos(int index);
    std::vector<float>& GetItemBorderTopPosYList() { return itemBorderTopPosYList; }
    std::vector<eng::Ref<eng::SceneObject>>& GetItemList() { return itemList; }
    eng::Vector3 GetItemPos(int index) const override;
    float GetItemTopY(int index);
    float GetCamHight() const { return cameraHight; }
    float GetItemListHalfHight(int index);
    int GetItemIndex(const eng::SceneObject* panel) const;
    float GetItemSpriteDiffer(int index);
    int GetItemCount() const override { return (int)itemPosList.size(); }

    eng::Transform* Content() const { return content.Get(); }
    void SetContent(eng::Transform* t) { content = t; }
    void SetCamHight(float h) { cameraHight = h; }

private:
    float Read(const std::vector<float>& list, int index, const char* name);
    mutable bool warnedRange = false;
};
