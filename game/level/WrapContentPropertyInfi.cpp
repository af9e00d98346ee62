/*
 * Measures the panels of a vertical strip, stacks them downward and answers indexed questions
 * about the result. AddItemList collects the panels and InitWrapContentProperty then works from
 * that list, so the two must run in this order; the second does not call the first. The per-panel
 * lists are filled in step, so one index means the same panel in each of them. InitPos is separate
 * and only moves the holder itself, using the scroll height kept in BlackboardData.
 */
#include "game/level/WrapContentPropertyInfi.h"

#include "game/level/BlackboardData.h"
#include "game/level/scripting/LevelLog.h"
#include "game/level/SpriteProperty.h"
#include "game/level/StreamerParent.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneManager.h"

namespace {

// Depth-first search in which a component on o wins over its descendants. Inactive children are
// skipped with everything below them.
SpriteProperty* FirstMeasurer(eng::SceneObject* o) {
    if (SpriteProperty* p = o->GetComponent<SpriteProperty>()) return p;
    for (const auto& child : o->Children())
        if (child->ActiveSelf())
            if (SpriteProperty* p = FirstMeasurer(child.get())) return p;
    return nullptr;
}

} // namespace

void WrapContentPropertyInfi::AddItemList() {
    itemList.clear();
    eng::Transform* parent = content.Get();
    if (!parent) {
        level::Warn(this, "WrapContentPropertyInfi", "no content; no panels");
        return;
    }
    for (size_t i = 0; i < parent->ChildCount(); ++i) itemList.emplace_back(parent->GetChild(i)->GetObject());
}

void WrapContentPropertyInfi::InitWrapContentProperty() {
    itemPosList.clear();
    itemSpriteDifferList.clear();
    dragMaxPosList.clear();
    itemHaltfHightList.clear();
    itemBorderTopPosYList.clear();
    cameraHight = ReferenceCameraHight;
    const float h = cameraHight;
    for (size_t i = 0; i < itemList.size(); ++i) {
        eng::SceneObject* panel = itemList[i].Get();
        if (!panel) {
            level::Warn(this, "WrapContentPropertyInfi", "panel " + std::to_string(i) + " is missing; the layout stops there");
            // Stopping instead of skipping keeps the indices aligned: the next panel reads
            // itemSpriteDifferList[i - 1] and itemPosList.back() as the same predecessor. The
            // lists then end up shorter than itemList, and GetItemCount counts only the panels
            // laid out.
            break;
        }
        // The id has to equal the panel's place in itemList, because the indexed getters are keyed
        // by that place.
        if (StreamerParent* root = panel->GetComponent<StreamerParent>()) root->id = (int)i;
        SpriteProperty* sp = FirstMeasurer(panel);
        // Overwritten on each pass, so after the loop it holds the last panel's measurer, or null
        // if that panel had none.
        spriteProperty = sp;
        // These defaults agree with each other: a half height of 11.7 means a differ of 11.7 -
        // 11.7 = 0.
        float d = 0, half = SpriteProperty::ReferenceHalfHight;
        if (sp) {
            sp->CaculateDiffer();
            d = sp->differCamValue;
            half = sp->halfHight;
        } else {
            level::Warn(this, "WrapContentPropertyInfi",
                        "panel \"" + panel->GetName() + "\" has no SpriteProperty; laid out one screen tall");
        }
        itemSpriteDifferList.push_back(d);
        itemHaltfHightList.push_back(half);
        // The positions below are given to the panel root, so its first child is put at the root's
        // origin to keep an offset there from shifting the content.
        if (eng::SceneObject* first = panel->GetChild(0)) first->GetTransform()->SetLocalPosition({0, 0, 0});
        eng::Transform* t = panel->GetTransform();
        if (i == 0) {
            // A panel taller than the screen is lowered by its excess so that its upper edge meets
            // the screen's. With a half height of 16.7, d is -5: the centre goes to -5 and the
            // upper edge to -5 + 16.7 = 11.7. The lower edge is then at -21.7, which meets the
            // screen's lower edge at an anchor of 2 * d = -10.
            const eng::Vector3 p = d < 0 ? eng::Vector3(0, d, 0) : eng::Vector3(0, 0, 0);
            t->SetPosition(p);
            dragMaxPosList.push_back(d < 0 ? 2 * d : 0);
            itemPosList.push_back(t->Position());
            itemBorderTopPosYList.push_back(0);
            continue;
        }
        const eng::Vector3 prev = itemPosList.back();
        const float dPrev = itemSpriteDifferList[i - 1];
        // Centres lie one screen plus interval apart, and each tall neighbour adds its excess.
        // After a first panel with d = -5, a second with d = 0 gets 23.4 + 0.01 + 5 = 28.41 and
        // lands at -5 - 28.41 = -33.41; its upper edge at -21.71 leaves the 0.01 gap. A panel
        // shorter than the screen still takes a full screen, since a positive d is not subtracted.
        float g = h + interval;
        if (dPrev < 0) g += -dPrev;
        if (d < 0) g += -d;
        t->SetPosition(prev - eng::Vector3(0, g, 0));
        const float y = t->Position().y;
        dragMaxPosList.push_back(d < 0 ? y + d : y);
        // The switch comes one interval past the predecessor's lowest anchor: in the same example
        // -5 - 0.01 - 5 = -10.01, just beyond its drag limit of -10.
        itemBorderTopPosYList.push_back(prev.y - interval + (dPrev < 0 ? dPrev : 0));
        itemPosList.push_back(t->Position());
    }
}

float WrapContentPropertyInfi::GetItemListBottomY() {
    eng::SceneObject* self = GetObject();
    const size_t c = self->ChildCount();
    if (c == 0 || itemSpriteDifferList.empty()) return 0;
    const float d = Read(itemSpriteDifferList, (int)c - 1, "itemSpriteDifferList");
    // The sign flips because the holder moves up to bring lower panels into view: a last differ of
    // -2 and a local y of -35.41 give 37.41.
    return -(d + self->GetChild(c - 1)->GetTransform()->LocalPosition().y);
}

void WrapContentPropertyInfi::InitPos() {
    // A one-time request, cleared as it is used. It is handled before the scene check, so even in
    // "LevelMenu" wrapPosY is updated although the holder stays where it is.
    if (isToBottom) {
        isToBottom = false;
        BlackboardData::wrapPosY = GetItemListBottomY();
    }
    if (eng::Scene* s = eng::SceneManager::GetActiveScene(); s && s->Name() == "LevelMenu") return;
    float y = BlackboardData::wrapPosY;
    // A stored height of exactly 0 is taken as no saved position. With autoFixCenter the holder
    // then moves to bring the first panel to the centre: a local y of -5 gives 5.
    if (BlackboardData::wrapPosY == 0 && autoFixCenter && !itemList.empty() && itemList[0])
        y = -itemList[0]->GetTransform()->LocalPosition().y;
    eng::Transform* t = GetObject()->GetTransform();
    eng::Vector3 p = t->Position();
    p.y = y;
    t->SetPosition(p);
}

float WrapContentPropertyInfi::Read(const std::vector<float>& list, int index, const char* name) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. The
    // list getters can therefore be handed the -1 that GetItemIndex returns, and yield 0.
    if (index >= 0 && index < (int)list.size()) return list[(size_t)index];
    level::WarnOnce(warnedRange, this, "WrapContentPropertyInfi",
                    std::string("index ") + std::to_string(index) + " outside " + name + " (" + std::to_string(list.size()) +
                        " entries); 0 is used");
    return 0;
}

float WrapContentPropertyInfi::GetMaxDragPos(int index) { return Read(dragMaxPosList, index, "dragMaxPosList"); }
float WrapContentPropertyInfi::GetItemTopY(int index) { return Read(itemBorderTopPosYList, index, "itemBorderTopPosYList"); }
float WrapContentPropertyInfi::GetItemListHalfHight(int index) { return Read(itemHaltfHightList, index, "itemHaltfHightList"); }
float WrapContentPropertyInfi::GetItemSpriteDiffer(int index) { return Read(itemSpriteDifferList, index, "itemSpriteDifferList"); }

eng::Vector3 WrapContentPropertyInfi::GetItemPos(int index) const {
    if (index >= 0 && index < (int)itemPosList.size()) return itemPosList[(size_t)index];
    // Shares warnedRange with Read, so a bad index reported by one keeps the other quiet. The flag
    // is mutable because this method is const.
    level::WarnOnce(warnedRange, this, "WrapContentPropertyInfi",
                    "index " + std::to_string(index) + " outside itemPosList (" + std::to_string(itemPosList.size()) +
                        " entries); the origin is used");
    return eng::Vector3(0);
}

int WrapContentPropertyInfi::GetItemIndex(const eng::SceneObject* panel) const {
    // Without this test a null panel would equal the first empty entry of itemList and come back
    // as a valid index.
    if (!panel) return -1;
    for (size_t i = 0; i < itemList.size(); ++i)
        if (itemList[i].Get() == panel) return (int)i;
    return -1;
}

ENG_REGISTER(WrapContentPropertyInfi) {
    eng::Reg<WrapContentPropertyInfi, BaseObject>("WrapContentPropertyInfi")
        .Field("interval", &WrapContentPropertyInfi::interval)
        .Field("autoFixCenter", &WrapContentPropertyInfi::autoFixCenter)
        .Field("cameraHight", &WrapContentPropertyInfi::cameraHight)
        .Field("isToBottom", &WrapContentPropertyInfi::isToBottom)
        .Field("content", &WrapContentPropertyInfi::content)
        .Field("itemList", &WrapContentPropertyInfi::itemList)
        .Field("itemPosList", &WrapContentPropertyInfi::itemPosList)
        .Field("itemSpriteDifferList", &WrapContentPropertyInfi::itemSpriteDifferList)
        .Field("dragMaxPosList", &WrapContentPropertyInfi::dragMaxPosList)
        .Field("itemHaltfHightList", &WrapContentPropertyInfi::itemHaltfHightList)
        .Field("itemBorderTopPosYList", &WrapContentPropertyInfi::itemBorderTopPosYList)
        .Method("InitWrapContentProperty", &WrapContentPropertyInfi::InitWrapContentProperty)
        .Method("AddItemList", &WrapContentPropertyInfi::AddItemList)
        .Method("InitPos", &WrapContentPropertyInfi::InitPos);
}
