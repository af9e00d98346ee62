#pragma once
// A skeleton in the world: plays its SkeletonData (see SkeletonPlayer for the
// fields, tracks and notices) and draws through the MeshRenderer on its
// object, which Awake adds when the object has none. The renderer carries the
// sorting layer and order, the material, the bounds and the visibility notices
// (IVisibilityHandler on the object's behaviours), as for every renderer.
//
// Steps: the skeleton system advances the pose in the animation phase; the
// late step writes the pose into the renderer (one part per atlas page run,
// textured by the page's picture), so bones moved by earlier late steps show.
// A disabled component keeps its last mesh on the renderer: it stays drawn,
// frozen, and still becomes visible or invisible, so a helper may enable it
// only while it is seen. Changes made outside the step (Initialize, skin,
// attachment, colour, set-up pose) are written to the renderer at once, so a
// skeleton disabled right after it was made still shows its first pose.
//
// Space: skeleton units / pixelsPerUnit = the object's local units; the
// skeleton's origin sits at the object's origin.

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonPlayer.h"

#include <vector>

namespace eng {

class SkeletonAnimation : public Behaviour, public SkeletonPlayer {
public:
    // The renderer that draws it; null once that was removed.
    MeshRenderer* GetMeshRenderer() const { return renderer.Get(); }
    // Writes the current pose into the renderer now (the late step does it every frame).
    void UpdateMesh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    void OnSkeletonChanged(bool fromStep) override;
    const LogContext* LogOwner() const override { return this; }

private:
    Ref<MeshRenderer> renderer;
    std::vector<RenderGeometry::Part> parts;
    bool warnedScale = false;
};

} // namespace eng
