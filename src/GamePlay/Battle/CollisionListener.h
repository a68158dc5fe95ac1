#pragma once

#include "Engine/Physics/ContactReceiver.h"

#include <string>

/// Passes the collisions and trigger contacts of its object to one callback, with the kind of
/// contact ("CollisionEnter", "TriggerStay" and so on) and the other collider's object. Owned by
/// its scene object; main thread, in the physics step.
class CollisionListener final : public ContactReceiver {
    DECLARE_TYPE(CollisionListener, ContactReceiver)

public:
    using ContactCallback = Callback<void(std::string, Handle<SceneObject>)>;

    // Set where the component is authored; nothing here reads them.
    std::string collisionType = "Default";
    std::string id;
    /// The last value given to `SetEnabledCollision`.
    bool enableCollision = true;

    /// In place of the one before.
    void RegCollisionEvent(const ContactCallback& callback);
    /// Activates or deactivates the component's own object, and so its contacts.
    void SetEnabledCollision(bool b);

private:
    void OnContact(const Contact& contact) override;

    ContactCallback callback;
};
