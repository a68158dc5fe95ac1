#include "Engine/Particles/ParticleEmitter.h"

inline namespace Engine {
namespace {

constexpr int MaxCapacity = 100'000;
constexpr float EarthGravity = 9.81f;
constexpr float MinDuration = 0.01f;
/// A step that spans more cycles than this gets only the bursts of the last ones.
constexpr int MaxCycles = 16;

} // namespace

int ParticleEmitter::GetCapacity() const {
    return Clamp(settings.maxParticles, 0, MaxCapacity);
}

void ParticleEmitter::Start(std::uint64_t seed, const Matrix4x4& localToWorld) {
    random.Seed(seed);
    emitting = true;
    const bool prewarms = settings.prewarm && settings.loop;
    time = prewarms ? 0 : -std::max(0.0f, settings.startDelay);
    if (prewarms) {
        Advance(settings.duration, localToWorld);
    }
}

void ParticleEmitter::Advance(float seconds, const Matrix4x4& localToWorld) {
    if (!(seconds > 0) || std::isinf(seconds)) {
        return;
    }
    Place(localToWorld);
    for (Particle& particle : particles) {
        Fly(particle, seconds);
    }
    std::erase_if(particles, [](const Particle& each) { return !(each.remainingLifetime > 0); });

    const double from = std::exchange(time, time + seconds);
    if (emitting && time > 0) {
        const double end = settings.loop ? time : std::min<double>(time, settings.duration);
        EmitBursts(std::max(from, 0.0), time);
        EmitSteadily(std::max(from, 0.0), end);
        emitting = settings.loop || time < settings.duration;
    }
}

void ParticleEmitter::Emit(int count, const Matrix4x4& localToWorld) {
    Place(localToWorld);
    for (int left = std::min(count, GetRoom()); left > 0; --left) {
        Spawn(0);
    }
}

void ParticleEmitter::Place(const Matrix4x4& localToWorld) {
    const bool inWorld = settings.simulationSpace == ParticleSpace::World;
    birthToSimulation = inWorld ? localToWorld : Matrix4x4();
    gravity = Vector3::Down() * (EarthGravity * settings.gravityModifier);
    if (!inWorld && settings.gravityModifier != 0) {
        gravity = localToWorld.Inverse().MultiplyVector(gravity);
    }
}

void ParticleEmitter::EmitSteadily(double from, double to) {
    // Particle n is born at n / rate. Those that would be dead by now are not born at all.
    const double rate = settings.emissionRate;
    const double longestLife = std::max(settings.startLifetime.min, settings.startLifetime.max);
    const double first = std::floor(std::max(from, time - longestLife) * rate) + 1;
    const int due = rate > 0 ? FloorToInt(std::floor(to * rate) - first + 1) : 0;
    for (int i = 0, count = std::min(due, GetRoom()); i < count; ++i) {
        Spawn(time - (first + i) / rate);
    }
}

void ParticleEmitter::EmitBursts(double from, double to) {
    const double duration = std::max(MinDuration, settings.duration);
    const double lastCycle = settings.loop ? std::floor(to / duration) : 0;
    const int earlier = Clamp(FloorToInt(lastCycle - std::floor(from / duration)), 0, MaxCycles);
    for (int back = earlier; back >= 0; --back) {
        for (const ParticleBurst& burst : settings.bursts) {
            const double at = (lastCycle - back) * duration + burst.time;
            const int count = at >= from && at < to ? std::min(burst.count, GetRoom()) : 0;
            for (int i = 0; i < count; ++i) {
                Spawn(to - at);
            }
        }
    }
}

void ParticleEmitter::Spawn(double age) {
    const auto [position, direction] = settings.shape.Draw(random);
    Particle particle;
    particle.position = birthToSimulation.MultiplyPoint3x4(position);
    particle.velocity =
        birthToSimulation.MultiplyVector(direction) * settings.startSpeed.Draw(random);
    particle.remainingLifetime = particle.startLifetime = settings.startLifetime.Draw(random);
    particle.startSize = settings.startSize.Draw(random);
    particle.rotation = settings.startRotation.Draw(random);
    particle.angularVelocity = settings.angularVelocity.Draw(random);
    particle.startColor = settings.startColor.Draw(random);
    Fly(particle, static_cast<float>(age));
    if (particle.remainingLifetime > 0) {
        particles.push_back(particle);
    }
}

void ParticleEmitter::Fly(Particle& particle, float seconds) const {
    particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
    particle.velocity += gravity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
    particle.remainingLifetime -= seconds;
}

} // namespace Engine
