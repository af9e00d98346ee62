/*
 * Recycles a fixed set of children around the centre of a clip window, so a few objects can stand
 * for a long list. A sort method fills mChildren and lays the items out; from then on each clip
 * move runs WrapContent, which shifts items by the list's length and reports them through
 * UpdateItem. The order in mChildren supplies the index given to the callback and holds until the
 * next sort.
 */
#include "game/ui/VeskWrapContent.h"

#include "game/core/VeskTool.h"
#include "game/ui/VeskWrapView.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

#include <algorithm>
#include <cmath>

bool VeskWrapContent::CacheWrapView() {
    // The search up the parents is repeated on later calls until a view is found.
    if (!mWrapView) mWrapView = VeskTool::FindInParents<VeskWrapView>(GetObject());
    return (bool)mWrapView;
}

const std::array<eng::Vector3, 4>* VeskWrapContent::worldCorners() {
    return CacheWrapView() ? &mWrapView->WorldCorners() : nullptr;
}

bool VeskWrapContent::CheckItemSize() {
    if (itemSize != 0) return true;
    if (!warnedItemSize) eng::Log::Error("VeskWrapContent: itemSize of " + VeskTool::GetHierarchy(GetObject()) + " is 0; the list is left as it is", this);
    // The flag is not cleared again, so a size that returns to 0 later is not logged a second
    // time.
    warnedItemSize = true;
    return false;
}

void VeskWrapContent::OnStart() {
    BaseObject::OnStart();
    // Sorting comes first because it fills both mChildren and mWrapView, which the next two lines
    // use. The subscription is made only here, so the view has to be found by now for scrolling to
    // reach the list.
    SortBasedOnWrapViewMovement();
    WrapContent();
    if (VeskWrapView* v = mWrapView.Get()) v->onClipMove.Add(eng::Delegate<void(VeskWrapView*)>(this, &VeskWrapContent::OnMove, "OnMove"));
    mFirstTime = false;
}

void VeskWrapContent::OnDestroy() {
    BaseObject::OnDestroy();
    if (VeskWrapView* v = mWrapView.Get()) v->onClipMove.Remove(eng::Delegate<void(VeskWrapView*)>(this, &VeskWrapContent::OnMove, "OnMove"));
}

void VeskWrapContent::OnMove(VeskWrapView*) { WrapContent(); }

void VeskWrapContent::Collect() {
    mChildren.clear();
    eng::Transform* t = GetTransform();
    for (size_t i = 0; i < t->ChildCount(); ++i) {
        eng::Transform* c = t->GetChild(i);
        // Items switched off by culling count as inactive too, so with hideInactive a later sort
        // leaves them out.
        if (hideInactive && !c->GetObject()->ActiveInHierarchy()) continue;
        mChildren.emplace_back(c);
    }
}

void VeskWrapContent::SortBasedOnWrapViewMovement() {
    if (!CacheWrapView()) return;
    Collect();
    std::stable_sort(mChildren.begin(), mChildren.end(), [this](const eng::Ref<eng::Transform>& a, const eng::Ref<eng::Transform>& b) {
        // A column sorts by falling y, which puts the top item first. The stable sort keeps child
        // order for equal positions.
        return isHorizontal ? a->LocalPosition().x < b->LocalPosition().x : a->LocalPosition().y > b->LocalPosition().y;
    });
    ResetChildPositions();
}

void VeskWrapContent::SortAlphabetically() {
    if (!CacheWrapView()) return;
    Collect();
    std::stable_sort(mChildren.begin(), mChildren.end(), [](const eng::Ref<eng::Transform>& a, const eng::Ref<eng::Transform>& b) {
        // Names compare as text, so "Item10" comes before "Item2".
        return a->GetObject()->GetName() < b->GetObject()->GetName();
    });
    ResetChildPositions();
}

void VeskWrapContent::ResetChildPositions() {
    for (size_t i = 0; i < mChildren.size(); ++i) {
        eng::Transform* t = mChildren[i].Get();
        if (!t) continue;
        const float at = itemSize * (float)i;
        t->SetLocalPosition(isHorizontal ? eng::Vector3(at, 0, 0) : eng::Vector3(0, -at, 0));
        UpdateItem(t, (int)i);
    }
}

void VeskWrapContent::WrapContent() {
    if (!CacheWrapView() || !CheckItemSize()) return;
    VeskWrapView* view = mWrapView.Get();
    // Six items of size 100 give extents 300 and span 600: an item 310 below the centre moves to
    // 290 above it. One exactly 300 away stays, which keeps it from flipping between the ends.
    const float extents = itemSize * (float)mChildren.size() * 0.5f;
    const float span = extents * 2;
    const std::array<eng::Vector3, 4>& world = view->WorldCorners();
    eng::Transform* me = GetTransform();
    // Opposite corners are enough for both limits. They are converted before the loop because its
    // callbacks could ask another view for corners and overwrite the shared array.
    const eng::Vector3 c0 = me->InverseTransformPoint(world[0]);
    const eng::Vector3 c2 = me->InverseTransformPoint(world[2]);
    const int axis = isHorizontal ? 0 : 1;
    const float center = (c0[axis] + c2[axis]) * 0.5f;
    const float min = c0[axis] - itemSize, max = c2[axis] + itemSize;
    const float shift = view->clipOffset[axis] - me->LocalPosition()[axis];
    for (size_t i = 0; i < mChildren.size(); ++i) {
        eng::Transform* t = mChildren[i].Get();
        if (!t) continue;
        eng::Vector3 p = t->LocalPosition();
        float d = p[axis] - center;
        if (d < -extents) {
            p[axis] += span;
            t->SetLocalPosition(p);
            UpdateItem(t, (int)i);
            d = p[axis] - center;
        } else if (d > extents) {
            p[axis] -= span;
            t->SetLocalPosition(p);
            UpdateItem(t, (int)i);
            d = p[axis] - center;
        } else if (mFirstTime) {
            UpdateItem(t, (int)i);
        }
        // With clipCenter 0 and the list directly under an unscaled view, shift equals center, so
        // d becomes the item's local position again, the space of min and max. A window from -200
        // to 200 with itemSize 100 keeps 290 active and switches 300 off.
        if (cullContent) {
            d += shift;
            const bool on = d > min && d < max;
            if (t->GetObject()->ActiveSelf() != on) t->GetObject()->SetActive(on);
        }
    }
}

void VeskWrapContent::UpdateItem(eng::Transform* item, int index) {
    if (!onInitializeItem || !item || !CheckItemSize()) return;
    const float at = isHorizontal ? item->LocalPosition().x : item->LocalPosition().y;
    // Rounds to nearest so that float drift does not change the index: -199.99 with itemSize 100
    // gives -2, where a plain cast would give -1.
    const int realIndex = (int)std::nearbyint(at / itemSize);
    onInitializeItem(item->GetObject(), index, realIndex);
}

ENG_REGISTER(VeskWrapContent) {
    eng::Reg<VeskWrapContent, BaseObject>("VeskWrapContent")
        .Field("itemSize", &VeskWrapContent::itemSize)
        .Field("cullContent", &VeskWrapContent::cullContent)
        .Field("hideInactive", &VeskWrapContent::hideInactive)
        .Field("isHorizontal", &VeskWrapContent::isHorizontal)
        .Method("WrapContent", &VeskWrapContent::WrapContent)
        .Method("SortBasedOnWrapViewMovement", &VeskWrapContent::SortBasedOnWrapViewMovement)
        .Method("SortAlphabetically", &VeskWrapContent::SortAlphabetically);
}
