/*
 * Turns the stored sizes of box, sphere and capsule colliders, together with the object's scale,
 * into collision shapes. Each setter stores its value before it reports the change through
 * ShapeChanged.
 */
#include "Engine/Physics/PrimitiveColliders.h"

#include "Engine/Base/FieldTable.h"

#include <algorithm>

inline namespace Engine {

DEFINE_TYPE(BoxCollider) {
    table.Field<&BoxCollider::size>("size");
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    ShapeChanged();
}

CollisionShape BoxCollider::MakeShape(Vector3 scale) const {
    return BoxShape{Vector3::Scale(size, scale)};
}

DEFINE_TYPE(SphereCollider) {
    table.Field<&SphereCollider::radius>("radius");
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

CollisionShape SphereCollider::MakeShape(Vector3 scale) const {
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    return CapsuleShape{radius *
                        std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})};
}

DEFINE_TYPE(CapsuleCollider) {
    table.Field<&CapsuleCollider::radius>("radius").Field<&CapsuleCollider::height>("height");
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

CollisionShape CapsuleCollider::MakeShape(Vector3 scale) const {
    const float worldRadius = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    // The height includes both caps, so two radii come off: the default 0.5 and 2 at unit scale
    // leave 1.
    return CapsuleShape{worldRadius, height * std::abs(scale.y) - 2 * worldRadius};
}

} // namespace Engine
