#pragma once
// SpawnGrid: a scene-building aid that lays copies of one template out in a grid
// under `parent`, from the local position of `startPoint`: rowAmount copies along
// x (xDiffer apart), then the next row yDiffer further along y. The counters
// persist, so a second Spawn carries on after the last copy.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

class SpawnGrid : public BaseObject {
public:
    eng::Ref<eng::Transform> startPoint;  // missing: the grid starts at the parent's origin
    eng::Ref<eng::SceneObject> objTemplate;
    std::shared_ptr<const eng::Template> objTemplateAsset;  // copied when objTemplate is empty
    eng::Ref<eng::Transform> parent;                        // missing: copies stay at the scene root
    int rowAmount = 0;
    int coloumAmount = 0;
    float xDiffer = 0;
    float yDiffer = 0;

    // rowAmount x coloumAmount more copies (none when either is 0 or less).
    void Spawn();
    // Takes every copy out of play at once (deactivated, destroyed at the end of the
    // frame), empties the list and restarts the counters.
    void ClearObjts();
    // The copies made so far (destroyed ones read empty).
    const std::vector<eng::Ref<eng::SceneObject>>& GetSpawnObjtsList() const { return spawnObjList; }

private:
    eng::SceneObject* MakeCopy();

    int rowCount = 0;
    int columnCount = 0;
    std::vector<eng::Ref<eng::SceneObject>> spawnObjList;
};
