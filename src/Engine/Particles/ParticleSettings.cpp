#include "Engine/Particles/ParticleSettings.h"

inline namespace Engine {
namespace {

template <class Range>
void ReadRange(Range& range, const Authored& source) {
    // A colour as a list has three or four numbers, so two items are always two ends.
    const bool hasEnds = source.IsList() && source.GetItems().size() == 2;
    Fields::Read(range.min, hasEnds ? source.GetItems()[0] : source);
    Fields::Read(range.max, hasEnds ? source.GetItems()[1] : source);
}

Vector3 OnGround(Vector2 point) {
    return {point.x, 0, point.y};
}

} // namespace

void ReadAuthored(FloatRange& range, const Authored& source) {
    ReadRange(range, source);
}

void ReadAuthored(ColorRange& range, const Authored& source) {
    ReadRange(range, source);
}

void ParticleBurst::Describe(FieldTable<ParticleBurst>& table) {
    table.Field<&ParticleBurst::time>("time").Field<&ParticleBurst::count>("count");
}

void ParticleShape::Describe(FieldTable<ParticleShape>& table) {
    table.Field<&ParticleShape::kind>("kind")
        .Field<&ParticleShape::radius>("radius")
        .Field<&ParticleShape::angle>("angle")
        .Field<&ParticleShape::size>("size");
}

ParticleShape::Launch ParticleShape::Draw(Random& random) const {
    switch (kind) {
    case Kind::Cone: {
        const Vector3 point = OnGround(random.InsideUnitCircle());
        const float tilt = ToRadians(angle) * point.Magnitude();
        return {point * radius,
                point.Normalized() * std::sin(tilt) + Vector3::Up() * std::cos(tilt)};
    }
    case Kind::Sphere: {
        const Vector3 point = random.InsideUnitSphere();
        return {point * radius, point.Normalized()};
    }
    case Kind::Circle: {
        const Vector3 outwards = OnGround(random.InsideUnitCircle().Normalized());
        return {outwards * radius, outwards};
    }
    case Kind::Box: {
        const Vector3 point{random.Value(), random.Value(), random.Value()};
        return {Vector3::Scale(point - Vector3::One() / 2, size), Vector3::Up()};
    }
    }
    return {};
}

} // namespace Engine
