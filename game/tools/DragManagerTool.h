#pragma once
// DragManagerTool: the authoring step of a streamed level, never run in play.
// CreateMainDragManager makes the level driver from MainManagerPerfab (a
// template key) under this object's parent, names the panel roots under
// `content` "[Streamer]Item (i)" (first child "Item"), fills the holder's panel
// list and runs the controller's authoring initialisation (layout for the
// reference camera, receivers registered and initialised).
//
// The offline bake (BakeSceneText, the gk_bake tool) does the same on a scene
// file with its own driver already in it and writes what the authoring step
// computed back into the file: the six layout lists, the panel list, the
// controller's top borders and receivers, the panel indices, names and positions.

#include "game/core/BaseObject.h"

#include "engine/core/Result.h"

#include <string>

class DragManagerInfi;
class WrapContentPropertyInfi;

class DragManagerTool : public BaseObject {
public:
    eng::Ref<eng::Transform> content;
    std::string MainManagerPerfab;  // template key
    eng::Ref<eng::SceneObject> mainManager;
    eng::Ref<WrapContentPropertyInfi> wrapContentProperty;
    eng::Ref<DragManagerInfi> dragManager;

    void CreateMainDragManager();
    // Child i of parent becomes "[Streamer]Item (i)", its first child "Item".
    static void ReName(eng::Transform* parent);
    // Names, panel list and the controller's initialisation, on holder and controller.
    static void Bake(eng::Transform* content, WrapContentPropertyInfi& holder, DragManagerInfi& controller);

    // The scene file text with the baked lists written in; the reason when the
    // scene cannot be built or has no "DragManager" controller with a holder.
    [[nodiscard]] static eng::Result<std::string> BakeSceneText(const std::string& text, const std::string& file);
};
