#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"

#include <array>
#include <memory>
#include <variant>
#include <vector>

inline namespace Engine {

class Collider;

struct BoxShape {
    Vector3 size;
};

/// All points within `radius` of an upright line of `length`. With no length it is a sphere.
struct CapsuleShape {
    float radius = 0;
    float length = 0;
};

/// A surface: it has no inside, and two of them never overlap.
struct MeshShape {
    std::vector<std::array<Vector3, 3>> triangles;
};

/// In world units, about the body's origin.
using CollisionShape = std::variant<BoxShape, CapsuleShape, MeshShape>;

/// A shape in the one collision world, for as long as this object lives. This is all that the
/// engine sees of Bullet. Main thread.
class CollisionBody {
public:
    struct RayHit {
        Collider* collider;
        float distance;
        Vector3 normal;
    };

    /// Null for a shape that is empty, or whose size is not a usable number.
    static std::unique_ptr<CollisionBody> Create(const CollisionShape& shape, Collider* owner);

    /// The first hit on each body, nearest first. A body that holds the ray's origin is not hit.
    static std::vector<RayHit> Raycast(const Ray& ray, float maxDistance);

    ~CollisionBody();

    /// Until it is placed, and while its position is not a usable one, nothing meets a body.
    void Place(Vector3 position, Quaternion rotation);

    Bounds GetBounds() const;

    /// The owners of the other bodies that touch this one.
    std::vector<Collider*> FindOverlaps() const;

private:
    struct Parts;

    explicit CollisionBody(std::unique_ptr<Parts> parts);
    bool IsInWorld() const;
    void LeaveWorld();

    std::unique_ptr<Parts> parts;
};

} // namespace Engine
