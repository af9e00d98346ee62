#pragma once
// A skeleton on the canvas: a Graphic that plays its SkeletonData (see
// SkeletonPlayer for the fields, tracks and notices) and draws the pose in its
// rect's space, tinted by `color` and faded by the canvas groups above it
// like every graphic. The skeleton's origin sits on the rect's pivot; one
// canvas unit is pixelsPerUnit / the canvas's referencePixelsPerUnit skeleton
// units (both 100 by default: one unit, one unit).
//
// The skeleton system advances it in the animation phase; the mesh is rebuilt
// when the canvas draws. A graphic draws one picture: an atlas of several
// pages is drawn from one picture of the pages stacked top to bottom, made
// once per set of page pictures. Slot blend modes other than normal draw as
// normal on the canvas.

#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace eng {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    // Rebuilds the mesh now (drawing does it when needed).
    void UpdateMesh();

    TextureView MainTexture() const override;
    TexturePtr MainTexturePtr() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(MeshData& out) override;
    void OnSkeletonChanged(bool) override { SetVerticesDirty(); }
    const LogContext* LogOwner() const override { return this; }

private:
    // Where each page lies in the picture drawn: a texture-space scale and offset.
    struct PagePlace {
        Vector2 scale{1.0f};
        Vector2 offset{0.0f};
    };
    void RefreshPicture() const;

    mutable TexturePtr picture;
    mutable std::vector<TexturePtr> pictureFrom;  // the page pictures `picture` was made from
    mutable std::vector<PagePlace> places;
};

} // namespace eng
