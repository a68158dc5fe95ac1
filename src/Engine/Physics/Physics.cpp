/*
 * Answers ray and overlap queries by bringing the colliders up to date, asking `CollisionBody`,
 * and keeping the results whose layer is in the mask. Overlaps use a temporary body as a probe,
 * which leaves the world when the function returns.
 */
#include "Engine/Physics/Physics.h"

inline namespace Engine {
namespace {

std::vector<Handle<Collider>> Overlap(const CollisionShape& shape, Vector3 center,
                                      Quaternion rotation, int layerMask) {
    const std::unique_ptr<CollisionBody> probe = CollisionBody::Create(shape, nullptr);
    if (!probe) {
        return {};
    }
    Collider::SyncAll();
    // Until it is placed, the probe is not in the world and would find nothing.
    probe->Place(center, rotation);
    std::vector<Handle<Collider>> found;
    for (Collider* collider : probe->FindOverlaps()) {
        if (IsInLayers(*collider, layerMask)) {
            found.emplace_back(collider);
        }
    }
    return found;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    // The mask is applied before the first hit is taken, so a nearer collider on another layer
    // does not hide one behind it.
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    Collider::SyncAll();
    std::vector<RaycastHit> hits;
    for (const auto& [collider, distance, normal] : CollisionBody::Raycast(ray, maxDistance)) {
        if (IsInLayers(*collider, layerMask)) {
            hits.push_back({collider, ray.GetPoint(distance), normal, distance});
        }
    }
    return hits;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    // The length stays 0, which makes the capsule a sphere.
    return Overlap(CapsuleShape{radius}, center, {}, layerMask);
}

std::vector<Handle<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfSize,
                                                  Quaternion rotation, int layerMask) {
    // `BoxShape` takes full sizes, so a half size of (1, 2, 3) is passed as (2, 4, 6).
    return Overlap(BoxShape{halfSize * 2}, center, rotation, layerMask);
}

} // namespace Engine
