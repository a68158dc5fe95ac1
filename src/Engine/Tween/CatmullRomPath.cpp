/*
 * Turns a fraction of a curve's length into a point on it. The constructor walks the curve in
 * short chords and sums their lengths, and `GetPoint` searches those sums to find the place to
 * evaluate.
 */
#include "Engine/Tween/CatmullRomPath.h"

#include <algorithm>

inline namespace Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> through, int chords)
    : points(std::move(through)), resolution(Clamp(chords, 1, 100)) {
    Vector3 previous = points.at(0);
    for (std::size_t chord = 1; chord <= (points.size() - 1) * resolution; ++chord) {
        const Vector3 next = Evaluate(static_cast<float>(chord) / resolution);
        distances.push_back(distances.back() + Vector3::Distance(previous, next));
        previous = next;
    }
}

Vector3 CatmullRomPath::GetPoint(float fraction) const {
    const float distance = Clamp01(fraction) * distances.back();
    // Also catches a path of no length, such as a single point.
    if (!(distance < distances.back())) {
        return points.back();
    }
    // With distances 0, 2, 5 and a distance of 3, `end` is at 5, so the place is 1 and a third
    // chords.
    const auto end = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto wholeChords = static_cast<float>(end - 1 - distances.begin());
    return Evaluate((wholeChords + InverseLerp(*(end - 1), *end, distance)) / resolution);
}

Vector3 CatmullRomPath::Evaluate(float place) const {
    const int index = FloorToInt(place);
    const float t = place - index;
    const auto point = [&](int offset) {
        // The first and last points stand in for neighbours beyond the ends.
        return points[Clamp(index + offset, 0, static_cast<int>(points.size()) - 1)];
    };
    const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
    return b + (c - a + (2 * a - 5 * b + 4 * c - d + (3 * (b - c) + d - a) * t) * t) * (t / 2);
}

} // namespace Engine
