/*
 * Lifts plane vectors into Vector3 with z = 0, so that both types share one set of rules for
 * limits and degenerate input.
 */
#include "Engine/Math/Vector2.h"

#include "Engine/Math/Vector3.h"

inline namespace Engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3::FromXY(current), Vector3::FromXY(target), maxDistance)
        .XY();
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return Vector3::ClampMagnitude(Vector3::FromXY(v), maxLength).XY();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(Vector3::FromXY(from), Vector3::FromXY(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // Opposite vectors have a zero cross product, which Sign counts as positive, so a half turn
    // reads 180.
    return Angle(from, to) * Sign(Cross(from, to));
}

} // namespace Engine
