#pragma once
// VeskWrapContent: an endless list made of its children. They are laid out
// `itemSize` apart in a row (x) or a column (y, downward), and whenever the
// nearest VeskWrapView above scrolls, an item farther than half the list from
// the window's centre jumps by the list's length to the other end and is told
// its new place through onInitializeItem(item, index, realIndex): realIndex is
// its position in items (a column counts 0, -1, -2 ... downward). With
// cullContent an item is active only while it is less than one itemSize
// outside the window. An itemSize of 0 cannot lay anything out: logged once,
// nothing moves.

#include "game/core/BaseObject.h"

#include "engine/scene/Delegate.h"

#include <array>
#include <vector>

class VeskWrapView;

class VeskWrapContent : public BaseObject {
public:
    float itemSize = 1;
    bool cullContent = true;
    bool hideInactive = false;
    bool isHorizontal = false;
    eng::Delegate<void(eng::SceneObject*, int, int)> onInitializeItem;

    bool CacheWrapView();
    // The window's world corners, or nullptr without a view.
    const std::array<eng::Vector3, 4>* worldCorners();
    const std::vector<eng::Ref<eng::Transform>>& Children() const { return mChildren; }

    virtual void OnMove(VeskWrapView* view);
    virtual void SortBasedOnWrapViewMovement();
    virtual void SortAlphabetically();
    virtual void ResetChildPositions();
    virtual void WrapContent();
    virtual void UpdateItem(eng::Transform* item, int index);

    void OnStart() override;
    void OnDestroy() override;

private:
    void Collect();
    bool CheckItemSize();
    eng::Ref<VeskWrapView> mWrapView;
    std::vector<eng::Ref<eng::Transform>> mChildren;
    bool mFirstTime = true;
    bool warnedItemSize = false;
};
