#pragma once
// VeskInstanceList<T>: a behaviour that builds an hCount x vCount grid of
// copies of one template under its own transform and answers neighbour, edge
// and position-to-cell questions. Cells are (x, y): column x from the left,
// row y from the top; the grid grows rightward and downward (local -y) from the
// list's origin. T is the component each cell keeps of its copy, or
// eng::SceneObject to keep the copy itself (InstanceList).
//
// The grid builds in OnStart (autoCreate) and rebuilds in Update when UpdateNow is
// set; a subclass that overrides either calls the base version first.
//
// A subclass registers the base's fields once, then itself:
//   ENG_REGISTER(Board) {
//       VeskInstanceList<Tile>::Register("VeskInstanceList<Tile>");
//       eng::Reg<Board, VeskInstanceList<Tile>>("Board");
//   }

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/BaseObject.h"
#include "game/core/VeskDirection.h"
#include "game/core/VeskPoint2.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

template <class T>
class VeskInstanceList : public BaseObject {
public:
    static_assert(std::is_base_of_v<eng::Object, T>, "cells keep components or scene objects");

    int hCount = 1;                      // columns (x)
    int vCount = 1;                      // rows (y)
    eng::Vector2 size{1, 1};             // cell size, local units
    eng::Vector2 space{0.1f, 0.1f};      // gap between cells
    eng::Ref<eng::SceneObject> template_;                // the object copied into each cell ("template")
    std::shared_ptr<const eng::Template> templateAsset;  // copied instead when template_ is empty
    bool autoCreate = true;              // build before the first frame
    bool UpdateNow = false;              // rebuild on the next frame (then cleared)

    // ---- building ----
    // Destroys every child of the list (the template itself excepted), then makes
    // cells (0,0), (1,0) ... row by row through OnCreat, then CreatComplete and
    // On_CreateCompleteHandle.
    void ReCreat();
    // Raised after every rebuild, also when there was no template.
    eng::Event<>& On_CreateCompleteHandle() { return createComplete; }

    // ---- geometry (list-local or world units) ----
    // Puts target at the cell's local position (in target's parent space).
    void SetLocalPosition(int x, int y, eng::Transform* target) const;
    void SetLocalPosition(VeskPoint2 index, eng::Transform* target) const { SetLocalPosition(index.IntX(), index.IntY(), target); }
    // Relative to the list's own transform; fixOutSide clamps the cell into the grid first.
    eng::Vector3 GetLocalPosition(int x, int y, bool fixOutSide = true) const;
    eng::Vector3 GetLocalPosition(VeskPoint2 index, bool fixOutSide = true) const { return GetLocalPosition(index.IntX(), index.IntY(), fixOutSide); }
    // The local position plus the list's world x and y (its rotation and scale are not applied); z is 0.
    eng::Vector3 GetPosition(int x, int y, bool fixOutSide = true) const;
    eng::Vector3 GetPosition(VeskPoint2 index, bool fixOutSide = true) const { return GetPosition(index.IntX(), index.IntY(), fixOutSide); }
    // The cell under a world position (rounded down), clamped into the grid with fixIndex.
    VeskPoint2 GetIndexByPosition(eng::Vector3 pos, bool fixIndex = true) const;

    // ---- neighbours (not clamped) and edges ----
    VeskPoint2 GetLeft(int x, int y) const { return {(float)(x - 1), (float)y}; }
    VeskPoint2 GetRight(int x, int y) const { return {(float)(x + 1), (float)y}; }
    VeskPoint2 GetUp(int x, int y) const { return {(float)x, (float)(y - 1)}; }
    VeskPoint2 GetDown(int x, int y) const { return {(float)x, (float)(y + 1)}; }
    VeskPoint2 GetLeft(VeskPoint2 i) const { return GetLeft(i.IntX(), i.IntY()); }
    VeskPoint2 GetRight(VeskPoint2 i) const { return GetRight(i.IntX(), i.IntY()); }
    VeskPoint2 GetUp(VeskPoint2 i) const { return GetUp(i.IntX(), i.IntY()); }
    VeskPoint2 GetDown(VeskPoint2 i) const { return GetDown(i.IntX(), i.IntY()); }
    VeskPoint2 GetLeftMost(int y) const { return {0.0f, (float)y}; }
    VeskPoint2 GetRightMost(int y) const { return {(float)(hCount - 1), (float)y}; }
    VeskPoint2 GetUpMost(int x) const { return {(float)x, 0.0f}; }
    VeskPoint2 GetDownMost(int x) const { return {(float)x, (float)(vCount - 1)}; }
    VeskPoint2 GetLeftMost(VeskPoint2 i) const { return GetLeftMost(i.IntY()); }
    VeskPoint2 GetRightMost(VeskPoint2 i) const { return GetRightMost(i.IntY()); }
    VeskPoint2 GetUpMost(VeskPoint2 i) const { return GetUpMost(i.IntX()); }
    VeskPoint2 GetDownMost(VeskPoint2 i) const { return GetDownMost(i.IntX()); }
    // The neighbour in dir; none gives (0, 0).
    VeskPoint2 GetPointByDirection(VeskPoint2 current, VeskDirection dir) const;

    VeskPoint2 FixIndex(int x, int y) const;
    VeskPoint2 FixIndex(VeskPoint2 i) const { return FixIndex(i.IntX(), i.IntY()); }
    bool CheckOutSide(int x, int y) const { return x < 0 || x > hCount - 1 || y > vCount - 1 || y < 0; }
    bool CheckOutSide(VeskPoint2 i) const { return CheckOutSide(i.IntX(), i.IntY()); }

    // ---- cells ----
    // The cell's T; nullptr outside the grid, before the first build, or once destroyed.
    T* GetCellObject(int x, int y) const;
    T* GetCellObject(VeskPoint2 i) const { return GetCellObject(i.IntX(), i.IntY()); }
    // Stores obj's T in the cell (empty for a null obj); an obj without a T logs an
    // error and leaves the cell; a cell outside the grid is not written.
    virtual void SetCellObject(eng::SceneObject* obj, int x, int y);
    void SetCellObject(eng::SceneObject* obj, VeskPoint2 i) { SetCellObject(obj, i.IntX(), i.IntY()); }

    // Registers the fields and ReCreat of VeskInstanceList<T> under `name`.
    static void Register(const char* name);

protected:
    // Makes the cell (x, y): copies the template under the list, names the copy
    // "x_y", places it, stores it and announces it through IsCreated.
    virtual void OnCreat(int x, int y);
    virtual void ReadyCreat() {}
    virtual void CreatComplete() {}
    virtual void IsCreated(eng::SceneObject* /*obj*/, int /*x*/, int /*y*/) {}

    void OnStart() override;
    void Update() override;

    // [x][y], sized [hCount][vCount] at the last build; empty before the first.
    std::vector<std::vector<eng::Ref<T>>> instances;

private:
    eng::SceneObject* CopyTemplate();
    static std::string CellTypeName();
    eng::Event<> createComplete;
};

// InstanceList: the grid over plain scene objects; each cell keeps its copy.
class InstanceList : public VeskInstanceList<eng::SceneObject> {};

// ---- implementation ----------------------------------------------------------------

template <class T>
void VeskInstanceList<T>::OnStart() {
    BaseObject::OnStart();
    if (autoCreate) ReCreat();
}

template <class T>
void VeskInstanceList<T>::Update() {
    if (!UpdateNow) return;
    UpdateNow = false;
    ReCreat();
}

template <class T>
void VeskInstanceList<T>::ReCreat() {
    ReadyCreat();
    // Children go to the root first so that the loop ends although destruction is
    // deferred. The template is kept when it lives under the list: destroying it
    // would leave every later rebuild without one.
    eng::SceneObject* self = GetObject();
    std::vector<eng::Ref<eng::SceneObject>> kids;
    for (const auto& c : self->Children()) kids.emplace_back(c.get());
    for (const auto& k : kids) {
        eng::SceneObject* child = k.Get();
        if (!child || child == template_.Get()) continue;
        child->SetParent(nullptr);
        eng::Destroy(child);
    }
    const int w = std::max(hCount, 0), h = std::max(vCount, 0);
    instances.assign((size_t)w, std::vector<eng::Ref<T>>((size_t)h));
    for (int y = 0; y < vCount; ++y)
        for (int x = 0; x < hCount; ++x) OnCreat(x, y);
    CreatComplete();
    createComplete.Raise();
}

template <class T>
eng::SceneObject* VeskInstanceList<T>::CopyTemplate() {
    eng::SceneObject* self = GetObject();
    if (eng::SceneObject* proto = template_.Get()) {
        eng::SceneObject* copy = eng::Instantiate(proto, self, false);
        if (copy) {
            eng::Transform* from = proto->GetTransform();
            eng::Transform* to = copy->GetTransform();
            to->SetLocalPosition(from->LocalPosition());
            to->SetLocalRotation(from->LocalRotation());
            to->SetLocalScale(from->LocalScale());
        }
        return copy;
    }
    if (templateAsset) return eng::Instantiate(*templateAsset, self);
    return nullptr;
}

template <class T>
void VeskInstanceList<T>::OnCreat(int x, int y) {
    eng::SceneObject* copy = CopyTemplate();
    if (!copy) return;
    copy->SetName(std::to_string(x) + "_" + std::to_string(y));
    SetLocalPosition(x, y, copy->GetTransform());
    SetCellObject(copy, x, y);
    IsCreated(copy, x, y);
}

template <class T>
void VeskInstanceList<T>::SetLocalPosition(int x, int y, eng::Transform* target) const {
    if (target) target->SetLocalPosition(GetLocalPosition(x, y));
}

template <class T>
eng::Vector3 VeskInstanceList<T>::GetLocalPosition(int x, int y, bool fixOutSide) const {
    if (fixOutSide) {
        const VeskPoint2 f = FixIndex(x, y);
        x = f.IntX();
        y = f.IntY();
    }
    return {(size.x + space.x) * (float)x, -(size.y + space.y) * (float)y, 0.0f};
}

template <class T>
eng::Vector3 VeskInstanceList<T>::GetPosition(int x, int y, bool fixOutSide) const {
    const eng::Vector3 local = GetLocalPosition(x, y, fixOutSide);
    const eng::Vector3 own = GetTransform()->Position();
    return {local.x + own.x, local.y + own.y, 0.0f};
}

template <class T>
VeskPoint2 VeskInstanceList<T>::GetIndexByPosition(eng::Vector3 pos, bool fixIndex) const {
    const eng::Vector3 own = GetTransform()->Position();
    const float pitchX = size.x + space.x, pitchY = size.y + space.y;
    // a zero pitch has no cells to tell apart: everything is in the first one
    const float fx = pitchX != 0 ? std::floor((pos.x - own.x) / pitchX) : 0.0f;
    const float fy = pitchY != 0 ? std::floor(-(pos.y - own.y) / pitchY) : 0.0f;
    auto toInt = [](float v) { return std::isfinite(v) ? (int)std::clamp(v, -1e9f, 1e9f) : 0; };
    int x = toInt(fx), y = toInt(fy);
    if (fixIndex) return FixIndex(x, y);
    return {(float)x, (float)y};
}

template <class T>
VeskPoint2 VeskInstanceList<T>::GetPointByDirection(VeskPoint2 current, VeskDirection dir) const {
    switch (dir) {
    case VeskDirection::left: return GetLeft(current);
    case VeskDirection::right: return GetRight(current);
    case VeskDirection::up: return GetUp(current);
    case VeskDirection::down: return GetDown(current);
    default: return {0.0f, 0.0f};
    }
}

template <class T>
VeskPoint2 VeskInstanceList<T>::FixIndex(int x, int y) const {
    x = std::max(0, std::min(x, hCount - 1));
    y = std::max(0, std::min(y, vCount - 1));
    return {(float)x, (float)y};
}

template <class T>
T* VeskInstanceList<T>::GetCellObject(int x, int y) const {
    if (CheckOutSide(x, y)) return nullptr;
    if ((size_t)x >= instances.size() || (size_t)y >= instances[(size_t)x].size()) return nullptr;
    return instances[(size_t)x][(size_t)y].Get();
}

template <class T>
void VeskInstanceList<T>::SetCellObject(eng::SceneObject* obj, int x, int y) {
    // bounds of the built array, not of the counts: OnCreat may change the counts mid-build
    if (x < 0 || y < 0 || (size_t)x >= instances.size() || (size_t)y >= instances[(size_t)x].size()) return;
    eng::Ref<T>& cell = instances[(size_t)x][(size_t)y];
    if (!obj) {
        cell = nullptr;
        return;
    }
    if constexpr (std::is_base_of_v<eng::SceneObject, T>) {
        cell = dynamic_cast<T*>(obj);
    } else {
        T* c = obj->GetComponent<T>();
        if (!c) {
            eng::Log::Error("在该对象未找到组件" + CellTypeName(), this);
            return;
        }
        cell = c;
    }
}

template <class T>
std::string VeskInstanceList<T>::CellTypeName() {
    const eng::TypeInfo& t = eng::TypeOf<T>();
    return t.IsRegistered() ? t.Name() : eng::DemangledName(typeid(T));
}

template <class T>
void VeskInstanceList<T>::Register(const char* name) {
    using L = VeskInstanceList<T>;
    eng::Reg<L, BaseObject>(name)
        .Field("hCount", &L::hCount)
        .Field("vCount", &L::vCount)
        .Field("size", &L::size)
        .Field("space", &L::space)
        .Field("template", &L::template_)
        .Field("autoCreate", &L::autoCreate)
        .Field("UpdateNow", &L::UpdateNow)
        .Method("ReCreat", &L::ReCreat);
}
