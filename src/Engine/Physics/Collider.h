#pragma once

#include "Engine/Physics/CollisionBody.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

/// A shape that rays and overlaps meet while it is enabled. It follows its transform, and every
/// query sees where it is at that moment. Nothing is pushed or falls.
class Collider : public Component {
    DECLARE_TYPE(Collider, Component)

public:
    /// Brings the collision world up to date; every query begins with this.
    static void SyncAll();

    /// A contact with a trigger on either side is reported as a trigger's, not as a collision.
    bool isTrigger = false;

    /// In its own space.
    Vector3 GetCenter() const { return center; }
    void SetCenter(Vector3 value);

    /// In world space; only a point while it is disabled.
    Bounds GetBounds();

    /// The other colliders that touch it.
    std::vector<Collider*> FindOverlaps() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Its shape at a world scale, which may be negative.
    virtual CollisionShape MakeShape(Vector3 scale) const = 0;
    void ShapeChanged() { builtScale.reset(); }

private:
    void Sync();

    Vector3 center;

    std::unique_ptr<CollisionBody> body;
    std::optional<Vector3> builtScale;
    std::uint32_t placedVersion = 0;
    std::size_t slot = 0;
};

} // namespace Engine
