#pragma once
// Builds object trees from the scene JSON format and writes them back.
//
// Scene file:    { "objects": [ OBJECT, ... ] }
// Template file: { "object": OBJECT }
// OBJECT: { "id": 1, "name": "Hero", "tag": "Hero", "layer": "Default" or 5,
//           "active": true,
//           "transform": { "type": "RectTransform", "position": [x, y, z],
//                          "rotation": [ex, ey, ez], "scale": [x, y, z], ...fields },
//           "components": [ { "type": "SpriteRenderer", "id": 2, "enabled": true, ...fields } ],
//           "children": [ OBJECT, ... ],
//           "template": "Windows/Tip" }   // optional: this node is that template, with overrides
// References to objects or components of the same file are {"ref": id}; assets
// are keys; enumerations are member names. docs/scene-format.md has the details.

#include "engine/core/Result.h"
#include "engine/reflect/Json.h"

#include <string>
#include <vector>

namespace eng {

class Scene;
class SceneObject;

class SceneBuilder {
public:
    // Builds every root of doc["objects"] into scene; objects stay dormant (no notices)
    // until Activate. Returns the roots built.
    static std::vector<SceneObject*> BuildScene(const Json& doc, Scene& scene, const std::string& file);
    // Builds one object tree under parent (or at the root of scene when parent is null).
    static SceneObject* BuildTree(const Json& object, Scene* scene, SceneObject* parent, const std::string& file);
    // Runs the creation and enable notices of freshly built trees.
    static void Activate(const std::vector<SceneObject*>& roots);
};

class SceneWriter {
public:
    // One object tree as an OBJECT node; references inside the tree become local
    // ids, references outside become external handles (valid only in this run).
    static Json WriteTree(const SceneObject& root);
    // Every root of the scene: { "objects": [...] }.
    static Json WriteScene(const Scene& scene);
};

} // namespace eng
