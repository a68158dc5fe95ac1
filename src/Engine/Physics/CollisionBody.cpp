/*
 * Puts shapes into one shared Bullet world and asks it for ray hits and overlaps. `Create` turns a
 * shape into a Bullet object that carries its owner as user pointer, and `Place` enters it into
 * the world or moves it there. Queries run through two collectors, which read the owners back from
 * the objects that Bullet reports. The destructor takes the body out of the world again.
 */
#include "Engine/Physics/CollisionBody.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

inline namespace Engine {
namespace {

/// Bullet gives up on a body that measures a million.
constexpr float WorldRadius = 2e5f;

// The comparison is also false for NaN, so such a vector is refused along with infinite and far
// ones.
bool IsUsable(Vector3 v) {
    return v.Magnitude() < WorldRadius;
}

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

Collider* OwnerOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

// The order of the members matters: each is built with pointers to those above it.
struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    /// Only queries use the tree, so it need not keep a list of pairs.
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld bodies{&dispatcher, &broadphase, &configuration};
};

btCollisionWorld& Bodies() {
    // Never destroyed: scenes, and the bodies in them, may outlive any static object.
    static World* const world = new World;
    return world->bodies;
}

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    explicit RayCollector(float length) : length(length) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
        const btCollisionObject* object = result.m_collisionObject;
        const btVector3& normal = result.m_hitNormalLocal;
        // Bullet gives the hit as a fraction of the ray, so 0.25 on a ray of length 40 is a
        // distance of 10. A normal in the object's own space is turned into the world by its
        // basis.
        const CollisionBody::RayHit hit{
            OwnerOf(object), static_cast<float>(result.m_hitFraction * length),
            FromBullet(inWorld ? normal : object->getWorldTransform().getBasis() * normal)};
        // The hits on one mesh arrive one after the other.
        if (hits.empty() || hits.back().collider != hit.collider) {
            hits.push_back(hit);
        } else if (hit.distance < hits.back().distance) {
            // A ray may meet several triangles of a mesh in no set order; hits at 7 and then 3
            // leave the one at 3, with its normal.
            hits.back() = hit;
        }
        // Nothing here lowers this fraction, so Bullet goes on to report the bodies behind a hit.
        // Returning the hit's own fraction would cut the ray short there.
        return m_closestHitFraction;
    }

    std::vector<CollisionBody::RayHit> hits;

private:
    float length;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    explicit OverlapCollector(const btCollisionObject* self) : self(self) {}

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the pair in either order, so the owner is taken from the side that is
        // not `self`.
        Collider* other = OwnerOf((a->getCollisionObject() == self ? b : a)->getCollisionObject());
        // Bullet can also report points that are close but still apart, with a positive distance.
        // One pair may give several points in a row, and only the first adds the owner.
        if (contact.getDistance() <= 0 && (owners.empty() || owners.back() != other)) {
            owners.push_back(other);
        }
        return 0;
    }

    std::vector<Collider*> owners;

private:
    const btCollisionObject* self;
};

} // namespace

// Owns what Bullet only points to. Members die in reverse order, so the object goes before its
// shape, and the shape before the triangles it reads. A `Build` that finds nothing usable leaves
// `shape` null.
struct CollisionBody::Parts {
    void Build(const BoxShape& box) {
        if (IsUsable(box.size)) {
            // Bullet wants half sizes, and a mirrored scale may make a size negative: (-2, 4, 6)
            // becomes (1, 2, 3).
            shape = std::make_unique<btBoxShape>(ToBullet(box.size).absolute() / 2);
            // A margin would round the edges.
            shape->setMargin(0);
        }
    }

    void Build(const CapsuleShape& capsule) {
        if (!(capsule.radius > 0) || !IsUsable({capsule.radius, capsule.length, 0})) {
            return;
        }
        if (capsule.length > 0) {
            // Bullet's height also leaves out the round ends, so radius 1 and length 2 stand 4
            // tall.
            shape = std::make_unique<btCapsuleShape>(capsule.radius, capsule.length);
        } else {
            shape = std::make_unique<btSphereShape>(capsule.radius);
        }
    }

    void Build(const MeshShape& mesh) {
        triangles = std::make_unique<btTriangleMesh>();
        for (const auto& [a, b, c] : mesh.triangles) {
            // One bad corner drops its triangle, not the whole mesh.
            if (IsUsable(a) && IsUsable(b) && IsUsable(c)) {
                triangles->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
            }
        }
        if (triangles->getNumTriangles() > 0) {
            shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), false);
        }
    }

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

std::unique_ptr<CollisionBody> CollisionBody::Create(const CollisionShape& shape, Collider* owner) {
    auto parts = std::make_unique<Parts>();
    std::visit([&](const auto& kind) { parts->Build(kind); }, shape);
    if (!parts->shape) {
        return nullptr;
    }
    parts->object.setCollisionShape(parts->shape.get());
    parts->object.setUserPointer(owner);
    // The constructor is private, which `std::make_unique` could not call.
    return std::unique_ptr<CollisionBody>(new CollisionBody(std::move(parts)));
}

std::vector<CollisionBody::RayHit> CollisionBody::Raycast(const Ray& ray, float maxDistance) {
    if (!IsUsable(ray.origin) || !(ray.direction.Magnitude() > 0) || !(maxDistance > 0)) {
        return {};
    }
    // An endless ray needs a finite end point for Bullet; with `WorldRadius` at 200000 it stops at
    // 600000.
    const float length = std::min(maxDistance, 3 * WorldRadius);
    const btVector3 from = ToBullet(ray.origin);
    RayCollector collector(length);
    Bodies().rayTest(from, from + ToBullet(ray.direction) * length, collector);
    // Bullet reports bodies in the order its tree finds them, not by distance.
    std::ranges::stable_sort(collector.hits, {}, &RayHit::distance);
    return std::move(collector.hits);
}

CollisionBody::CollisionBody(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

CollisionBody::~CollisionBody() {
    LeaveWorld();
}

void CollisionBody::Place(Vector3 position, Quaternion rotation) {
    if (!IsUsable(position)) {
        // A body that strays too far leaves the world, and the next usable position enters it
        // again.
        LeaveWorld();
        return;
    }
    const Quaternion q = rotation.Normalized();
    // Set before the body is added or updated, since both work out its box in the tree from this
    // transform.
    parts->object.setWorldTransform(btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)));
    if (IsInWorld()) {
        Bodies().updateSingleAabb(&parts->object);
    } else {
        Bodies().addCollisionObject(&parts->object);
    }
}

Bounds CollisionBody::GetBounds() const {
    btVector3 min;
    btVector3 max;
    // Needs only the shape and the last transform, so it works outside the world too.
    parts->shape->getAabb(parts->object.getWorldTransform(), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

std::vector<Collider*> CollisionBody::FindOverlaps() const {
    OverlapCollector collector(&parts->object);
    if (IsInWorld()) {
        Bodies().contactTest(&parts->object, collector);
    }
    return std::move(collector.owners);
}

bool CollisionBody::IsInWorld() const {
    // Bullet sets this handle when an object is added and clears it on removal, so no separate
    // flag is needed.
    return parts->object.getBroadphaseHandle() != nullptr;
}

void CollisionBody::LeaveWorld() {
    if (IsInWorld()) {
        Bodies().removeCollisionObject(&parts->object);
    }
}

} // namespace Engine
