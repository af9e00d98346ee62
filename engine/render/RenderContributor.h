#pragma once
// Whatever puts draws into a frame besides the scene's own renderers: canvases
// (and any later overlay). Contributors register with the render system
// (RenderSystem::AddContributor / RemoveContributor) and are asked, each frame,
// for their items in each camera's pass and for their drawing over the finished
// screen picture.

namespace eng {

class Bitmap;
class Camera;
class DrawList;
class Rasterizer;

class RenderContributor {
public:
    virtual ~RenderContributor() = default;
    // Items for one camera's pass (world-space and camera-space canvases), added to
    // the camera's list before it is sorted. Only called for enabled cameras.
    virtual void CollectForCamera(const Camera& /*camera*/, DrawList& /*list*/) {}
    // Screen-space drawing after every camera (and its post effects) has finished,
    // lowest OverlayOrder first, into the picture of `screenWidth` x `screenHeight` pixels.
    virtual int OverlayOrder() const { return 0; }
    virtual void DrawOverlay(Bitmap& /*screen*/, Rasterizer& /*rasterizer*/) {}
    // False while DrawOverlay would leave the screen as it is (no overlay
    // canvas): a frame where nothing draws then keeps last frame's black base.
    virtual bool DrawsOverlay() const { return true; }
};

} // namespace eng
