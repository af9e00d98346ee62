/*
 * Both public methods rebuild childList from the current hierarchy, then write local positions
 * along the axis chosen by sortDir. Children keep their sibling order, which alone decides their
 * places; their old positions are not compared. Either method can be run again after children are
 * added or removed.
 */
#include "game/core/SortChildTool.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

using namespace eng;

void SortChildTool::CollectChildren() {
    childList.clear();
    Transform* parent = sortParent.Get();
    if (!parent) parent = GetTransform();
    if (!parent) return;
    for (size_t i = 0; i < parent->ChildCount(); ++i) childList.emplace_back(parent->GetChild(i));
}

float SortChildTool::AxisOf(const Transform* t) const {
    const Vector3 p = t->LocalPosition();
    return sortDir == Direction::Vertical ? p.y : p.x;
}

void SortChildTool::Place(Transform* t, float value) const {
    const Vector3 p = t->LocalPosition();
    if (sortDir == Direction::Vertical) t->SetLocalPosition(Vector3(0.0f, value, p.z));
    else t->SetLocalPosition(Vector3(value, 0.0f, p.z));
}

void SortChildTool::SortByFirst() {
    CollectChildren();
    if (childList.empty()) return;
    // The first child is only read, so it also keeps its offset on the other axis. With base 10
    // and interval 4, the next two go to 6 and 2.
    const float base = AxisOf(childList[0].Get());
    for (size_t i = 1; i < childList.size(); ++i)
        if (Transform* t = childList[i].Get()) Place(t, base - interval * (float)i);
}

void SortChildTool::SortByParentCenter() {
    CollectChildren();
    if (childList.empty()) return;
    // Half the number of gaps, which centres the row on zero: 4 children give 1.5, so interval 10
    // places them at 15, 5, -5 and -15.
    const float half = ((float)childList.size() - 1.0f) / 2.0f;
    for (size_t k = 0; k < childList.size(); ++k)
        if (Transform* t = childList[k].Get()) Place(t, interval * (half - (float)k));
}

ENG_REGISTER(SortChildTool) {
    eng::RegisterEnum<SortChildTool::Direction>("SortChildTool.Direction", {{"Vertical", 0}, {"Horizontal", 1}});
    eng::Reg<SortChildTool, BaseObject>("SortChildTool")
        .Field("sortParent", &SortChildTool::sortParent)
        .Field("interval", &SortChildTool::interval)
        .Field("sortDir", &SortChildTool::sortDir)
        .Method("SortByFirst", &SortChildTool::SortByFirst)
        .Method("SortByParentCenter", &SortChildTool::SortByParentCenter);
}
