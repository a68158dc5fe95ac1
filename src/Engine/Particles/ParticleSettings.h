#pragma once

#include "Engine/Animation/Keys.h"
#include "Engine/Math/Random.h"

inline namespace Engine {

/// Each particle draws its own value between the two. Authored as a number or [min, max].
struct FloatRange {
    float Draw(Random& random) const { return LerpUnclamped(min, max, random.Value()); }
    /// Keeps the ratio of its ends.
    void ScaleTo(float newMax) {
        *this = {std::isnormal(max) ? min / max * newMax : newMax, newMax};
    }

    float min = 0;
    float max = min;
};

/// Authored as a colour, or a list of two.
struct ColorRange {
    Color Draw(Random& random) const { return Color::Lerp(min, max, random.Value()); }

    Color min = Color::White();
    Color max = min;
};

void ReadAuthored(FloatRange& range, const Authored& source);
void ReadAuthored(ColorRange& range, const Authored& source);

/// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
    static void Describe(FieldTable<ParticleBurst>& table);

    float time = 0;
    int count = 0;
};

/// Where particles are born, and which way they set off, in the system's own space.
struct ParticleShape {
    enum class Kind {
        /// From a disc on the ground, upwards and at most `angle` degrees outwards.
        Cone,
        /// From within a ball, outwards.
        Sphere,
        /// From a ring on the ground, outwards.
        Circle,
        /// From within a box of `size`, upwards.
        Box,
    };

    struct Launch {
        Vector3 position;
        Vector3 direction;
    };

    static void Describe(FieldTable<ParticleShape>& table);

    Launch Draw(Random& random) const;

    Kind kind = Kind::Cone;
    float radius = 0;
    float angle = 25;
    Vector3 size = Vector3::One();
};
ENUM_NAMES(ParticleShape::Kind, Cone, Sphere, Circle, Box);

enum class ParticleSpace {
    /// Particles move with the object.
    Local,
    /// Particles stay behind when the object moves.
    World,
};
ENUM_NAMES(ParticleSpace, Local, World);

/// How a system gives birth to particles, and how they live. Times are in seconds, angles in
/// degrees. A change to a start value reaches only particles that are born afterwards.
struct ParticleSettings {
    /// Of one cycle of emission.
    float duration = 5;
    bool loop = true;
    /// A looping system starts as if it had already run for one cycle.
    bool prewarm = false;
    float startDelay = 0;
    /// Particles a second.
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleShape shape;
    ParticleSpace simulationSpace = ParticleSpace::Local;

    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation;
    FloatRange angularVelocity;
    ColorRange startColor;

    /// In multiples of the earth's.
    float gravityModifier = 0;
    /// Factors, with keys from 0, at birth, to 1.
    Keys<Color> colorOverLifetime;
    Keys<float> sizeOverLifetime;
};

} // namespace Engine
