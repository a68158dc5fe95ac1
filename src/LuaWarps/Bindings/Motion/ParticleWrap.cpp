#include "Engine/Particles/ParticleSystem.h"
#include "LuaWarps/Bindings/Motion/MotionWraps.h"

namespace {

template <auto Range>
float GetUpperEnd(ParticleSystem& system) {
    return (system.*Range).max;
}

template <auto Range>
void SetUpperEnd(ParticleSystem& system, float value) {
    (system.*Range).ScaleTo(value);
}

} // namespace

void ParticleWrap::Register(Module& module) {
    module.Enum<ParticleSpace>("ParticleSpace").Enum<ParticleFacing>("ParticleFacing");

    module.Record<Particle>("Particle")
        .Variable<&Particle::position>("position")
        .Variable<&Particle::velocity>("velocity")
        .Variable<&Particle::remainingLifetime>("remainingLifetime")
        .Variable<&Particle::startLifetime>("startLifetime")
        .Variable<&Particle::startSize>("startSize")
        .Variable<&Particle::rotation>("rotation")
        .Variable<&Particle::angularVelocity>("angularVelocity")
        .Variable<&Particle::startColor>("startColor");

    module.Class<ParticleSystem>("ParticleSystem")
        .Function<&ParticleSystem::Play>("Play", Params("withChildren"), Defaults(true))
        .Function<&ParticleSystem::Pause>("Pause", Params("withChildren"), Defaults(true))
        .Function<&ParticleSystem::Stop>("Stop", Params("withChildren"), Defaults(true))
        .Function<&ParticleSystem::Clear>("Clear", Params("withChildren"), Defaults(true))
        .Function<&ParticleSystem::Simulate>(
            "Simulate", Params("seconds", "withChildren", "restart"), Defaults(true, true))
        .Function<&ParticleSystem::Emit>("Emit", Params("count"))
        .Function("GetParticles",
                  [](ParticleSystem& system) -> std::span<const Particle> {
                      return system.GetParticles();
                  })
        .Function<&ParticleSystem::SetParticles>("SetParticles", Params("particles"))
        .Property<&ParticleSystem::GetParticleCount>("particleCount")
        .Property<&ParticleSystem::IsPlaying>("isPlaying")
        .Property<&ParticleSystem::IsPaused>("isPaused")
        .Property<&ParticleSystem::IsEmitting>("isEmitting")
        .Property<&ParticleSystem::GetStartColor, &ParticleSystem::SetStartColor>("startColor")
        .Property<&ParticleSystem::GetStartSize, &ParticleSystem::SetStartSize>("startSize")
        .Property<&GetUpperEnd<&ParticleSystem::startSpeed>,
                  &SetUpperEnd<&ParticleSystem::startSpeed>>("startSpeed")
        .Property<&GetUpperEnd<&ParticleSystem::startLifetime>,
                  &SetUpperEnd<&ParticleSystem::startLifetime>>("startLifetime")
        .Variable<&ParticleSystem::playOnAwake>("playOnAwake")
        .Variable<&ParticleSystem::simulationSpeed>("simulationSpeed")
        .Variable<&ParticleSystem::useAutoRandomSeed>("useAutoRandomSeed")
        .Variable<&ParticleSystem::randomSeed>("randomSeed")
        .Variable<&ParticleSystem::duration>("duration")
        .Variable<&ParticleSystem::loop>("loop")
        .Variable<&ParticleSystem::startDelay>("startDelay")
        .Variable<&ParticleSystem::emissionRate>("emissionRate")
        .Variable<&ParticleSystem::maxParticles>("maxParticles")
        .Variable<&ParticleSystem::gravityModifier>("gravityModifier")
        .Variable<&ParticleSystem::simulationSpace>("simulationSpace")
        .Variable<&ParticleSystem::facing>("facing");
}
