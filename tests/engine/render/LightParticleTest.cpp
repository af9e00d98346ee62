// Lights brightening what they reach, and particle systems: emission on the
// virtual clock, motion, stopping, and what they draw.

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace eng;
using rtest::kBlack;

namespace {

// Positions map to pixels at 10 per unit with the origin at pixel 10 and y upward, so world (-0.5,
// 0) is read with At(5, 10). The helpers set their values before the first Step, so the first
// simulated frame already uses them.
class LightParticleTest : public rtest::RenderSceneTest {
protected:
    Light* MakeLight(Vector3 at, float range, Color color = Color::White(), float intensity = 1.0f) {
        SceneObject* o = SceneObject::Create("Light");
        o->GetTransform()->SetPosition(at);
        auto* l = o->AddComponent<Light>();
        l->range = range;
        l->color = color;
        l->intensity = intensity;
        return l;
    }
    ParticleSystem* MakeParticles(float rate, float lifetime, float speed) {
        SceneObject* o = SceneObject::Create("Particles");
        auto* p = o->AddComponent<ParticleSystem>();
        p->emissionRate = rate;
        p->startLifetime = lifetime;
        p->startSpeed = speed;
        // 0.2 units is 2 pixels in these scenes.
        p->startSize = 0.2f;
        return p;
    }
};

TEST_F(LightParticleTest, ALightBrightensWhatItReachesMostAtItsMiddle) {
    // The background of 0.2 is 0.2 * 255 = 51 in each channel, the level that unlit pixels are
    // compared with.
    MakeCamera(1, {0, 0, -10}, Color(0.2f, 0.2f, 0.2f, 1));
    Light* light = MakeLight({-0.5f, 0, 0}, 0.5f, Color(1, 0.5f, 0, 1));
    Step();
    // The light sits at pixel 5 and reaches 0.5 units, or 5 pixels. Column 7 is inside that range,
    // column 15 is 10 pixels away.
    const Color32 middle = At(5, 10), near = At(7, 10), far = At(15, 10);
    EXPECT_GT(middle.r, near.r);
    EXPECT_GT(near.r, 51);
    EXPECT_GT(middle.g, 51) << "half green added";
    EXPECT_LT(middle.g, middle.r);
    EXPECT_EQ(middle.b, 51) << "no blue in the light";
    EXPECT_EQ(far, (Color32{51, 51, 51, 255})) << "beyond its range nothing changes";

    // brighter with intensity, nothing without, nothing off its camera's mask
    light->intensity = 2;
    Step();
    // The off-centre pixel is compared because the middle may already be at full red, where more
    // intensity would not show.
    EXPECT_GT(At(7, 10).r, near.r);
    light->intensity = 0;
    Step();
    EXPECT_EQ(At(5, 10), far);
    // Intensity goes back to 1 so that the camera's mask is the one reason left for the light to
    // vanish; the mask is restored below for the same reason before the light is disabled.
    light->intensity = 1;
    light->GetObject()->SetLayer(3);
    Camera::AllCameras()[0]->cullingMask = ~(1u << 3);
    Step();
    EXPECT_EQ(At(5, 10), far);
    Camera::AllCameras()[0]->cullingMask = Layers::Everything;
    light->SetEnabled(false);
    Step();
    EXPECT_EQ(At(5, 10), far);
}

TEST_F(LightParticleTest, ParticlesAreEmittedAtTheirRateOnTheVirtualClock) {
    ParticleSystem* ps = MakeParticles(10, 1.0f, 1.0f);
    EXPECT_TRUE(ps->IsPlaying()) << "playOnAwake";
    // The clock runs at 60 frames a second, so 6 frames are a tenth of a second.
    Step(6);
    EXPECT_EQ(ps->ParticleCount(), 1) << "one every 6 frames at 10 a second";
    Step(54);
    EXPECT_EQ(ps->ParticleCount(), 10);
    Step(60);
    EXPECT_EQ(ps->ParticleCount(), 10) << "one second of life: as many die as are born";

    // the same seed gives the same particles
    std::vector<Vector2> first;
    // The positions are copied because the first system keeps running while its twin catches up.
    for (const auto& p : ps->Particles()) first.push_back(p.position);
    ParticleSystem* twin = MakeParticles(10, 1.0f, 1.0f);
    // The first system had run 120 frames when its positions were saved, so the twin needs the
    // same number from its own start.
    Step(120);
    ASSERT_EQ(twin->ParticleCount(), 10);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(twin->Particles()[i].position, first[i]) << i;

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive()) << "the particles out live on";
    Step(30);
    EXPECT_GT(ps->ParticleCount(), 0);
    EXPECT_LT(ps->ParticleCount(), 10);
    // 30 + 31 = 61 frames is one more than the 60 that a particle lives, so even one born just
    // before Stop has gone.
    Step(31);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(LightParticleTest, ParticlesFlyUpFallWithGravityAndStopAfterTheirDuration) {
    // One particle a frame with a life of 10 seconds: none dies during the test, and the count is
    // simply 0.5 * 60 = 30.
    ParticleSystem* ps = MakeParticles(60, 10.0f, 2.0f);
    // No spread, so x has to stay at 0.
    ps->shapeAngle = 0;
    ps->loop = false;
    ps->duration = 0.5f;
    Step(60);
    ASSERT_EQ(ps->ParticleCount(), 30) << "half a second of emission";
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying()) << "until the last particle is gone";
    const auto& oldest = ps->Particles().front();
    EXPECT_NEAR(oldest.position.x, 0.0f, 1e-5f);
    // Comparing with the particle's own age avoids assuming in which part of a frame it was born.
    EXPECT_NEAR(oldest.position.y, 2.0f * oldest.age, 1e-3f) << "straight up at the start speed";

    ParticleSystem* falling = MakeParticles(60, 10.0f, 0.0f);
    falling->gravityModifier = 1;
    Step(60);
    // The exact fall is 9.81 / 2 = 4.9 units; the bounds leave room for the error of stepping
    // frame by frame.
    EXPECT_LT(falling->Particles().front().position.y, -4.0f) << "about 9.81 / 2 after one second";
    EXPECT_GT(falling->Particles().front().position.y, -5.5f);
}

TEST_F(LightParticleTest, ParticlesDrawWhereTheyAre) {
    MakeCamera(1);
    // A rate of 0 leaves Emit as the single source, and a speed of 0 keeps the particle where it
    // was born.
    ParticleSystem* ps = MakeParticles(0, 10.0f, 0.0f);
    ps->startSize = 0.4f;  // 4 pixels
    ps->startColor = Color::Red();
    ps->GetTransform()->SetPosition({0.5f, -0.5f, 0});
    ps->Emit(1);
    Step();
    EXPECT_EQ(At(15, 5).r, 255) << "the dot's middle";
    EXPECT_EQ(At(15, 5).g, 0);
    EXPECT_EQ(At(5, 15), kBlack);
    EXPECT_EQ(At(15, 15), kBlack);

    // local space: they move with the object; world space: they stay
    ps->GetTransform()->SetPosition({-0.5f, 0.5f, 0});
    Step();
    EXPECT_EQ(At(5, 15).r, 255);
    // The old particle is cleared first, or it would be drawn beside the new one.
    ps->Clear();
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    // Emitting before the move matters: the particle is born at (-0.5, 0.5) and must still be at
    // pixel (5, 15) after its object has left.
    ps->Emit(1);
    ps->GetTransform()->SetPosition({0.5f, -0.5f, 0});
    Step();
    EXPECT_EQ(At(5, 15).r, 255);
    EXPECT_EQ(At(15, 5), kBlack);
}

} // namespace
