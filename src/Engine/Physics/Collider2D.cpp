/*
 * Answers point and ray tests on flat shapes by plain geometry, worked out from the transform at
 * each call, so there is nothing to bring up to date first. Enabled colliders sit in one shared
 * list. A circle compares distances with its world radius, while the outlines walk the world-space
 * sides that `ForEachWorldSide` makes from `GetCorners`, so a box or polygon only has to supply
 * corners.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {
namespace {

std::vector<Collider2D*>& Enabled() {
    return Immortal<std::vector<Collider2D*>>();
}

} // namespace

DEFINE_TYPE(Collider2D) {
    table.Field<&Collider2D::offset>("offset");
}

// The span looks into the live list, so enabling or disabling a collider while walking it can
// leave the span invalid.
std::span<Collider2D* const> Collider2D::GetEnabled() {
    return Enabled();
}

void Collider2D::OnEnable() {
    Enabled().push_back(this);
}

void Collider2D::OnDisable() {
    // Keeps the order of the rest, which `GetEnabled` promises.
    std::erase(Enabled(), this);
}

Vector2 Collider2D::ToWorld(Vector2 point) const {
    return GetTransform().TransformPoint(Vector3::FromXY(offset + point)).XY();
}

DEFINE_TYPE(CircleCollider2D) {
    table.Field<&CircleCollider2D::radius>("radius");
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    return Vector2::Distance(point, ToWorld({})) <= GetWorldRadius();
}

std::optional<Collider2D::Crossing> CircleCollider2D::FindCrossing(Vector2 origin,
                                                                   Vector2 direction) const {
    const Vector2 toCentre = ToWorld({}) - origin;
    const float along = Vector2::Dot(toCentre, direction);
    const float aside = std::abs(Vector2::Cross(toCentre, direction));
    const float reach = GetWorldRadius();
    // Fails when the centre lies behind the origin or the ray passes too far aside; written as a
    // negation, it turns away NaN too.
    if (!(along >= 0 && aside <= reach)) {
        return std::nullopt;
    }
    // Steps back from the point nearest the centre by half the chord. With the centre at (10, 3)
    // from the origin, direction (1, 0) and radius 5, `along` is 10 and `aside` 3, so the distance
    // is 10 - 4 = 6 and the normal (-0.8, -0.6).
    const float distance = along - std::sqrt(reach * reach - aside * aside);
    return Crossing{distance, (direction * distance - toCentre).Normalized()};
}

float CircleCollider2D::GetWorldRadius() const {
    const Vector3 scale = GetTransform().GetLossyScale();
    return radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

template <class Visit>
void OutlineCollider2D::ForEachWorldSide(Visit visit) const {
    const std::vector<Vector2> corners = GetCorners();
    // Starting at the last corner makes the first side the one that closes the outline.
    Vector2 previous = corners.empty() ? Vector2() : ToWorld(corners.back());
    for (const Vector2 local : corners) {
        const Vector2 corner = ToWorld(local);
        visit(previous, corner);
        previous = corner;
    }
}

bool OutlineCollider2D::OverlapPoint(Vector2 point) const {
    bool inside = false;
    ForEachWorldSide([&](Vector2 a, Vector2 b) {
        // Counts the sides to the right of the point; an odd count means inside. A corner exactly
        // at the point's height counts as below it for both its sides, so it is not crossed twice
        // by an outline passing through, and a level side is skipped before `InverseLerp` could
        // divide by zero.
        const bool spansItsHeight = (a.y > point.y) != (b.y > point.y);
        if (spansItsHeight && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) {
            inside = !inside;
        }
    });
    return inside;
}

std::optional<Collider2D::Crossing> OutlineCollider2D::FindCrossing(Vector2 origin,
                                                                    Vector2 direction) const {
    std::optional<Crossing> first;
    ForEachWorldSide([&](Vector2 a, Vector2 b) {
        const Vector2 side = b - a;
        // Solves for where ray and side meet. From (0, 0) along (1, 0), a side from (4, -1) to (4,
        // 1) gives `slant` 2, `distance` 8 / 2 = 4 and `alongSide` 1 / 2, its middle.
        const float slant = Vector2::Cross(direction, side);
        const float distance = Vector2::Cross(a - origin, side) / slant;
        const float alongSide = Vector2::Cross(a - origin, direction) / slant;
        // A parallel side gives no number, and fails these.
        if (distance >= 0 && alongSide >= 0 && alongSide <= 1 &&
            (!first || distance < first->distance)) {
            // The sign of `slant` turns the normal against the ray, whichever way the corners
            // wind.
            first = {distance, Vector2{-side.y, side.x}.Normalized() * Sign(slant)};
        }
    });
    return first;
}

DEFINE_TYPE(BoxCollider2D) {
    table.Field<&BoxCollider2D::size>("size");
}

std::vector<Vector2> BoxCollider2D::GetCorners() const {
    const Vector2 half = size / 2;
    return {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

DEFINE_TYPE(PolygonCollider2D) {
    table.Field<&PolygonCollider2D::points>("points");
}

} // namespace Engine
