#pragma once

#include "Engine/Physics/Collider.h"

inline namespace Engine {

class BoxCollider final : public Collider {
    DECLARE_TYPE(BoxCollider, Collider)

public:
    Vector3 GetSize() const { return size; }
    void SetSize(Vector3 value);

private:
    CollisionShape MakeShape(Vector3 scale) const override;

    Vector3 size = Vector3::One();
};

/// Stays round: it takes the largest of the three scales.
class SphereCollider final : public Collider {
    DECLARE_TYPE(SphereCollider, Collider)

public:
    float GetRadius() const { return radius; }
    void SetRadius(float value);

private:
    CollisionShape MakeShape(Vector3 scale) const override;

    float radius = 0.5f;
};

/// Stands along the object's y axis.
class CapsuleCollider final : public Collider {
    DECLARE_TYPE(CapsuleCollider, Collider)

public:
    float GetRadius() const { return radius; }
    void SetRadius(float value);
    /// Both caps included.
    float GetHeight() const { return height; }
    void SetHeight(float value);

private:
    CollisionShape MakeShape(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

} // namespace Engine
