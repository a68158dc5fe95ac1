#include "Engine/Math/Quaternion.h"

#include <numbers>

inline namespace Engine {
namespace {

// Angles are converted in double precision, so that round ones survive a round trip.
constexpr double RadiansPerDegree = std::numbers::pi / 180;

Quaternion AboutUnitAxis(float degrees, Vector3 axis) {
    const double half = degrees * RadiansPerDegree / 2;
    const Vector3 v = axis * static_cast<float>(std::sin(half));
    return {v.x, v.y, v.z, static_cast<float>(std::cos(half))};
}

Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Each candidate is the answer scaled by one of its components: take a large one.
    Quaternion q;
    if (const float trace = right.x + up.y + forward.z; trace > 0) {
        q = {up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace};
    } else if (right.x >= up.y && right.x >= forward.z) {
        q = {1 + right.x - up.y - forward.z, right.y + up.x, right.z + forward.x, up.z - forward.y};
    } else if (up.y >= forward.z) {
        q = {right.y + up.x, 1 + up.y - right.x - forward.z, up.z + forward.y, forward.x - right.z};
    } else {
        q = {right.z + forward.x, up.z + forward.y, 1 + forward.z - right.x - up.y, right.y - up.x};
    }
    return q.Normalized();
}

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    weightB *= Sign(Quaternion::Dot(a, b));
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB}
        .Normalized();
}

float ToPositiveDegrees(double radians) {
    // Rounding noise just under zero must not read back as 360.
    constexpr double noise = 1e-4;
    const double degrees = std::remainder(radians / RadiansPerDegree, 360);
    if (std::abs(degrees) < noise) {
        return 0;
    }
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    return AboutUnitAxis(angles.y, Vector3::Up()) * AboutUnitAxis(angles.x, Vector3::Right()) *
           AboutUnitAxis(angles.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    return axis.SqrMagnitude() > 0 ? AboutUnitAxis(degrees, axis) : Identity();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
    if (right == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), forward);
    }
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    Vector3 axis = Vector3::Cross(from, to).Normalized();
    if (axis == Vector3::Zero() && Vector3::Dot(from, to) < 0) {
        // Opposite directions: any axis across them serves, and the most upright one is a yaw.
        axis = Vector3::ProjectOnPlane(std::abs(from.y) < 0.99f ? Vector3::Up() : Vector3::Right(),
                                       from);
    }
    return AngleAxis(Vector3::Angle(from, to), axis).Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (!std::isnormal(length)) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const {
    // These pairs turn with half the difference and half the sum of yaw and roll, and their
    // lengths give the pitch. The form stays precise all the way to the poles.
    const double differenceCos = double{w} + x, differenceSin = double{y} - z;
    const double sumCos = double{w} - x, sumSin = double{y} + z;
    const double differenceLength = std::hypot(differenceCos, differenceSin);
    const double sumLength = std::hypot(sumCos, sumSin);
    if (!(differenceLength + sumLength > 0)) {
        return Vector3::Zero();
    }
    double halfDifference = std::atan2(differenceSin, differenceCos);
    double halfSum = std::atan2(sumSin, sumCos);

    // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
    constexpr double pole = 1e-5;
    if (sumLength < pole * differenceLength) {
        halfSum = halfDifference;
    } else if (differenceLength < pole * sumLength) {
        halfDifference = halfSum;
    }
    const double pitch = 2 * std::atan2(differenceLength, sumLength) - std::numbers::pi / 2;
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(halfSum + halfDifference),
            ToPositiveDegrees(halfSum - halfDifference)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    return 2 * ToDegrees(std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)));
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    return Blend(from, 1 - t, to, t);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = std::abs(Dot(from, to));
    if (cosine > 0.9995f) {
        return Blend(from, 1 - t, to, t);
    }
    const float arc = std::acos(cosine);
    return Blend(from, std::sin((1 - t) * arc), to, std::sin(t * arc));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace Engine
