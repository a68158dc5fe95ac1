#pragma once

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Particles/ParticleSettings.h"

inline namespace Engine {

/// Its position and velocity are in the system's simulation space.
struct Particle {
    /// From 0, at birth, to 1.
    float GetAge() const { return Clamp01(1 - remainingLifetime / startLifetime); }

    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 1;
    float rotation = 0;
    float angularVelocity = 0;
    Color startColor = Color::White();
};

/// The simulation behind a particle system. Births are timed within a step and flight is solved
/// exactly, so the picture does not depend on the frame rate.
class ParticleEmitter {
public:
    /// `settings` must outlive it.
    explicit ParticleEmitter(const ParticleSettings& settings) : settings(settings) {}

    /// Oldest first.
    std::vector<Particle> particles;

    /// `maxParticles`, within what a frame can draw.
    int GetCapacity() const;

    /// Begins its first cycle. Live particles stay.
    void Start(std::uint64_t seed, const Matrix4x4& localToWorld);
    void Stop() { emitting = false; }
    bool IsEmitting() const { return emitting; }

    void Advance(float seconds, const Matrix4x4& localToWorld);
    void Emit(int count, const Matrix4x4& localToWorld);

private:
    void Place(const Matrix4x4& localToWorld);
    void EmitSteadily(double from, double to);
    void EmitBursts(double from, double to);
    void Spawn(double age);
    void Fly(Particle& particle, float seconds) const;
    int GetRoom() const { return GetCapacity() - static_cast<int>(particles.size()); }

    const ParticleSettings& settings;
    Random random{0};
    /// Since its first cycle began; negative during the start delay.
    double time = 0;
    bool emitting = false;

    /// From the system's own space to the simulation's, and gravity there.
    Matrix4x4 birthToSimulation;
    Vector3 gravity;
};

} // namespace Engine
