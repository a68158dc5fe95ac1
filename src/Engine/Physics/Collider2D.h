#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <span>

inline namespace Engine {

/// A shape in the world's x-y plane, which only `Physics2D` meets, and only while it is enabled.
class Collider2D : public Component {
    DECLARE_TYPE(Collider2D, Component)

public:
    struct Crossing {
        float distance;
        Vector2 normal;
    };

    /// Oldest first.
    static std::span<Collider2D* const> GetEnabled();

    /// Of its centre, in its own space.
    Vector2 offset;

    virtual bool OverlapPoint(Vector2 point) const = 0;

    /// Where a ray from outside first crosses its outline. `direction` is a unit vector.
    virtual std::optional<Crossing> FindCrossing(Vector2 origin, Vector2 direction) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Takes a point that counts from its centre into the world.
    Vector2 ToWorld(Vector2 point) const;
};

/// Stays round: it takes the larger of the two scales.
class CircleCollider2D final : public Collider2D {
    DECLARE_TYPE(CircleCollider2D, Collider2D)

public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 point) const override;
    std::optional<Crossing> FindCrossing(Vector2 origin, Vector2 direction) const override;

private:
    float GetWorldRadius() const;
};

/// What colliders with straight sides share.
class OutlineCollider2D : public Collider2D {
public:
    bool OverlapPoint(Vector2 point) const override;
    std::optional<Crossing> FindCrossing(Vector2 origin, Vector2 direction) const override;

private:
    /// From its centre, in its own space, in either winding.
    virtual std::vector<Vector2> GetCorners() const = 0;

    template <class Visit>
    void ForEachWorldSide(Visit visit) const;
};

class BoxCollider2D final : public OutlineCollider2D {
    DECLARE_TYPE(BoxCollider2D, Collider2D)

public:
    Vector2 size = Vector2::One();

private:
    std::vector<Vector2> GetCorners() const override;
};

/// May be concave.
class PolygonCollider2D final : public OutlineCollider2D {
    DECLARE_TYPE(PolygonCollider2D, Collider2D)

public:
    std::vector<Vector2> points;

private:
    std::vector<Vector2> GetCorners() const override { return points; }
};

} // namespace Engine
