/*
 * Fills a grid with template copies, one per step of a single running loop. Spawn takes each copy
 * from MakeCopy, records it, parents it and places it from the two counters, which it then
 * advances. ClearObjts is the counterpart that empties the list and resets those counters, so the
 * list and the counters must change together.
 */
#include "game/core/SpawnGrid.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <cstdint>

using namespace eng;

SceneObject* SpawnGrid::MakeCopy() {
    // A live object wins over the asset when both are set.
    if (SceneObject* proto = objTemplate.Get()) return Instantiate(proto, nullptr, false);
    if (objTemplateAsset) return Instantiate(*objTemplateAsset, nullptr);
    return nullptr;
}

void SpawnGrid::Spawn() {
    // Widened before multiplying, since two large int counts could overflow: 100000 x 100000 needs
    // 64 bits.
    const int64_t n = rowAmount > 0 && coloumAmount > 0 ? (int64_t)rowAmount * coloumAmount : 0;
    if (n > 0 && !objTemplate && !objTemplateAsset) {
        Log::Warning("SpawnGrid: no template to copy on " + (GetObject() ? GetObject()->HierarchyPath() : std::string()),
                     this);
        return;
    }
    for (int64_t i = 0; i < n; ++i) {
        SceneObject* copy = MakeCopy();
        if (!copy) return;
        Transform* t = copy->GetTransform();
        t->SetPosition(GetTransform()->Position());
        t->SetRotation(Quaternion(1, 0, 0, 0));
        spawnObjList.emplace_back(copy);
        t->SetParent(parent.Get());

        // Taken as a plain local offset; it is not converted from the start point's own parent
        // space.
        const Vector3 start = startPoint ? startPoint->LocalPosition() : Vector3(0.0f);
        Log::Info("SpawnGrid start point " + std::to_string(start.x) + ", " + std::to_string(start.y) + ", " +
                  std::to_string(start.z));
        // Set after SetParent because the offset is meant in the parent's space. With rowAmount 3,
        // xDiffer 2 and yDiffer 5, the fourth copy has counters (0, 1) and lands at start + (0, 5,
        // 0).
        t->SetLocalPosition(start + Vector3(xDiffer * (float)rowCount, yDiffer * (float)columnCount, 0.0f));

        if (rowCount < rowAmount - 1) {
            ++rowCount;
        } else {
            rowCount = 0;
            ++columnCount;
        }
    }
}

void SpawnGrid::ClearObjts() {
    // Copies destroyed elsewhere read empty here and are skipped.
    for (const Ref<SceneObject>& r : spawnObjList)
        if (SceneObject* o = r.Get()) {
            o->SetActive(false);
            Destroy(o);
        }
    spawnObjList.clear();
    rowCount = 0;
    columnCount = 0;
}

ENG_REGISTER(SpawnGrid) {
    eng::Reg<SpawnGrid, BaseObject>("SpawnGrid")
        .Field("startPoint", &SpawnGrid::startPoint)
        .Field("objTemplate", &SpawnGrid::objTemplate)
        .Field("objTemplateAsset", &SpawnGrid::objTemplateAsset)
        .Field("parent", &SpawnGrid::parent)
        .Field("rowAmount", &SpawnGrid::rowAmount)
        .Field("coloumAmount", &SpawnGrid::coloumAmount)
        .Field("xDiffer", &SpawnGrid::xDiffer)
        .Field("yDiffer", &SpawnGrid::yDiffer)
        .Method("Spawn", &SpawnGrid::Spawn)
        .Method("ClearObjts", &SpawnGrid::ClearObjts);
}
