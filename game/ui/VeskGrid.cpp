/*
 * Computes cell positions for the children of a transform and moves them there, directly or
 * through springs. GetChildList filters and orders the children, and ResetPosition places that
 * list in two passes: first cells counted from the origin, then a shift of the whole block for the
 * pivot. Reposition joins the two and raises onReposition; AddChild and RemoveChild lay out
 * without raising it. Start and Update each do one layout and then disable the component, so a
 * further automatic layout needs it enabled again.
 */
#include "game/ui/VeskGrid.h"

#include "game/tween/SpringPosition.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

// Only asks: the layout runs in the next Update, so several requests before it cost one pass.
void VeskGrid::repositionNow(bool value) {
    if (!value) return;
    mReposition = true;
    SetEnabled(true);
}

std::vector<eng::Transform*> VeskGrid::GetChildList() {
    std::vector<eng::Transform*> list;
    eng::Transform* t = GetTransform();
    for (size_t i = 0; i < t->ChildCount(); ++i) {
        eng::Transform* c = t->GetChild(i);
        if (hideInactive && !c->GetObject()->ActiveInHierarchy()) continue;
        list.push_back(c);
    }
    // CellSnap takes each cell from the child's own position, so order has no effect there.
    if (sorting == Sorting::None || arrangement == Arrangement::CellSnap) return list;
    // Stable, so children that compare equal keep their sibling order and do not swap between
    // layouts.
    auto by = [&](auto less) { std::stable_sort(list.begin(), list.end(), less); };
    switch (sorting) {
    case Sorting::Alphabetic: by([](eng::Transform* a, eng::Transform* b) { return a->GetObject()->GetName() < b->GetObject()->GetName(); }); break;
    case Sorting::Horizontal: by([](eng::Transform* a, eng::Transform* b) { return a->LocalPosition().x < b->LocalPosition().x; }); break;
    case Sorting::Vertical: by([](eng::Transform* a, eng::Transform* b) { return a->LocalPosition().y > b->LocalPosition().y; }); break;
    case Sorting::Custom:
        if (onCustomSort) by(onCustomSort);
        else Sort(list);
        break;
    case Sorting::None: break;
    }
    return list;
}

eng::Transform* VeskGrid::GetChild(int index) {
    std::vector<eng::Transform*> list = GetChildList();
    return index >= 0 && index < (int)list.size() ? list[(size_t)index] : nullptr;
}

int VeskGrid::GetIndex(eng::Transform* trans) {
    std::vector<eng::Transform*> list = GetChildList();
    auto it = std::find(list.begin(), list.end(), trans);
    return it == list.end() ? -1 : (int)(it - list.begin());
}

void VeskGrid::AddChild(eng::Transform* trans, bool) {
    if (!trans) return;
    trans->SetParent(GetTransform(), true);
    ResetPosition(GetChildList());
}

// t stays parented to the grid and is merely left out of the list for this layout.
bool VeskGrid::RemoveChild(eng::Transform* t) {
    std::vector<eng::Transform*> list = GetChildList();
    auto it = std::find(list.begin(), list.end(), t);
    if (it == list.end()) return false;
    list.erase(it);
    ResetPosition(list);
    return true;
}

void VeskGrid::Reposition() {
    if (!mInitDone && GetObject()->ActiveInHierarchy()) Init();
    ResetPosition(GetChildList());
    if (onReposition) onReposition();
}

void VeskGrid::ResetPosition(const std::vector<eng::Transform*>& list) {
    mReposition = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (eng::Transform* t : list) {
        const eng::Vector3 p = t->LocalPosition();
        eng::Vector3 target = p;
        if (arrangement == Arrangement::CellSnap) {
            // Halves round to the even cell: with width 100, x 250 snaps to 200 but 350 to 400. A
            // width of 0 leaves x alone and avoids the division.
            if (cellWidth > 0) target.x = std::nearbyint(p.x / cellWidth) * cellWidth;
            if (cellHeight > 0) target.y = std::nearbyint(p.y / cellHeight) * cellHeight;
        } else if (arrangement == Arrangement::Horizontal) {
            // x counts along a line and y counts lines. With maxPerLine 3 the sixth item has x 2,
            // y 1: two cells right and one down here, one right and two down in Vertical.
            target = {cellWidth * (float)x, -cellHeight * (float)y, p.z};
        } else {
            target = {cellWidth * (float)y, -cellHeight * (float)x, p.z};
        }
        const eng::Vector3 d = target - p;
        // Squared distance, so moves shorter than 0.01 units are set at once.
        if (animateSmoothly && d.x * d.x + d.y * d.y + d.z * d.z >= 0.0001f) {
            SpringPosition* sp = SpringPosition::Begin(t->GetObject(), target, 15);
            if (sp) sp->ignoreTimeScale = true;
        } else {
            t->SetLocalPosition(target);
        }
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (maxPerLine > 0 && x + 1 >= maxPerLine) {
            ++y;
            x = 0;
        } else {
            ++x;
        }
    }
    if (pivot == VeskPivot::TopLeft) return;
    const eng::Vector2 po = VeskMath::GetPivotOffset(pivot);
    const bool h = arrangement == Arrangement::Horizontal;
    // The block spans the outermost cell origins: three columns of 100 give maxX 2 and a span of
    // 200, so a po.x of 0.5 shifts each child left by 100.
    const float fx = eng::Mathf::Lerp(0, cellWidth * (float)(h ? maxX : maxY), po.x);
    const float fy = eng::Mathf::Lerp(-cellHeight * (float)(h ? maxY : maxX), 0, po.y);
    eng::Transform* me = GetTransform();
    for (size_t i = 0; i < me->ChildCount(); ++i) {
        eng::Transform* t = me->GetChild(i);
        SpringPosition* sp = t->GetObject()->GetComponent<SpringPosition>();
        // A running spring would overwrite a shifted position, so its goal is shifted instead.
        if (sp && sp->IsEnabled()) {
            sp->target.x -= fx;
            sp->target.y -= fy;
        } else {
            eng::Vector3 p = t->LocalPosition();
            p.x -= fx;
            p.y -= fy;
            t->SetLocalPosition(p);
        }
    }
}

void VeskGrid::Start() {
    Init();
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    Reposition();
    // Restored so that later layouts spring as configured.
    animateSmoothly = smooth;
    SetEnabled(false);
}

void VeskGrid::Update() {
    Reposition();
    SetEnabled(false);
}

ENG_REGISTER(VeskGrid) {
    eng::RegisterEnum<VeskGrid::Arrangement>("VeskGrid.Arrangement", {{"Horizontal", 0}, {"Vertical", 1}, {"CellSnap", 2}});
    eng::RegisterEnum<VeskGrid::Sorting>("VeskGrid.Sorting",
                                         {{"None", 0}, {"Alphabetic", 1}, {"Horizontal", 2}, {"Vertical", 3}, {"Custom", 4}});
    eng::Reg<VeskGrid, eng::Behaviour>("VeskGrid")
        .Field("arrangement", &VeskGrid::arrangement)
        .Field("sorting", &VeskGrid::sorting)
        .Field("pivot", &VeskGrid::pivot)
        .Field("maxPerLine", &VeskGrid::maxPerLine)
        .Field("cellWidth", &VeskGrid::cellWidth)
        .Field("cellHeight", &VeskGrid::cellHeight)
        .Field("animateSmoothly", &VeskGrid::animateSmoothly)
        .Field("hideInactive", &VeskGrid::hideInactive)
        .Method("Reposition", &VeskGrid::Reposition)
        .Method("repositionNow", &VeskGrid::repositionNow);
}
