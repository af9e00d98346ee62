#pragma once
// The rendering of one world, after the late steps of every frame:
//
//  1. The screen picture takes the screen's size (Screen::Width() x Height()),
//     black where no camera clears.
//  2. Every enabled camera on an active object, lowest depth first (equal
//     depths in the order they were enabled):
//     a. OnPreRender of the enabled ICameraRenderHooks behaviours on the
//        camera's object (they may change the camera's target);
//     b. the camera's viewport of its target (its render texture, else the
//        screen) is cleared as its clear flags say, and the renderers on layers
//        of its culling mask whose bounds meet its view are drawn, sorted by
//        sorting layer, order in layer, then farther first, together with the
//        contributors' items (CollectForCamera) and, over them, its lights;
//     c. with enabled IImageEffect behaviours on the object, the camera draws
//        into a temporary picture of its viewport's size instead, and each
//        effect in component order gets the last picture and writes the next
//        (its destination starts as a copy of its source, so an effect that
//        writes nothing passes the picture on); the last picture goes into the
//        viewport of the target;
//     d. OnPostRender of the hooks (the finished picture is in the target).
//  3. The contributors' DrawOverlay over the screen picture, lowest
//     OverlayOrder first.
//  4. Visibility notices (IVisibilityHandler) for renderers whose bounds came
//     into or left the view of every camera.
// The finished screen picture is kept until the next frame's rendering starts
// (captures at the end of the frame read it); the window shows it.
//
// Main thread only. Callbacks may enable, disable or destroy anything; a
// camera or renderer destroyed on the way is skipped.

#include "engine/render/Bitmap.h"
#include "engine/render/BitmapPool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/core/Ref.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Light;
class RenderContributor;
class Renderer;

class RenderSystem : public WorldSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The current world's system; null without a world.
    static RenderSystem* Current();

    // ---- contributors (canvases) ----
    // Added once (again: ignored); kept as plain pointers, so a contributor
    // removes itself before it goes (nothing needs removing while the world
    // itself is being torn down: nothing renders then).
    void AddContributor(RenderContributor* contributor);
    void RemoveContributor(RenderContributor* contributor);

    // ---- the picture ----
    // The screen picture: the last finished frame between frames; empty before
    // the first frame rendered.
    const Bitmap& ScreenPicture() const { return screen->Image(); }
    // For drawing into it during the frame (blits to the screen).
    Bitmap& ScreenPicture();
    const RenderTexturePtr& ScreenTexture() const { return screen; }
    // Writes the screen picture as a PNG (RGB, the capture format); false with a
    // log line when it cannot. Before any frame: a black picture of the screen's size.
    bool WriteScreenshot(const std::string& path) const;

    // Renders one camera now, into its target (hooks and effects included);
    // nothing for a disabled or inactive camera.
    void RenderCamera(Camera& camera);

    // ---- used by the components ----
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // Enabled cameras on active objects, in the order they were enabled.
    std::vector<Camera*> Cameras() const;
    void AddRenderer(Renderer* renderer);  // from its Awake; forgotten when destroyed
    void AddLight(Light* light);
    void RemoveLight(Light* light);

    Rasterizer& GetRasterizer() { return rasterizer; }
    BitmapPool& Pool() { return pool; }
    RenderTexturePtr GetTemporary(int width, int height);
    void ReleaseTemporary(RenderTexturePtr texture);
    RenderTexturePtr Active() const { return active.lock(); }
    void SetActive(const RenderTexturePtr& texture) { active = texture; }

    // Counts of the last frame, for tests and tools.
    struct Stats {
        int cameras = 0;    // camera passes rendered
        int drawn = 0;      // items rasterised, all passes
        int renderers = 0;  // renderers considered
    };
    const Stats& LastFrame() const { return stats; }

    void OnRender() override;
    void OnFrameEnd() override;

private:
    void RenderPass(Camera& camera);
    // Fills the black base the first time this frame something draws into the
    // screen without replacing all of it.
    void EnsureScreenBase();
    void DrawCameraItems(Camera& camera, Bitmap& target, const Matrix4x4& worldToPixels, const RasterState& state);
    void PrepareRenderers();
    void SendVisibilityNotices();
    std::vector<RenderContributor*> ContributorsByOverlayOrder() const;

    RenderTexturePtr screen = std::make_shared<RenderTexture>();
    Rasterizer rasterizer;
    BitmapPool pool;
    DrawList list;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Light>> lights;
    std::vector<RenderContributor*> contributors;
    std::weak_ptr<RenderTexture> active;
    struct IdleTemporary {
        RenderTexturePtr texture;
        long lastUsed = 0;
    };
    std::vector<IdleTemporary> idleTemporaries;
    long frame = 0;
    int64_t preparedFrame = -1;  // frame whose renderer geometry is up to date
    int nestedPasses = 0;
    bool screenReady = true;  // the screen holds this frame's base (or a whole clear)
    Stats stats;
};

} // namespace eng
