/*
 * Runs particle systems through frames and through Simulate, then checks counts, positions, play
 * state and pixels. Counts follow from rate, delay, bursts and lifetime, so each expected number
 * can be worked out from the JSON above it. Simulate advances a system by hand and leaves it
 * paused, so that passing frames no longer move it until Play is called. The last test compares a
 * whole picture with a stored reference and relies on fixed seeds.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Props.h"
#include "Engine/Scene/Transform.h"
#include "Support/Authoring.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

using namespace Testing;

TEST(ParticleSystem, TheSameSeedGivesTheSameParticlesAtAnyFrameRate) {
    const char* const fountain = R"({"useAutoRandomSeed": false, "randomSeed": 7,
        "emissionRate": 9, "startSpeed": [1, 3], "gravityModifier": 1, "startDelay": 0.5})";
    const auto stepped = Spawn<ParticleSystem>(fountain);
    RunFrames(100);
    const auto jumped = Spawn<ParticleSystem>(fountain);
    // Covers in one call the time that the other system spent in 100 frames.
    jumped->Simulate(2);

    // Emission starts after the delay of 0.5, so 1.5 seconds at a rate of 9 give 13.5, of which 13
    // are whole.
    ASSERT_EQ(stepped->GetParticleCount(), 13);
    ASSERT_EQ(jumped->GetParticleCount(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_LT(Vector3::Distance(stepped->GetParticles()[i].position,
                                    jumped->GetParticles()[i].position),
                  1e-3f);
    }
}

TEST(ParticleSystem, BurstsComeOnceACycleAndAOneOffEffectEndsByItself) {
    const auto system = Spawn<ParticleSystem>(R"({"duration": 1, "emissionRate": 0,
        "startLifetime": 9, "maxParticles": 14,
        "bursts": [{"time": 0, "count": 3}, {"time": 0.5, "count": 2}]})");
    RunSeconds(1.2f);
    // The first cycle gives 3 + 2 and the second has given its 3 by 1.2 seconds. A lifetime of 9
    // keeps them all alive.
    EXPECT_EQ(system->GetParticleCount(), 8);
    RunSeconds(2);
    // By 3.2 seconds the bursts add up to 18, and maxParticles holds the count at 14.
    EXPECT_EQ(system->GetParticleCount(), 14);

    system->loop = false;
    system->startLifetime = {1};
    system->Stop();
    system->Clear();
    system->Play();
    RunSeconds(1.2f);
    // The 3 from time 0 died at 1, and the 2 from time 0.5 live until 1.5. The cycle is over, but
    // the system counts as playing while they live.
    EXPECT_EQ(system->GetParticleCount(), 2);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_FALSE(system->IsPlaying());

    // The effect has already ended here. The first Play only undoes the pause; the second finds
    // the system stopped and starts a new cycle.
    system->Pause();
    system->Play();
    RunFrames();
    EXPECT_EQ(system->GetParticleCount(), 0) << "a pause of the battle must not replay it";
    system->Play();
    RunFrames();
    EXPECT_EQ(system->GetParticleCount(), 3);
}

TEST(ParticleSystem, SimulatingFreezesItAndItsActiveChildrenBetweenSteps) {
    const auto parent = Spawn<ParticleSystem>(R"({"playOnAwake": false})");
    const auto child = Spawn<ParticleSystem>(R"({"simulationSpeed": 2})");
    const auto hidden = Spawn<ParticleSystem>();
    child->GetTransform().SetParent(parent->GetTransform());
    hidden->GetTransform().SetParent(parent->GetTransform());
    hidden->GetSceneObject().SetActive(false);

    for (int step = 0; step < 2; ++step) {
        // The last argument asks for no restart, so the steps add up to 1.02 seconds. With a
        // restart the second step would begin at zero and leave half as many particles.
        parent->Simulate(0.51f, true, false);
        RunSeconds(1);
    }
    EXPECT_EQ(parent->GetParticleCount(), 10);
    // At double speed the child has lived 2.04 seconds and emitted twice as many as its parent.
    EXPECT_EQ(child->GetParticleCount(), 20);
    EXPECT_EQ(hidden->GetParticleCount(), 0);

    // The particles can be changed in place; one with no lifetime left is removed in the next
    // update.
    parent->GetParticles()[0].remainingLifetime = 0;
    // Play without children wakes the parent alone, so the child must still be paused.
    parent->Play(false);
    RunFrames();
    EXPECT_EQ(parent->GetParticleCount(), 9);
    EXPECT_TRUE(child->IsPaused());
}

TEST(ParticleSystem, DrawsEachParticleWhereItsSpaceLeavesItInTheColourOfItsAge) {
    OpenScreen();
    AddFlatCamera()->backgroundColor = Color::Black();
    const auto system = Spawn<ParticleSystem>(R"({"emissionRate": 0, "startSpeed": 0,
        "startLifetime": 1, "simulationSpace": "World",
        "colorOverLifetime": [[0.5, "#ffffff"], [0.6, "#ff0000"]]})");
    system->GetTransform().SetPosition({-1, 1, 0});
    system->Emit(1);
    // At age 0.7 the particle is past the last colour key at 0.6 and keeps that key's red.
    system->Simulate(0.7f, true, false);
    // In world space the first particle stays at (-1, 1), pixel (16, 48), when the system moves
    // away.
    system->GetTransform().SetPosition({1, -1, 0});
    system->SetStartColor(Color::Green());
    system->SetStartSize(0.5f);
    system->Emit(1);

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(PixelIs(picture, 16 + 7, 48, Color::Red()));
    EXPECT_TRUE(PixelIs(picture, 48 + 3, 16, Color::Green()));
    // Size 0.5 reaches 4 pixels from the centre, so 3 is inside and 5 is outside.
    EXPECT_TRUE(PixelIs(picture, 48 + 5, 16, Color::Black()));
}

TEST(ParticleSystem, ShapesAndSheetsLookAsTheyDid) {
    OpenScreen(192, 96);
    AddFlatCamera()->backgroundColor = Color::Black();
    // The fixed seed makes the picture repeatable, and prewarm fills the system before its first
    // frame.
    const auto fountain = Spawn<ParticleSystem>(R"({"useAutoRandomSeed": false, "prewarm": true,
        "duration": 2, "emissionRate": 150, "startLifetime": 1.4, "startSpeed": [6, 8],
        "startSize": [0.05, 0.2], "startRotation": [0, 90], "gravityModifier": 1,
        "startColor": ["#4080ff", "#ffffff"], "shape": {"angle": 12},
        "colorOverLifetime": [[0.6, "#ffffff"], [1, "#ffffff00"]]})");
    fountain->GetTransform().SetPosition({-2, -1.7f, 0});

    const auto ring = Spawn<ParticleSystem>(R"({"useAutoRandomSeed": false, "prewarm": true,
        "duration": 1, "emissionRate": 150, "startLifetime": 1, "startSpeed": 1.2,
        "startSize": 0.3, "sizeOverLifetime": [[0, 0.3], [1, 1]], "tilesX": 2, "tilesY": 2,
        "shape": {"kind": "Circle", "radius": 0.4}})");
    // Each of the 2 by 2 tiles is a single pixel of this texture, so a wrong tile shows as a wrong
    // colour.
    ring->GetMaterial()->SetMainTexture(MakeFourColors());
    ring->GetTransform().SetPosition({2, 0, 0});
    ring->GetTransform().SetEulerAngles({90, 0, 0});

    EXPECT_TRUE(MatchesReference(DrawFrame(), "Particles"));
}
