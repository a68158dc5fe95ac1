/*
 * Holds the Vector3 operations that need lengths or angles; Vector2 passes its own versions of the
 * first three through here.
 */
#include "Engine/Math/Vector3.h"

inline namespace Engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 way = target - current;
    const float distance = way.Magnitude();
    // The zero test avoids dividing by zero when a negative maxDistance fails the second one.
    return distance == 0 || distance <= maxDistance ? target
                                                    : current + way / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Unlike the arc cosine, this stays precise for nearly parallel vectors.
    const float sine = Cross(from, to).Magnitude();
    const float cosine = Dot(from, to);
    // For a zero vector the cosine can be -0, and atan2(0, -0) is half a turn, hence the explicit
    // 0.
    return sine == 0 && cosine == 0 ? 0 : ToDegrees(std::atan2(sine, cosine));
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto) {
    // The length of `onto` does not matter; one too short for a direction makes the projection
    // zero.
    const Vector3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

} // namespace Engine
