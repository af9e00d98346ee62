#pragma once
// The mesh modifiers of one mesh owner (a canvas graphic, a world text): every
// active, enabled component on the owner's object that implements
// IMeshModifier (component order), then the functions added with Add (in
// order). Owners run them on each rebuild and put them into their mesh key,
// so adding, removing, enabling or disabling a modifier rebuilds the mesh.

#include "engine/render/Mesh.h"

#include <functional>
#include <vector>

namespace eng {

class MeshKey;
class SceneObject;

// A component that changes the meshes of the graphic on its object.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // Called with the freshly built mesh (local space); may move vertices and
    // change colours and UVs. Text keeps four vertices per visible character
    // (bottom-left, top-left, top-right, bottom-right) when the count is kept.
    virtual void ModifyMesh(MeshData& mesh) = 0;
};

using MeshModifierFunction = std::function<void(MeshData&)>;

class MeshModifierList {
public:
    // Adds fn after the others; the id (from 1) removes it. An empty fn is not added: 0.
    int Add(MeshModifierFunction fn);
    void Remove(int id);

    // Adds the modifier components in use on object (may be null) and the functions' ids to key.
    void AppendKey(const SceneObject* object, MeshKey& key) const;
    // Runs the modifier components of object (may be null), then the functions, on mesh.
    // Each list is taken before its first modifier runs, so a modifier may add or remove
    // others (they count from the next rebuild); a component destroyed meanwhile is skipped.
    void Apply(SceneObject* object, MeshData& mesh) const;

private:
    struct Entry {
        int id;
        MeshModifierFunction fn;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};

} // namespace eng
