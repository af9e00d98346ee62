/*
 * Collects a frame's geometry into shared vertex and index arrays and replays it through the
 * rasteriser. Add copies and transforms the vertices and records each item's ranges and world
 * bounds; Sort then reorders the items only, leaving the geometry in place. Render and
 * OpaqueCovers walk the items in their present order, so Sort must run first if the keys are to
 * count. Both use Prepare to cull an item and build its draw call.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

void DrawList::Clear() {
    items.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::Add(const DrawKey& key, std::span<const Vertex> verts, std::span<const uint32_t> idx,
                   const Matrix4x4& localToWorld, ShaderPtr shader, std::shared_ptr<const MaterialData> material,
                   DrawOptions options) {
    if (verts.empty()) return;
    Item item;
    item.key = key;
    // A NaN depth would break the strict ordering std::stable_sort requires, so a depth that is
    // not finite sorts as 0.
    if (!std::isfinite(item.key.depth)) item.key.depth = 0.0f;
    item.sequence = (uint32_t)items.size();
    // Offsets are stored rather than pointers, because later calls to Add may reallocate the
    // shared arrays.
    item.firstVertex = (uint32_t)vertices.size();
    item.vertexCount = (uint32_t)verts.size();
    item.firstIndex = (uint32_t)indices.size();
    Vector2 lo(INFINITY), hi(-INFINITY);
    for (const Vertex& v : verts) {
        Vertex w = v;
        Vector4 p = localToWorld * Vector4(v.position.x, v.position.y, 0.0f, 1.0f);
        w.position = {p.x, p.y};
        lo = glm::min(lo, w.position);
        hi = glm::max(hi, w.position);
        vertices.push_back(w);
    }
    if (idx.empty()) {
        // Indices count from the item's own first vertex, as Prepare passes a span that starts
        // there. Leftover vertices are dropped: 7 vertices give indices 0 to 5, two triangles.
        for (uint32_t i = 0; i < item.vertexCount - item.vertexCount % 3; ++i) indices.push_back(i);
    } else {
        indices.insert(indices.end(), idx.begin(), idx.end());
    }
    item.indexCount = (uint32_t)indices.size() - item.firstIndex;
    item.boundsMin = lo;
    item.boundsMax = hi;
    item.shader = std::move(shader);
    item.material = std::move(material);
    item.options = std::move(options);
    items.push_back(std::move(item));
}

void DrawList::Sort() {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.key.sortingLayer != b.key.sortingLayer) return a.key.sortingLayer < b.key.sortingLayer;
        if (a.key.sortingOrder != b.key.sortingOrder) return a.key.sortingOrder < b.key.sortingOrder;
        // The comparison is reversed for depth, so an item at 10 is drawn before one at 5 and the
        // nearer one lands on top.
        if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        return a.sequence < b.sequence;
    });
}

bool DrawList::Prepare(const Item& item, const RectInt& clip, const Matrix4x4& worldToPixels, const RasterState& state,
                       RasterState& s, DrawCall& call) const {
    // Cull by the pixel bounds of the world box.
    Vector2 plo(INFINITY), phi(-INFINITY);
    // All four corners are mapped because the mapping may flip or turn the box, so the world
    // minimum need not be the pixel minimum.
    for (int k = 0; k < 4; ++k) {
        const Vector2 c{(k & 1) ? item.boundsMax.x : item.boundsMin.x, (k & 2) ? item.boundsMax.y : item.boundsMin.y};
        Vector4 p = worldToPixels * Vector4(c.x, c.y, 0.0f, 1.0f);
        plo = glm::min(plo, Vector2(p.x, p.y));
        phi = glm::max(phi, Vector2(p.x, p.y));
    }
    RectInt itemClip = clip;
    if (item.options.clip) itemClip = itemClip.Intersect(*item.options.clip);
    if (itemClip.Empty()) return false;
    // Bounds that merely touch the clip's edge are kept, so a degenerate item lying on it still
    // reaches the rasteriser.
    if (phi.x < itemClip.x || phi.y < itemClip.y || plo.x > itemClip.xMax() || plo.y > itemClip.yMax()) return false;
    s.clip = itemClip;
    s.mask = item.options.mask ? item.options.mask.get() : state.mask;
    // The call borrows from the list, the item and the caller's matrix, so it must be used before
    // the list is changed or the matrix goes away.
    call.vertices = std::span<const Vertex>(vertices.data() + item.firstVertex, item.vertexCount);
    call.indices = std::span<const uint32_t>(indices.data() + item.firstIndex, item.indexCount);
    call.toPixels = &worldToPixels;
    call.shader = item.shader.get();
    call.material = item.material.get();
    if (item.options.mainTexture) call.mainTexture = item.options.mainTexture->View();
    return true;
}

int DrawList::Render(Rasterizer& rasterizer, Bitmap& target, const Matrix4x4& worldToPixels,
                     const RasterState& state) const {
    RectInt clip{0, 0, target.Width(), target.Height()};
    if (state.clip) clip = clip.Intersect(*state.clip);
    if (clip.Empty()) return 0;
    int drawn = 0;
    for (const Item& item : items) {
        // State and call start fresh for each item, since Prepare sets mainTexture only when the
        // item has its own; a reused call would carry over the previous item's texture.
        RasterState s;
        DrawCall call;
        if (!Prepare(item, clip, worldToPixels, state, s, call)) continue;
        rasterizer.Draw(target, call, s);
        ++drawn;
    }
    return drawn;
}

void DrawList::OpaqueCovers(Rasterizer& rasterizer, const Bitmap& target, const Matrix4x4& worldToPixels,
                            const RasterState& state, std::vector<RectInt>& out, size_t most) const {
    out.clear();
    RectInt clip{0, 0, target.Width(), target.Height()};
    if (state.clip) clip = clip.Intersect(*state.clip);
    if (clip.Empty() || most == 0) return;
    for (const Item& item : items) {
        if (item.vertexCount != 4) continue;  // only single quads can tell
        RasterState s;
        DrawCall call;
        if (!Prepare(item, clip, worldToPixels, state, s, call)) continue;
        if (std::optional<RectInt> r = rasterizer.OpaqueCover(target.Width(), target.Height(), call, s)) out.push_back(*r);
    }
    // The area is computed in 64 bits so that the product of two large sides cannot overflow an
    // int. Sorting before the cut to `most` means the smallest rectangles are the ones dropped.
    auto area = [](const RectInt& r) { return (int64_t)r.width * r.height; };
    std::stable_sort(out.begin(), out.end(), [&](const RectInt& a, const RectInt& b) { return area(a) > area(b); });
    if (out.size() > most) out.resize(most);
}

} // namespace eng
