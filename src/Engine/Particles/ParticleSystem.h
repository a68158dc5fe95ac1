#pragma once

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Stepped.h"

inline namespace Engine {

enum class ParticleFacing {
    Camera,
    /// Flat on the ground.
    Up,
};
ENUM_NAMES(ParticleFacing, Camera, Up);

/// Emits, moves and draws particles, in scaled time. Disabling it stops it and clears them.
///
/// `withChildren` takes in the enabled systems on its active descendants.
class ParticleSystem final : public Renderer, public ParticleSettings, private Stepped {
    DECLARE_TYPE(ParticleSystem, Renderer)

public:
    bool playOnAwake = true;
    float simulationSpeed = 1;
    /// Without it, every run from the start draws the same numbers from `randomSeed`.
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    ParticleFacing facing = ParticleFacing::Camera;
    /// The texture as a sheet of frames, row by row from the top left, played once in a life.
    int tilesX = 1;
    int tilesY = 1;

    /// Of a range: its second colour.
    Color GetStartColor() const { return startColor.max; }
    void SetStartColor(Color color) { startColor = {color}; }

    /// Of a range: its upper end. Setting it scales the range.
    float GetStartSize() const { return startSize.max; }
    void SetStartSize(float size) { startSize.ScaleTo(size); }

    /// Goes on after `Pause` or `Simulate`; otherwise begins to emit, unless it already does.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    /// Removes the particles; the emission goes on.
    void Clear(bool withChildren = true);

    /// Advances by `seconds` times each system's speed, and leaves the systems paused. One that
    /// was stopped begins to emit.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Gives birth to that many at once, whether or not it emits.
    void Emit(int count);

    /// Until its last particle has died.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsEmitting() const { return emitter.IsEmitting(); }

    /// The live particles, to read and to change. One whose lifetime is used up goes at the next
    /// step.
    std::span<Particle> GetParticles() { return emitter.particles; }
    int GetParticleCount() const { return static_cast<int>(emitter.particles.size()); }
    /// Keeps as many as it has room for.
    void SetParticles(std::vector<Particle> particles);

    Bounds GetBounds() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit);

    void Step() override;
    void StartEmitting();
    void Advance(float seconds);
    void WakeForParticles();
    bool IsSpent() const { return !IsEmitting() && emitter.particles.empty(); }

    const Ref<Material>& GetDefaultMaterial() const override;
    void DrawWith(Painter& painter, DrawState& drawState, int materialIndex) override;
    Matrix4x4 GetSimulationToWorld() const;
    float GetSizeScale() const;
    float GetSize(const Particle& particle) const;
    Rect GetFrame(const Particle& particle) const;

    ParticleEmitter emitter{*this};
    State state = State::Stopped;
    /// Since it was last stopped by hand.
    bool hasStarted = false;
};

} // namespace Engine
