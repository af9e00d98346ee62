/*
 * Turns each enabled light into a disc-shaped glow mesh and queues it for a camera. OnEnable and
 * OnDisable add the light to the current render system and remove it again, doing nothing when
 * there is none. Submit rebuilds the mesh in world space on every call, so the member mesh only
 * holds the result of the latest one.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/scene/Transform.h"

#include <climits>
#include <cmath>

namespace eng {
namespace {

constexpr int kSegments = 32;
// Rings of the glow: radius fraction and strength; strength (1 - r)^2 at each
// ring, linear between them.
constexpr float kRings[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

} // namespace

// The finite checks also reject infinity, which would pass the > 0 tests and spoil the vertex
// positions. One positive colour channel is enough.
bool Light::Lights() const {
    return std::isfinite(intensity) && intensity > 0.0f && std::isfinite(range) && range > 0.0f &&
           (color.r > 0 || color.g > 0 || color.b > 0);
}

Bounds Light::LitBounds() const {
    const Vector3 p = GetTransform()->Position();
    if (!Lights()) return Bounds(p, Vector3(0.0f));
    return Bounds(p, Vector3(2.0f * range, 2.0f * range, 0.0f));
}

void Light::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->AddLight(this);
}

void Light::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveLight(this);
}

void Light::Submit(DrawList& list, const Camera& camera) {
    if (!Lights()) return;
    const Vector3 p = GetTransform()->Position();
    glow.Clear();
    // Only the colour is clamped here; intensity travels separately, in the vertex alpha.
    const Color c{std::min(color.r, 1.0f), std::min(color.g, 1.0f), std::min(color.b, 1.0f), 1.0f};
    glow.vertices.push_back({{p.x, p.y}, {0.5f, 0.5f}, Color32::FromColor(Color(c.r, c.g, c.b, std::min(intensity, 1.0f)))});
    constexpr int rings = (int)(sizeof(kRings) / sizeof(kRings[0]));
    for (int ring = 1; ring < rings; ++ring) {
        const float r = kRings[ring];
        // Intensity 2 gives 1.125 at r = 0.25, held to 1, then 0.5 at r = 0.5 and 0 at the rim.
        const float strength = std::min(intensity * (1.0f - r) * (1.0f - r), 1.0f);
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2.0f * Mathf::PI * (float)s / kSegments;
            const Vector2 d(std::cos(a), std::sin(a));
            glow.vertices.push_back({Vector2(p.x, p.y) + d * (r * range), Vector2(0.5f) + d * (0.5f * r),
                                     Color32::FromColor(Color(c.r, c.g, c.b, strength))});
        }
    }
    // Vertex 0 is the centre, so ring 1 starts at 1 and ring 2 at 33. The modulo closes each ring:
    // at(1, 32) is vertex 1 again.
    auto at = [](int ring, int s) { return (uint32_t)(1 + (ring - 1) * kSegments + (s % kSegments)); };
    for (int s = 0; s < kSegments; ++s) glow.indices.insert(glow.indices.end(), {0u, at(1, s), at(1, s + 1)});
    for (int ring = 1; ring + 1 < rings; ++ring)
        for (int s = 0; s < kSegments; ++s)
            glow.indices.insert(glow.indices.end(), {at(ring, s), at(ring + 1, s), at(ring + 1, s + 1), at(ring + 1, s + 1),
                                                     at(ring, s + 1), at(ring, s)});
    DrawKey key;
    key.sortingLayer = INT_MAX;  // over everything the camera draws
    key.sortingOrder = INT_MAX;
    key.depth = glm::dot(p - camera.GetTransform()->Position(), camera.GetTransform()->Forward());
    const ShaderPtr additive = ShaderRegistry::Shared().Find("Sprites/Additive");
    // The vertices already hold world positions, hence the identity matrix.
    list.Add(key, glow.vertices, glow.indices, Matrix4x4(1.0f), additive, nullptr);
}

} // namespace eng

ENG_REGISTER(Light) {
    using eng::Light;
    eng::Reg<Light, eng::Behaviour>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}
