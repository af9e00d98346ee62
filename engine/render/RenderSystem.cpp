/*
 * Renders a frame: prepares the renderers, runs the cameras in depth order, lets contributors draw
 * over the screen picture, then tells handlers which renderers came into view or left it. A camera
 * pass gathers items into a shared draw list, sorts it, clears what opaque draws will not cover
 * and renders, either straight into the target or through a chain of image effects. The flags
 * screenReady and screenIsBase decide when the screen's black base must be filled. Hooks and
 * handlers may destroy or disable objects, so cameras and behaviours are looked up again through
 * Refs before they are used.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ImageOps.h"
#include "engine/render/Light.h"
#include "engine/render/PixelSpace.h"
#include "engine/render/RenderCallbacks.h"
#include "engine/render/RenderContributor.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

// OnFrameEnd drops a temporary once its age exceeds this: one released in frame 10 has ages 1 and
// 2 at the next two frame ends and goes at the third, with age 3.
constexpr int kKeepIdleFrames = 2;
// The outermost pass counts too, so it and three passes nested inside it run, and a fifth level is
// skipped with a warning.
constexpr int kMaxNestedPasses = 4;  // a camera rendering cameras from its hooks

Vector2Int ScreenSize() {
    int w = std::clamp(Screen::Width(), 1, ImageFile::kMaxSide);
    int h = std::clamp(Screen::Height(), 1, ImageFile::kMaxSide);
    // The width is kept and the height gives way; the division rounds down, so the product stays
    // within the limit. The product is taken in long long because two large ints could overflow.
    if ((long long)w * h > ImageFile::kMaxPixels) h = (int)(ImageFile::kMaxPixels / w);
    return {w, h};
}

// One row filled, the rest copied: a whole-screen clear stays cheap in
// unoptimised builds too.
void FastFill(Bitmap& b, Color32 c) {
    if (b.Empty()) return;
    Color32* first = b.Row(0);
    std::fill(first, first + b.Width(), c);
    const size_t bytes = sizeof(Color32) * (size_t)b.Width();
    for (int y = 1; y < b.Height(); ++y) std::memcpy(b.Row(y), first, bytes);
}

void ClearRegion(Bitmap& target, const RectInt& region, Color32 c) {
    // Only an exact match with the whole bitmap takes the row-copying fill; Replace makes the
    // other path store the colour, alpha included, instead of mixing it in.
    if (region == RectInt{0, 0, target.Width(), target.Height()}) FastFill(target, c);
    else ImageOps::FillBlend(target, region, c, BlendMode::Replace);
}

// Fills the part of region that none of the rectangles covers (they are the
// draws that will overwrite their pixels anyway), row by row.
void ClearUncovered(Bitmap& target, const RectInt& region, Color32 c, const std::vector<RectInt>& covers) {
    const RectInt r = region.Intersect({0, 0, target.Width(), target.Height()});
    if (r.Empty()) return;
    if (covers.empty()) {
        ClearRegion(target, r, c);
        return;
    }
    struct Run {
        int x0, x1;
    };
    std::vector<Run> runs;
    runs.reserve(covers.size());
    for (int y = r.y; y < r.yMax(); ++y) {
        runs.clear();
        for (const RectInt& k : covers)
            if (y >= k.y && y < k.yMax()) {
                const int x0 = std::max(k.x, r.x), x1 = std::min(k.xMax(), r.xMax());
                if (x0 < x1) runs.push_back({x0, x1});
            }
        // Ordering the runs by left edge lets one sweep from left to right find the gaps, even
        // where covers overlap.
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.x0 < b.x0; });
        Color32* row = target.Row(y);
        int x = r.x;
        for (const Run& run : runs) {
            if (run.x0 > x) std::fill(row + x, row + run.x0, c);
            // The max keeps x from moving back when one run lies inside another. With a region of
            // 0..10 and runs [2, 8) and [3, 5), the sweep fills 0..2, stays at 8 after the second
            // run and then fills 8..10.
            x = std::max(x, run.x1);
        }
        if (x < r.xMax()) std::fill(row + x, row + r.xMax(), c);
    }
}

// The screen outside `keep` (which someone is about to replace) in black.
void FillOutside(Bitmap& b, const RectInt& keep, Color32 c) {
    const RectInt whole{0, 0, b.Width(), b.Height()};
    const RectInt k = keep.Intersect(whole);
    if (k == whole) return;
    if (k.Empty()) {
        FastFill(b, c);
        return;
    }
    ClearUncovered(b, whole, c, {k});
}

// Skybox counts as a colour clear: such a camera is cleared to its background colour just like
// SolidColor. Other flags keep what the target already shows.
bool ClearsColour(CameraClearFlags f) { return f == CameraClearFlags::SolidColor || f == CameraClearFlags::Skybox; }

// Collects the enabled behaviours that also implement I, in component order. The mixins do not
// derive from Behaviour, hence the dynamic_cast across to I. The result holds Refs, since running
// one callback may destroy the next behaviour in the list.
template <class I>
std::vector<Ref<Behaviour>> EnabledOn(const SceneObject* o) {
    std::vector<Ref<Behaviour>> out;
    if (!o) return out;
    for (const auto& c : o->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            if (b->IsEnabledSelf() && dynamic_cast<I*>(b)) out.emplace_back(b);
    return out;
}

// Checks each entry again just before its call, so a behaviour that an earlier callback destroyed
// or disabled is passed over.
template <class I, class F>
void ForEachLive(const std::vector<Ref<Behaviour>>& list, F&& call) {
    for (const Ref<Behaviour>& r : list) {
        Behaviour* b = r.Get();
        if (!b || !b->IsEnabledSelf() || b->IsDestroyRequested()) continue;
        if (I* i = dynamic_cast<I*>(b)) call(*i);
    }
}

} // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<RenderSystem>() : nullptr;
}

// ---- registries ---------------------------------------------------------------

void RenderSystem::AddContributor(RenderContributor* c) {
    if (c && std::find(contributors.begin(), contributors.end(), c) == contributors.end()) contributors.push_back(c);
}

void RenderSystem::RemoveContributor(RenderContributor* c) { std::erase(contributors, c); }

// Erasing before appending keeps a camera listed once and moves it to the end, which makes it the
// last among cameras of equal depth. Dead entries are swept out on the same pass.
void RenderSystem::AddCamera(Camera* camera) {
    std::erase_if(cameras, [&](const Ref<Camera>& r) { return !r || r.Get() == camera; });
    cameras.emplace_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    std::erase_if(cameras, [&](const Ref<Camera>& r) { return !r || r.Get() == camera; });
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& r : cameras)
        if (Camera* c = r.Get())
            if (c->IsActiveAndEnabled() && !c->IsDestroyRequested()) out.push_back(c);
    return out;
}

void RenderSystem::AddRenderer(Renderer* renderer) {
    // Sweeping dead entries on each add would make adding many renderers quadratic, so it happens
    // only when the size is a multiple of 64 above 64, first at 128.
    if (renderers.size() > 64 && renderers.size() % 64 == 0) std::erase_if(renderers, [](const Ref<Renderer>& r) { return !r; });
    renderers.emplace_back(renderer);
}

void RenderSystem::AddLight(Light* light) {
    std::erase_if(lights, [&](const Ref<Light>& r) { return !r || r.Get() == light; });
    lights.emplace_back(light);
}

void RenderSystem::RemoveLight(Light* light) {
    std::erase_if(lights, [&](const Ref<Light>& r) { return !r || r.Get() == light; });
}

// ---- temporaries ----------------------------------------------------------------

RenderTexturePtr RenderSystem::GetTemporary(int width, int height) {
    // Clamping comes before the search, so an oversized request can match an idle texture that was
    // itself created at the clamped size. Callers must read the real size from the texture.
    const Vector2Int size = RenderTexture::ClampedSize(width, height);
    width = size.x;
    height = size.y;
    // the last one given back first: its pixels are the likeliest in cache
    for (size_t i = idleTemporaries.size(); i-- > 0;)
        if (idleTemporaries[i].texture->Width() == width && idleTemporaries[i].texture->Height() == height) {
            RenderTexturePtr t = std::move(idleTemporaries[i].texture);
            idleTemporaries.erase(idleTemporaries.begin() + (long)i);
            return t;
        }
    auto t = std::make_shared<RenderTexture>();
    t->ResizeForOverwrite(width, height);  // pixels undefined, as documented
    t->name = "Temporary";
    return t;
}

// The parameter is itself one holder, so the caller has to move its pointer in. Passing a copy
// while keeping the original gives a count of 2, and the texture is not pooled.
void RenderSystem::ReleaseTemporary(RenderTexturePtr texture) {
    // still held elsewhere (a camera's target, say): reusing it would draw into
    // someone's picture, so it simply goes with its last holder
    if (!texture || texture.use_count() > 1) return;
    idleTemporaries.push_back({std::move(texture), frame});
}

// ---- frame ------------------------------------------------------------------------

void RenderSystem::PrepareRenderers() {
    // Marks the frame as prepared, so RenderCamera calls later in the same frame do not prepare
    // the renderers again.
    preparedFrame = Time::FrameCount();
    std::erase_if(renderers, [](const Ref<Renderer>& r) { return !r; });
    const size_t n = renderers.size();
    for (size_t i = 0; i < n; ++i) {
        Renderer* r = renderers[i].Get();
        if (!r) continue;
        r->seenThisFrame = false;
        // The order matters: Prepare runs only for renderers that are active and not about to be
        // destroyed, and its result decides whether the camera passes may draw them.
        r->drawable = r->IsActiveAndEnabled() && !r->IsDestroyRequested() && r->Prepare();
    }
    stats.renderers = (int)n;
}

void RenderSystem::OnRender() {
    stats = {};
    const Vector2Int size = ScreenSize();
    Bitmap& picture = screen->Image();
    if (picture.Width() != size.x || picture.Height() != size.y) {
        screen->ResizeForOverwrite(size.x, size.y);  // the base fill below covers it
        screenIsBase = false;
    }

    std::vector<Camera*> order = Cameras();
    // The sort is stable, so cameras of equal depth keep their registration order, and later ones
    // draw over earlier ones.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // black where no camera clears, filled only when something would show it
    screenReady = false;

    PrepareRenderers();
    // The raw pointers are turned into Refs before the first pass, because a camera's hooks may
    // destroy or disable a camera that is still waiting its turn.
    std::vector<Ref<Camera>> refs(order.begin(), order.end());
    for (const Ref<Camera>& r : refs)
        if (Camera* c = r.Get())
            if (c->IsActiveAndEnabled() && !c->IsDestroyRequested()) RenderPass(*c);

    // Covers the frame in which no camera drew to the screen; otherwise the base is already
    // settled and this returns at once.
    EnsureScreenBase();
    // An overlay is about to change the picture, so next frame cannot count on finding it still
    // black.
    for (RenderContributor* c : contributors)
        if (c->DrawsOverlay()) screenIsBase = false;
    for (RenderContributor* c : ContributorsByOverlayOrder()) c->DrawOverlay(screen->Image(), rasterizer);
    SendVisibilityNotices();
}

void RenderSystem::EnsureScreenBase(const RectInt& replaced) {
    // The base is settled once per frame; filling it for a later camera would erase what earlier
    // ones drew.
    if (screenReady) return;
    screenReady = true;
    // a world where nothing draws keeps last frame's black: no need to fill it again
    if (screenIsBase) return;
    // On an 800 x 600 screen whose first camera clears the left 400 columns, only the right half
    // is filled here. A camera clearing the whole screen leaves nothing to fill.
    FillOutside(screen->Image(), replaced, {0, 0, 0, 255});
    // The picture is the plain black base only if nothing was left out of the fill.
    screenIsBase = replaced.Empty();
}

Bitmap& RenderSystem::ScreenPicture() {
    EnsureScreenBase();
    // The caller gets a writable picture, so it can no longer be assumed black.
    screenIsBase = false;
    return screen->Image();
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (!camera.IsActiveAndEnabled()) return;
    if (preparedFrame != Time::FrameCount()) PrepareRenderers();
    const Vector2Int size = ScreenSize();
    if (screen->Width() != size.x || screen->Height() != size.y) {
        screen->ResizeForOverwrite(size.x, size.y);
        // Resizing leaves the pixels undefined, so the base is owed again even if it was already
        // laid this frame.
        screenReady = false;
        screenIsBase = false;
    }
    RenderPass(camera);
}

void RenderSystem::RenderPass(Camera& camera) {
    if (nestedPasses >= kMaxNestedPasses) {
        Log::Warning("A camera renders from its own render hooks; the nested pass is skipped", &camera);
        return;
    }
    ++nestedPasses;
    // OnPreRender may destroy the camera, so the reference parameter is not used past the hooks;
    // the pass goes on through this Ref.
    Ref<Camera> ref(&camera);
    const std::vector<Ref<Behaviour>> hooks = EnabledOn<ICameraRenderHooks>(camera.GetObject());
    ForEachLive<ICameraRenderHooks>(hooks, [](ICameraRenderHooks& h) { h.OnPreRender(); });

    Camera* cam = ref.Get();
    if (cam && cam->IsActiveAndEnabled() && !cam->IsDestroyRequested()) {
        // Read after OnPreRender, which may have swapped the target. The shared pointer keeps the
        // texture alive even if the camera lets go of it during the pass.
        const RenderTexturePtr target = cam->targetTexture ? cam->targetTexture : screen;  // held for the pass
        Bitmap& picture = target->Image();
        const RectInt viewport = cam->TargetViewport();
        const RectInt clip = viewport.Intersect({0, 0, picture.Width(), picture.Height()});
        const std::vector<Ref<Behaviour>> effects = EnabledOn<IImageEffect>(cam->GetObject());
        const Color32 background = Color32::FromColor(cam->backgroundColor);
        const bool clears = ClearsColour(cam->clearFlags);
        if (target == screen) {
            // the base goes only where this camera's clear does not
            if (clears) EnsureScreenBase(clip);
            else EnsureScreenBase();
            screenIsBase = false;
        }

        // Neutral effects do not count, so a camera whose effects are all at rest draws straight
        // into its target without a temporary.
        if (!AnyActiveEffect(effects, 0)) {
            if (!clip.Empty()) {
                RasterState state;
                state.clip = clip;
                DrawCameraItems(*cam, picture, cam->WorldToTargetPixels(), state, clears ? &background : nullptr);
            }
        } else if (!viewport.Empty()) {
            RunEffects(*cam, effects, *target, viewport, clears ? &background : nullptr);
        }
        stats.cameras++;
    }

    ForEachLive<ICameraRenderHooks>(hooks, [](ICameraRenderHooks& h) { h.OnPostRender(); });
    --nestedPasses;
}

// Also tells RunEffects whether an effect is the last one, by asking from the next index on.
bool RenderSystem::AnyActiveEffect(const std::vector<Ref<Behaviour>>& effects, size_t from) {
    for (size_t i = from; i < effects.size(); ++i)
        if (ActiveEffect(effects[i])) return true;
    return false;
}

IImageEffect* RenderSystem::ActiveEffect(const Ref<Behaviour>& ref) {
    Behaviour* b = ref.Get();
    if (!b || !b->IsEnabledSelf() || b->IsDestroyRequested()) return nullptr;
    IImageEffect* e = dynamic_cast<IImageEffect*>(b);
    return e && !e->IsNeutral() ? e : nullptr;
}

// The camera draws into a pool picture of its viewport's size; the effects
// then ping-pong between it and a second one, each writing the next picture
// (no copies), and the last one writes straight into the target when the
// viewport is the whole target (else its picture is copied into the viewport).
void RenderSystem::RunEffects(Camera& cam, const std::vector<Ref<Behaviour>>& effects, RenderTexture& target,
                              const RectInt& viewport, const Color32* clearColour) {
    Bitmap& picture = target.Image();
    RenderTexturePtr image = GetTemporary(viewport.width, viewport.height);
    const RectInt local{0, 0, image->Width(), image->Height()};
    const RectInt whole{0, 0, picture.Width(), picture.Height()};
    // Without a clear the effects must see the existing picture. Where the viewport reaches beyond
    // the target there is nothing to copy, so those pixels are made transparent first instead of
    // staying undefined.
    if (!clearColour) {
        // Depth / Nothing: start from what the target shows
        if (!(viewport.Intersect(whole) == viewport)) FastFill(image->Image(), {0, 0, 0, 0});
        ImageOps::CopyRect(picture, viewport, image->Image(), 0, 0);
    }
    DrawCameraItems(cam, image->Image(), PixelSpace::OrthoWorldToPixels(cam.WorldToCameraMatrix(), cam.orthographicSize, local),
                    {}, clearColour);
    // The image sizes are compared as well, because GetTemporary may clamp the picture smaller
    // than the viewport, and an effect expects source and destination of equal size.
    const bool direct = viewport == whole && image->Width() == picture.Width() && image->Height() == picture.Height();
    RenderTexturePtr spare;
    bool finished = false;
    for (size_t i = 0; i < effects.size() && !finished; ++i) {
        IImageEffect* e = ActiveEffect(effects[i]);
        if (!e) continue;
        // Asked afresh at each step, since an effect that just ran may have changed whether later
        // ones are active.
        const bool last = !AnyActiveEffect(effects, i + 1);
        RenderTexture* destination = nullptr;
        if (last && direct) {
            destination = &target;
        } else {
            if (!spare) spare = GetTemporary(image->Width(), image->Height());
            destination = spare.get();
        }
        // Comparing the write counter before and after the call shows whether the effect touched
        // its destination, without looking at pixels.
        const uint64_t before = destination->WriteCount();
        e->OnRenderImage(*image, *destination);
        if (destination->WriteCount() == before) continue;  // wrote nothing: the picture passes on
        if (destination == &target) finished = true;
        else std::swap(image, spare);
    }
    // Reached when the viewport is just part of the target, or when the last effect wrote nothing,
    // so the target still lacks the final picture.
    if (!finished) ImageOps::CopyRect(image->Image(), local, target.Image(), viewport.x, viewport.y);
    ReleaseTemporary(std::move(image));
    if (spare) ReleaseTemporary(std::move(spare));
}

void RenderSystem::DrawCameraItems(Camera& camera, Bitmap& target, const Matrix4x4& worldToPixels, const RasterState& state,
                                   const Color32* clearColour) {
    list.Clear();
    const uint32_t mask = camera.cullingMask;
    for (const Ref<Renderer>& ref : renderers) {
        Renderer* r = ref.Get();
        // Activity is tested again because hooks may have disabled the renderer since it was
        // prepared.
        if (!r || !r->drawable || !r->IsActiveAndEnabled()) continue;
        if (!Layers::InMask(r->GetObject()->GetLayer(), mask) || !camera.SeesBounds(r->WorldBounds())) continue;
        // Set by any camera that sees the renderer and not reset between passes, so being visible
        // to one camera is enough for SendVisibilityNotices.
        r->seenThisFrame = true;
        r->Submit(list, camera);
    }
    const std::vector<RenderContributor*> collecting = contributors;  // one may add or remove others
    for (RenderContributor* c : collecting) c->CollectForCamera(camera, list);
    for (const Ref<Light>& ref : lights) {
        Light* l = ref.Get();
        if (!l || !l->IsActiveAndEnabled() || !l->Lights()) continue;
        if (!Layers::InMask(l->GetObject()->GetLayer(), mask) || !camera.SeesBounds(l->LitBounds())) continue;
        l->Submit(list, camera);
    }
    list.Sort();
    if (clearColour) {
        // what opaque draws are about to cover needs no clearing
        list.OpaqueCovers(rasterizer, target, worldToPixels, state, covers);
        ClearUncovered(target, state.clip ? *state.clip : RectInt{0, 0, target.Width(), target.Height()}, *clearColour, covers);
    }
    stats.drawn += list.Render(rasterizer, target, worldToPixels, state);
    list.Clear();
}

std::vector<RenderContributor*> RenderSystem::ContributorsByOverlayOrder() const {
    std::vector<RenderContributor*> out = contributors;
    std::stable_sort(out.begin(), out.end(),
                     [](const RenderContributor* a, const RenderContributor* b) { return a->OverlayOrder() < b->OverlayOrder(); });
    return out;
}

void RenderSystem::SendVisibilityNotices() {
    struct Notice {
        Ref<Renderer> renderer;
        bool visible;
    };
    std::vector<Notice> notices;
    for (const Ref<Renderer>& ref : renderers) {
        Renderer* r = ref.Get();
        if (!r) continue;
        // A renderer that was drawn but disabled later in the frame counts as invisible, so its
        // handlers still hear that it left.
        const bool now = r->seenThisFrame && r->IsActiveAndEnabled();
        if (now == r->visible) continue;
        r->visible = now;
        // Changes are gathered first and handlers called afterwards, so a handler that adds or
        // destroys renderers does not disturb the loop over them.
        notices.push_back({ref, now});
    }
    // handlers may change anything: each one is looked up again before its call
    for (const Notice& n : notices) {
        Renderer* r = n.renderer.Get();
        if (!r) continue;
        const std::vector<Ref<Behaviour>> handlers = EnabledOn<IVisibilityHandler>(r->GetObject());
        ForEachLive<IVisibilityHandler>(handlers, [&](IVisibilityHandler& h) {
            if (n.visible) h.OnBecameVisible();
            else h.OnBecameInvisible();
        });
    }
}

void RenderSystem::OnFrameEnd() {
    ++frame;
    pool.EndFrame(kKeepIdleFrames);
    // The frame number was raised above, so a texture released this frame already has age 1 here.
    std::erase_if(idleTemporaries, [&](const IdleTemporary& t) { return frame - t.lastUsed > kKeepIdleFrames; });
}

bool RenderSystem::WriteScreenshot(const std::string& path) const {
    const Bitmap& picture = screen->Image();
    if (picture.Empty()) {
        const Vector2Int size = ScreenSize();
        Log::Warning("Screenshot " + path + ": nothing was rendered yet; it is black");
        // Before the first render the file still gets written, black and at the current screen
        // size. The return value reports the write, not whether a picture existed.
        return ImageFile::WritePng(Bitmap(size.x, size.y, {0, 0, 0, 255}), path, ImageFile::PngChannels::Rgb).Ok();
    }
    return ImageFile::WritePng(picture, path, ImageFile::PngChannels::Rgb).Ok();
}

namespace {
// The initialiser registers the system factory during static initialisation; the variable itself
// is never read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    // late among the systems, so that those preparing geometry in their own
    // OnRender (text, canvases) run before the cameras draw
    World::RegisterSystem(SystemOrder::Rendering, [](World&) { return std::make_unique<RenderSystem>(); });
    return true;
}();
} // namespace

} // namespace eng
