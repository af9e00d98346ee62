#pragma once
// Simple sprite particles: while playing, `emissionRate` particles a second
// leave the object's origin at startSpeed in a cone of +-shapeAngle degrees
// about the object's up, live startLifetime seconds, fall with
// gravityModifier x 9.81 units/s^2 and are drawn as squares of startSize
// units in startColor (the sprite's picture, else a soft round dot), newest
// on top. Positions are local to the object (Local space: the particles move
// with it) or world positions (World space: they stay where they were
// emitted).
//
// Time: the system steps in its Update by the scaled frame time, so on the
// virtual clock it gives the same particles in every run; the random stream
// starts again from randomSeed at every fresh Play. With loop off, emission
// ends after `duration` seconds; the system stops playing when the last
// particle is gone.
//
// Play starts (or resumes after Pause); Stop ends the emission at once, and
// particles already out live out their time (IsPlaying is false from then,
// IsAlive while particles remain); Clear removes the particles.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace eng {

enum class ParticleSystemSimulationSpace { Local, World };

class ParticleSystem : public Renderer {
public:
    bool playOnAwake = true;  // play whenever it is enabled on an active object
    bool loop = true;
    float duration = 5.0f;       // seconds of emission of one cycle
    float emissionRate = 10.0f;  // particles per second
    int maxParticles = 1000;
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // units per second
    float startSize = 1.0f;      // units
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    float shapeAngle = 25.0f;    // degrees either side of up
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    uint32_t randomSeed = 1;
    SpritePtr sprite;

    struct Particle {
        Vector2 position{0.0f};  // local or world, by simulationSpace
        Vector2 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        Color32 color;
    };

    void Play();
    void Stop();
    void Pause();
    void Clear();
    // Emits count particles now (also while stopped), within maxParticles.
    void Emit(int count);
    // Advances the simulation by seconds now (as frames would).
    void Simulate(float seconds);

    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    bool IsEmitting() const { return emitting && !paused; }
    bool IsAlive() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return (int)particles.size(); }
    float Time() const { return (float)time; }  // seconds into the present cycle
    const std::vector<Particle>& Particles() const { return particles; }

    void OnEnable() override;
    void Update() override;

protected:
    bool UpdateGeometry() override;
    Matrix4x4 GeometryToWorld() const override;

private:
    void Step(float dt);
    void EmitOne();
    float Random01();

    std::vector<Particle> particles;
    bool playing = false;
    bool paused = false;
    bool emitting = false;
    double time = 0;
    double pending = 0;  // particles owed to the emission rate
    uint32_t rng = 1;
};

} // namespace eng
