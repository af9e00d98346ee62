/*
 * Simulates particles on the CPU and turns them into textured quads. Update passes the frame time
 * to Step, which ages and moves the live particles, drops the expired ones and then emits new ones
 * through EmitOne; Simulate drives the same Step by hand. UpdateGeometry rebuilds the whole mesh
 * from the particle list. The random state is drawn on once per emission that gets past the
 * particle limit, so a run repeats only if seed, steps and settings do.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kMaxStep = 0.1f;  // Simulate splits longer spans into steps of this

// A 16 x 16 soft round dot, for particles without a sprite.
const TexturePtr& DotTexture() {
    // Built on first use and then shared by all systems without a sprite.
    static const TexturePtr dot = [] {
        Bitmap b(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const float dx = (x + 0.5f - 8.0f) / 8.0f, dy = (y + 0.5f - 8.0f) / 8.0f;
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Doubling the falloff makes the inner half of the radius fully opaque; further
                // out, a = 0.25 gives an alpha of 128.
                b.Pixel(x, y) = {255, 255, 255, (uint8_t)std::lround(std::min(1.0f, a * 2.0f) * 255.0f)};
            }
        return std::make_shared<const Texture>(std::move(b));
    }();
    return dot;
}

bool Finite(float v) { return std::isfinite(v); }

} // namespace

float ParticleSystem::Random01() {
    // xorshift32: the same stream on every machine
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result stays below 1.
    return (float)(rng >> 8) / 16777216.0f;
}

void ParticleSystem::Play() {
    // Resuming keeps the time, the owed particles and the random state; only a fresh start below
    // resets them.
    if (paused) {
        paused = false;
        return;
    }
    if (playing) return;
    playing = true;
    emitting = true;
    time = 0;
    pending = 0;
    // Xorshift never leaves zero, so a zero seed is replaced by 1.
    rng = randomSeed ? randomSeed : 1u;
}

void ParticleSystem::Stop() {
    playing = false;
    emitting = false;
    paused = false;
    pending = 0;
}

void ParticleSystem::Pause() {
    if (playing || !particles.empty()) paused = true;
}

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if ((int)particles.size() >= std::max(0, maxParticles)) return;
    const float half = Finite(shapeAngle) ? std::clamp(shapeAngle, 0.0f, 180.0f) : 0.0f;
    // Uniform over the cone: with a half angle of 25, a random 0.75 gives 0.5 * 25 = 12.5 degrees,
    // which leans towards -x.
    const float angle = (Random01() * 2.0f - 1.0f) * half * Mathf::Deg2Rad;
    Vector2 dir(-std::sin(angle), std::cos(angle));  // about up
    Particle p;
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform* t = GetTransform();
        const Vector3 up = t->Rotation() * Vector3(dir, 0.0f);
        // The rotated direction is flattened to the plane and made unit length again, so a tilted
        // object does not slow its particles. If nothing is left in the plane, the unrotated
        // direction stays.
        dir = glm::length(Vector2(up)) > 1e-6f ? glm::normalize(Vector2(up)) : dir;
        p.position = Vector2(t->Position());
    }
    p.velocity = dir * (Finite(startSpeed) ? startSpeed : 0.0f);
    p.lifetime = Finite(startLifetime) ? startLifetime : 0.0f;
    p.size = Finite(startSize) ? std::fabs(startSize) : 0.0f;
    p.color = Color32::FromColor(startColor);
    if (p.lifetime > 0.0f) particles.push_back(p);
}

void ParticleSystem::Step(float dt) {
    // The negated comparison also turns away NaN.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    const float g = Finite(gravityModifier) ? gravityModifier * kGravity : 0.0f;
    for (Particle& p : particles) {
        p.age += dt;
        // Velocity changes before position, so a path under gravity depends slightly on the step
        // length.
        p.velocity.y -= g * dt;
        p.position += p.velocity * dt;
    }
    // frame times summed in floats fall a hair short of whole seconds
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime - 1e-5f; });

    // Emission follows the ageing, so a new particle starts at age 0 and first moves in the next
    // step.
    if (emitting) {
        // An unusable duration counts as 0: without loop, emission ends in the first step; with
        // loop, the time simply does not wrap.
        const double cycle = Finite(duration) && duration > 0.0f ? duration : 0.0;
        double span = dt;
        if (!loop && time + span >= cycle) {
            // Only the rest of the cycle emits: at time 0.95 of 1 second, a step of 0.1 counts as
            // 0.05.
            span = std::max(0.0, cycle - time);
            emitting = false;
        }
        time += dt;
        if (loop && cycle > 0.0) time = std::fmod(time, cycle);
        pending += (Finite(emissionRate) ? std::max(0.0f, emissionRate) : 0.0f) * span;
        // the small slack keeps whole counts whole (6 frames of 1/60 s at 10 per second is one)
        while (pending >= 1.0 - 1e-9) {
            // The debt is paid even if EmitOne refuses because the system is full, so no burst
            // follows when room appears.
            pending -= 1.0;
            EmitOne();
        }
    }
    if (!emitting && playing && particles.empty()) playing = false;
}

void ParticleSystem::Simulate(float seconds) {
    // Infinity and NaN end the loop at once; 0.25 runs as steps of 0.1, 0.1 and about 0.05.
    while (seconds > 0.0f && std::isfinite(seconds)) {
        const float dt = std::min(seconds, kMaxStep);
        Step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (paused) return;
    // Particles left over after Stop still need steps to live out their time.
    if (playing || !particles.empty()) Step(eng::Time::DeltaTime());
}

Matrix4x4 ParticleSystem::GeometryToWorld() const {
    // World-space particles already hold world positions, so the object's matrix must not move
    // them again.
    return simulationSpace == ParticleSystemSimulationSpace::World ? Matrix4x4(1.0f) : GetTransform()->LocalToWorldMatrix();
}

bool ParticleSystem::UpdateGeometry() {
    MeshData& mesh = geometry.mesh;
    mesh.Clear();
    geometry.parts.clear();
    if (particles.empty()) return false;
    Rect uv{0, 0, 1, 1};
    if (sprite && sprite->texture) {
        geometry.texture = sprite->texture;
        uv = sprite->Frame().UvRect();
    } else {
        geometry.texture = DotTexture();
    }
    mesh.vertices.reserve(particles.size() * 4);
    mesh.indices.reserve(particles.size() * 6);
    // Expired particles are erased without reordering, so quads follow emission order and newer
    // ones are drawn later.
    for (const Particle& p : particles) {
        const float h = p.size * 0.5f;
        const auto base = (uint32_t)mesh.vertices.size();
        mesh.vertices.push_back({p.position + Vector2(-h, -h), {uv.xMin(), uv.yMin()}, p.color});
        mesh.vertices.push_back({p.position + Vector2(-h, h), {uv.xMin(), uv.yMax()}, p.color});
        mesh.vertices.push_back({p.position + Vector2(h, h), {uv.xMax(), uv.yMax()}, p.color});
        mesh.vertices.push_back({p.position + Vector2(h, -h), {uv.xMax(), uv.yMin()}, p.color});
        // The order (a, b, c), (c, d, a) is the pair that the rasteriser can recognise as one
        // rectangle.
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    return true;
}

} // namespace eng

ENG_REGISTER(ParticleSystem) {
    using eng::ParticleSystem;
    using eng::ParticleSystemSimulationSpace;
    eng::RegisterEnum<ParticleSystemSimulationSpace>("ParticleSystemSimulationSpace", {{"Local", 0}, {"World", 1}});
    eng::Reg<ParticleSystem, eng::Renderer>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("sprite", &ParticleSystem::sprite)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("isEmitting", &ParticleSystem::IsEmitting)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}
