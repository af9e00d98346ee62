/*
 * Builds a flat ribbon of quads along a list of points. UpdateGeometry first filters the points,
 * then measures the length along them, and last emits two vertices per point and two triangles per
 * segment. Returning false means there is nothing to draw. Point z is ignored when the mesh is
 * built, and GeometryToWorld decides whether x and y count as world or local.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace eng {
namespace {

Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

// A negative width counts as its magnitude; NaN or infinity becomes 0, which keeps bad values out
// of the vertices.
float SaneWidth(float w) { return std::isfinite(w) ? std::fabs(w) : 0.0f; }

} // namespace

void LineRenderer::SetPositionCount(int count) { positions.resize((size_t)std::max(0, count), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside 0.." +
                         std::to_string(PositionCount() - 1),
                     this);
        return;
    }
    positions[(size_t)index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer.GetPosition: index " + std::to_string(index) + " is outside 0.." +
                         std::to_string(PositionCount() - 1),
                     this);
        return Vector3(0.0f);
    }
    return positions[(size_t)index];
}

Matrix4x4 LineRenderer::GeometryToWorld() const {
    return useWorldSpace ? Matrix4x4(1.0f) : GetTransform()->LocalToWorldMatrix();
}

bool LineRenderer::UpdateGeometry() {
    MeshData& mesh = geometry.mesh;
    mesh.Clear();
    geometry.parts.clear();
    geometry.texture = nullptr;

    // Repeated points would give segments without a direction.
    std::vector<Vector2> pts;
    // One extra slot for the repeated first point of a closed line.
    pts.reserve(positions.size() + 1);
    for (const Vector3& p : positions) {
        const Vector2 q(p.x, p.y);
        // A non-finite point is dropped and its neighbours are joined directly.
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        if (pts.empty() || glm::length(q - pts.back()) > 1e-6f) pts.push_back(q);
    }
    // With loop set but only two usable points, the line stays open.
    const bool closed = loop && pts.size() >= 3;
    // The last point may already repeat the first; it goes, or the closing segment would have no
    // length and no direction.
    if (closed && glm::length(pts.front() - pts.back()) <= 1e-6f) pts.pop_back();
    if (pts.size() < 2) return false;
    // The closing segment becomes an ordinary one, and the end gets its own vertices with u = 1
    // where the start has u = 0.
    if (closed) pts.push_back(pts.front());
    const size_t n = pts.size();

    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
    const float total = along.back();
    if (!(total > 0.0f)) return false;

    // Valid only for from + 1 < n; the filtering above ensures the two points differ.
    auto dir = [&](size_t from) { return glm::normalize(pts[from + 1] - pts[from]); };
    const float w0 = SaneWidth(startWidth), w1 = SaneWidth(endWidth);
    for (size_t i = 0; i < n; ++i) {
        Vector2 dIn, dOut;
        if (i == 0) {
            dOut = dir(0);
            dIn = closed ? dir(n - 2) : dOut;
        } else if (i == n - 1) {
            dIn = dir(n - 2);
            dOut = closed ? dir(0) : dIn;
        } else {
            dIn = dir(i - 1);
            dOut = dir(i);
        }
        Vector2 sum = dIn + dOut;
        // Where the line turns straight back, the directions cancel and the sum cannot be
        // normalized, so the outgoing segment's normal is used.
        Vector2 normal = glm::length(sum) > 1e-4f ? Perp(glm::normalize(sum)) : Perp(dOut);
        // mitre: keep the line's width across both segments, held to twice the width
        const float c = glm::dot(normal, Perp(dOut));
        // c is the cosine of half the turn. A right angle gives 0.707 and a factor of 1.414; turns
        // beyond 120 degrees stop at 2.
        const float mitre = 1.0f / std::max(c, 0.5f);
        // Width and colour follow distance, not point index: points at x = 0, 1 and 4 get t = 0,
        // 0.25 and 1.
        const float t = along[i] / total;
        const float half = 0.5f * (w0 + (w1 - w0) * t) * mitre;
        const Color32 col = Color32::FromColor(Color::LerpUnclamped(startColor, endColor, t));
        mesh.vertices.push_back({pts[i] + normal * half, {t, 1.0f}, col});
        mesh.vertices.push_back({pts[i] - normal * half, {t, 0.0f}, col});
    }
    // Point i owns vertices 2i (the +normal side) and 2i + 1, so n points make n - 1 quads.
    for (uint32_t i = 0; i + 1 < n; ++i) {
        const uint32_t l0 = 2 * i, r0 = 2 * i + 1, l1 = 2 * i + 2, r1 = 2 * i + 3;
        mesh.indices.insert(mesh.indices.end(), {r0, l0, l1, l1, r1, r0});
    }
    return true;
}

} // namespace eng

ENG_REGISTER(LineRenderer) {
    using eng::LineRenderer;
    eng::Reg<LineRenderer, eng::Renderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
        .Method("SetPosition", &LineRenderer::SetPosition)
        .Method("GetPosition", &LineRenderer::GetPosition)
        .Method("SetWidth", &LineRenderer::SetWidth)
        .Method("SetColors", &LineRenderer::SetColors);
}
