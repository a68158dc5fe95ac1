#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {
namespace {

constexpr int MaxTiles = 256;

struct DefaultMaterial {
    const Ref<Material> material = Material::WithShader("Particles/Alpha");
};

/// Shared by all systems, so that drawing allocates nothing.
struct Quads {
    void Add(Vector3 centre, Vector3 right, Vector3 up, Color32 color, const Rect& frame) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Vector2 low = frame.GetMin();
        const Vector2 high = frame.GetMax();
        vertices.insert(vertices.end(), {{centre - right - up, color, low},
                                         {centre - right + up, color, {low.x, high.y}},
                                         {centre + right + up, color, high},
                                         {centre + right - up, color, {high.x, low.y}}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace

DEFINE_TYPE(ParticleSystem) {
    table.Field<&ParticleSystem::playOnAwake>("playOnAwake")
        .Field<&ParticleSystem::simulationSpeed>("simulationSpeed")
        .Field<&ParticleSystem::useAutoRandomSeed>("useAutoRandomSeed")
        .Field<&ParticleSystem::randomSeed>("randomSeed")
        .Field<&ParticleSystem::duration>("duration")
        .Field<&ParticleSystem::loop>("loop")
        .Field<&ParticleSystem::prewarm>("prewarm")
        .Field<&ParticleSystem::startDelay>("startDelay")
        .Field<&ParticleSystem::emissionRate>("emissionRate")
        .Field<&ParticleSystem::bursts>("bursts")
        .Field<&ParticleSystem::maxParticles>("maxParticles")
        .Field<&ParticleSystem::shape>("shape")
        .Field<&ParticleSystem::simulationSpace>("simulationSpace")
        .Field<&ParticleSystem::startLifetime>("startLifetime")
        .Field<&ParticleSystem::startSpeed>("startSpeed")
        .Field<&ParticleSystem::startSize>("startSize")
        .Field<&ParticleSystem::startRotation>("startRotation")
        .Field<&ParticleSystem::angularVelocity>("angularVelocity")
        .Field<&ParticleSystem::startColor>("startColor")
        .Field<&ParticleSystem::gravityModifier>("gravityModifier")
        .Field<&ParticleSystem::colorOverLifetime>("colorOverLifetime")
        .Field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime")
        .Field<&ParticleSystem::facing>("facing")
        .Field<&ParticleSystem::tilesX>("tilesX")
        .Field<&ParticleSystem::tilesY>("tilesY");
}

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) {
    visit(*this);
    if (!withChildren) {
        return;
    }
    GetSceneObject().WalkDown(false, [&](const SceneObject& at) {
        const Handle<ParticleSystem> system = at.GetComponent<ParticleSystem>();
        if (system && system != this && system->IsActiveAndEnabled()) {
            visit(*system);
        }
        return false;
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (!system.IsPaused() && !system.IsEmitting()) {
            system.StartEmitting();
        }
        system.state = State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // Also one that has ended, so that `Play` does not start it again in mid-effect.
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.hasStarted) {
            system.state = State::Paused;
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.emitter.Stop();
        system.hasStarted = false;
        system.state = system.IsSpent() ? State::Stopped : State::Playing;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.emitter.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.emitter.particles.clear();
        }
        if (restart || system.state == State::Stopped) {
            system.StartEmitting();
        }
        system.state = State::Paused;
        system.Advance(seconds);
    });
}

void ParticleSystem::Emit(int count) {
    emitter.Emit(count, GetTransform().GetLocalToWorldMatrix());
    WakeForParticles();
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    particles.resize(std::min<std::size_t>(particles.size(), emitter.GetCapacity()));
    emitter.particles = std::move(particles);
    WakeForParticles();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    JoinStage(*this, Stage::Effects);
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Clear(false);
    Stop(false);
    Renderer::OnDisable();
}

void ParticleSystem::Step() {
    if (IsPlaying()) {
        Advance(Time::GetDeltaTime());
        state = IsSpent() ? State::Stopped : State::Playing;
    }
}

void ParticleSystem::StartEmitting() {
    hasStarted = true;
    emitter.Start(useAutoRandomSeed ? Random::Shared().Range(0, INT_MAX) : randomSeed,
                  GetTransform().GetLocalToWorldMatrix());
}

void ParticleSystem::Advance(float seconds) {
    emitter.Advance(seconds * simulationSpeed, GetTransform().GetLocalToWorldMatrix());
}

void ParticleSystem::WakeForParticles() {
    if (state == State::Stopped && !IsSpent()) {
        state = State::Playing;
    }
}

Bounds ParticleSystem::GetBounds() const {
    if (emitter.particles.empty()) {
        return {GetTransform().GetPosition(), {}};
    }
    Vector3 min = emitter.particles.front().position;
    Vector3 max = min;
    float largest = 0;
    for (const Particle& particle : emitter.particles) {
        min = Vector3::Min(min, particle.position);
        max = Vector3::Max(max, particle.position);
        largest = std::max(largest, std::abs(GetSize(particle)));
    }
    Bounds bounds = Bounds::FromMinMax(min, max).Transformed(GetSimulationToWorld());
    // A quad may be turned corner first.
    bounds.size += Vector3::One() * (largest * GetSizeScale() * std::sqrt(2.0f));
    return bounds;
}

const Ref<Material>& ParticleSystem::GetDefaultMaterial() const {
    return Immortal<DefaultMaterial>().material;
}

void ParticleSystem::DrawWith(Painter& painter, DrawState& drawState, int) {
    const Matrix4x4 toWorld = GetSimulationToWorld();
    const float halfScale = GetSizeScale() / 2;
    const bool liesFlat = facing == ParticleFacing::Up;
    const Vector3 right = liesFlat ? Vector3::Right() : painter.GetView().right;
    const Vector3 up = liesFlat ? Vector3::Forward() : painter.GetView().up;

    Quads& quads = Immortal<Quads>();
    quads.vertices.clear();
    quads.indices.clear();
    for (const Particle& particle : emitter.particles) {
        const float half = GetSize(particle) * halfScale;
        const float sine = std::sin(ToRadians(particle.rotation)) * half;
        const float cosine = std::cos(ToRadians(particle.rotation)) * half;
        const Color fade =
            colorOverLifetime ? colorOverLifetime.Sample(particle.GetAge()) : Color::White();
        quads.Add(toWorld.MultiplyPoint3x4(particle.position), right * cosine - up * sine,
                  up * cosine + right * sine, Color32::From(particle.startColor * fade),
                  GetFrame(particle));
    }
    drawState.objectToWorld = {};
    drawState.twoSided = true;
    painter.Draw(quads.vertices, quads.indices, drawState);
}

Matrix4x4 ParticleSystem::GetSimulationToWorld() const {
    return simulationSpace == ParticleSpace::World ? Matrix4x4()
                                                   : GetTransform().GetLocalToWorldMatrix();
}

float ParticleSystem::GetSizeScale() const {
    return std::abs(GetTransform().GetLossyScale().x);
}

float ParticleSystem::GetSize(const Particle& particle) const {
    return particle.startSize * (sizeOverLifetime ? sizeOverLifetime.Sample(particle.GetAge()) : 1);
}

Rect ParticleSystem::GetFrame(const Particle& particle) const {
    const int columns = Clamp(tilesX, 1, MaxTiles);
    const int rows = Clamp(tilesY, 1, MaxTiles);
    const int count = columns * rows;
    const int frame = std::min(TruncateToInt(particle.GetAge() * count), count - 1);
    const Vector2 size{1.0f / columns, 1.0f / rows};
    return {frame % columns * size.x, (rows - 1 - frame / columns) * size.y, size.x, size.y};
}

} // namespace Engine
