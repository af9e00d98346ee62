/*
 * Splits canvases into sorted batches and walks each batch's objects, handing a sink one draw item
 * per visible graphic. Clip and mask travel down the recursion by value, so siblings don't affect
 * each other. Call RefreshGeometry before Paint, since painting reads the meshes as they are. A
 * nested canvas with overrideSorting is left out of its parent's walk and painted as its own
 * batch, so the batch search and both walks must agree on what OwnBatch accepts.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/PixelSpace.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TextServices.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A nested canvas that draws as its own batch.
Canvas* OwnBatch(const SceneObject* o) {
    for (Canvas* c : o->GetComponents<Canvas>())
        if (c->IsActiveAndEnabled() && c->overrideSorting) return c;
    return nullptr;
}

void FindBatches(SceneObject* o, bool isRoot, std::vector<Canvas*>& out) {
    if (!o->ActiveInHierarchy()) return;
    // Batches has already added the root; testing it here would add it twice if it has
    // overrideSorting set.
    if (!isRoot)
        if (Canvas* c = OwnBatch(o)) out.push_back(c);
    // The search goes on below a nested batch, so batches inside batches are found too.
    for (const auto& ch : o->Children()) FindBatches(ch.get(), false, out);
}

template <class F>
void ForEachGraphic(SceneObject* o, bool isRoot, F&& visit) {
    if (!o->ActiveInHierarchy()) return;
    if (!isRoot && OwnBatch(o)) return;
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) visit(*g);
    for (const auto& ch : o->Children()) ForEachGraphic(ch.get(), false, visit);
}

// Rounds and then limits to a byte: 200 at 0.5 gives 100, 255 at 1.5 gives 255.
uint8_t MulChannel(uint8_t c, float m) { return (uint8_t)std::clamp((int)std::lround(c * m), 0, 255); }

} // namespace

CanvasPainter::CanvasPainter(const Matrix4x4& w2p, int w, int h, Rasterizer& r)
    : worldToPixels(w2p), width(w), height(h), rasterizer(r) {}

std::vector<Canvas*> CanvasPainter::Batches(const std::vector<Canvas*>& roots) {
    std::vector<Canvas*> out;
    for (Canvas* root : roots) {
        if (!root->GetObject()) continue;
        out.push_back(root);
        FindBatches(root->GetObject(), true, out);
    }
    // The stable sort keeps a root ahead of its nested canvases when their sortingOrder is equal.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void CanvasPainter::RefreshGeometry(const std::vector<Canvas*>& batches) {
    // Stops after the first pass that leaves the glyph version unchanged, and after three in any
    // case, so an atlas that keeps changing can't hold up the frame forever.
    for (int pass = 0; pass < 3; ++pass) {
        uint32_t version = TextServices::Glyphs().Version();
        for (Canvas* c : batches)
            if (c->GetObject()) ForEachGraphic(c->GetObject(), true, [](Graphic& g) { g.UpdateGeometry(); });
        if (TextServices::Glyphs().Version() == version) return;
    }
}

std::optional<RectInt> CanvasPainter::PixelBox(const Matrix4x4& localToWorld, const Rect& r) const {
    Matrix4x4 m = worldToPixels * localToWorld;
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // All four corners are needed, as a turned rect may have its extremes at any of them.
    for (Vector2 p : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
        Vector2 q(PixelSpace::Apply(m, Vector3(p, 0)));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // An empty box hides everything below it. This function returns a box on every path, and Node
    // dereferences the result without a test.
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return RectInt{};
    // pixels whose centres lie inside
    auto first = [](float v) { return (int)std::ceil(v - 0.5f); };
    int x0 = first(lo.x), y0 = first(lo.y), x1 = first(hi.x), y1 = first(hi.y);
    if (x1 <= x0 || y1 <= y0) return RectInt{};
    return RectInt{x0, y0, x1 - x0, y1 - y0};
}

std::shared_ptr<const AlphaMask> CanvasPainter::MaskOf(Graphic& g, const State& outer) {
    // Coverage starts at zero, so a mask graphic with an empty mesh hides everything below it.
    auto mask = std::make_shared<AlphaMask>(width, height, 0);
    const MeshData& mesh = g.GetMesh();
    if (!mesh.Empty()) {
        scratch.assign(mesh.vertices.begin(), mesh.vertices.end());
        for (Vertex& v : scratch) v.color = Color32{255, 255, 255, 255};
        Matrix4x4 toPixels = worldToPixels * g.GetTransform()->LocalToWorldMatrix();
        DrawCall call;
        call.vertices = scratch;
        call.indices = mesh.indices;
        call.toPixels = &toPixels;
        call.mainTexture = g.MainTexture();
        RasterState rs;
        rs.clip = outer.clip;
        rasterizer.DrawToMask(*mask, call, MaskOp::Replace, rs);
    }
    // The outer coverage is multiplied into the new mask, so one mask per item is enough at any
    // depth.
    if (outer.mask) mask->MultiplyBy(*outer.mask);
    return mask;
}

void CanvasPainter::Node(SceneObject* o, const Canvas& batch, bool isBatchRoot, State state, const Sink& sink) {
    if (!o->ActiveInHierarchy()) return;
    // The batch root is exempt, since a nested batch would otherwise stop at its own canvas and
    // draw nothing.
    if (!isBatchRoot && OwnBatch(o)) return;

    for (RectMask2D* m : o->GetComponents<RectMask2D>()) {
        if (!m->IsActiveAndEnabled()) continue;
        std::optional<RectInt> box = PixelBox(m->GetTransform()->LocalToWorldMatrix(), m->ClipRect());
        // Several clips on one object, and those inherited from above, narrow each other.
        state.clip = state.clip ? state.clip->Intersect(*box) : *box;
    }
    // Copied after clipping, so the children inherit the clip; a mask found below goes into this
    // copy only.
    State below = state;
    Mask* mask = nullptr;
    for (Mask* m : o->GetComponents<Mask>())
        if (m->MaskEnabled()) mask = m;

    for (Graphic* g : o->GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        if (mask && mask->MaskGraphic() == g) {
            // Built before the skips that follow, so a mask graphic that is hidden or fully
            // transparent still masks its children. The graphic itself is drawn with the outer
            // mask, not its own.
            below.mask = MaskOf(*g, state);
            if (!mask->showMaskGraphic) continue;
        }
        if (state.clip && state.clip->Empty()) continue;
        const MeshData& mesh = g->GetMesh();
        if (mesh.Empty()) continue;
        Color m = g->TintColor();
        m.a *= CanvasGroup::EffectiveAlpha(o);
        // Also skips an alpha that is NaN.
        if (!(m.a > 0)) continue;
        CanvasDrawItem item;
        item.graphic = g;
        item.indices = mesh.indices;
        if (m == Color::White()) {
            item.vertices = mesh.vertices;
        } else {
            scratch.assign(mesh.vertices.begin(), mesh.vertices.end());
            for (Vertex& v : scratch)
                v.color = {MulChannel(v.color.r, m.r), MulChannel(v.color.g, m.g), MulChannel(v.color.b, m.b),
                           MulChannel(v.color.a, m.a)};
            // The span points into scratch, which the next tinted graphic or mask overwrites, so
            // the sink must use or copy the vertices before it returns.
            item.vertices = scratch;
        }
        item.localToWorld = g->GetTransform()->LocalToWorldMatrix();
        item.texture = g->MainTexture();
        item.clip = state.clip;
        item.mask = state.mask;
        item.sortingCanvas = &batch;
        sink(item);
    }
    if (below.clip && below.clip->Empty()) return;
    // The children are copied into references first, so the loop doesn't depend on the live child
    // list while sinks run; a reference that yields null is skipped.
    std::vector<Ref<SceneObject>> kids;
    for (const auto& ch : o->Children()) kids.emplace_back(ch.get());
    for (const Ref<SceneObject>& k : kids)
        if (SceneObject* c = k.Get()) Node(c, batch, false, below, sink);
}

void CanvasPainter::Paint(Canvas& batch, const Sink& sink) {
    if (SceneObject* o = batch.GetObject()) Node(o, batch, true, State{}, sink);
}

} // namespace eng
