/*
 * Keeps a list of the enabled colliders and gives each its collision body only when a query needs
 * it. `SyncAll` walks the list, and `Sync` rebuilds a body whose shape or world scale has changed,
 * or just places it anew when the transform's version has. Edits merely reset `builtScale`, so
 * several of them between two queries cost one rebuild.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {
namespace {

std::vector<Collider*>& Enabled() {
    return Immortal<std::vector<Collider*>>();
}

} // namespace

DEFINE_TYPE(Collider) {
    table.Field<&Collider::isTrigger>("isTrigger").Field<&Collider::center>("center");
}

void Collider::SyncAll() {
    for (Collider* collider : Enabled()) {
        collider->Sync();
    }
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    ShapeChanged();
}

Bounds Collider::GetBounds() {
    if (IsActiveAndEnabled()) {
        Sync();
    }
    return body ? body->GetBounds() : Bounds{GetTransform().GetPosition(), {}};
}

std::vector<Collider*> Collider::FindOverlaps() const {
    SyncAll();
    return body ? body->FindOverlaps() : std::vector<Collider*>();
}

void Collider::OnEnable() {
    slot = Enabled().size();
    Enabled().push_back(this);
}

void Collider::OnDisable() {
    // The last collider moves into this one's slot, so removal needs no search but does not keep
    // the list's order.
    Enabled().back()->slot = slot;
    Enabled()[slot] = Enabled().back();
    Enabled().pop_back();
    body.reset();
    // Without this, enabling it again with its transform unmoved would make `Sync` return early
    // and leave it without a body.
    ShapeChanged();
}

void Collider::Sync() {
    const Transform& transform = GetTransform();
    const std::uint32_t version = transform.GetVersion();
    if (builtScale && version == placedVersion) {
        return;
    }
    if (const Vector3 scale = transform.GetLossyScale(); builtScale != scale) {
        body = CollisionBody::Create(MakeShape(scale), this);
        // Kept even when `Create` gave null, so an empty shape is not tried again at each query.
        builtScale = scale;
    }
    if (body) {
        body->Place(transform.TransformPoint(center), transform.GetRotation());
    }
    placedVersion = version;
}

} // namespace Engine
