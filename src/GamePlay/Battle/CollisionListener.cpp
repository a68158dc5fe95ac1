/*
 * Turns each contact that the physics step reports through `OnContact` into a name and hands it,
 * with the other object, to the single registered callback. Without a callback the contact is
 * dropped.
 */
#include "GamePlay/Battle/CollisionListener.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(CollisionListener) {
    table.Field<&CollisionListener::collisionType>("collisionType")
        .Field<&CollisionListener::id>("id")
        .Field<&CollisionListener::enableCollision>("enableCollision")
        .Callbacks<&CollisionListener::callback>();
}

void CollisionListener::RegCollisionEvent(const ContactCallback& callback) {
    this->callback = callback;
}

void CollisionListener::SetEnabledCollision(bool b) {
    enableCollision = b;
    GetSceneObject().SetActive(b);
}

void CollisionListener::OnContact(const Contact& contact) {
    // The row is chosen by `isTrigger` and the column by the phase's number, so the columns must
    // keep the order of that enum: a trigger contact in phase 1 gives "TriggerStay".
    static constexpr const char* names[2][3] = {
        {"CollisionEnter", "CollisionStay", "CollisionExit"},
        {"TriggerEnter", "TriggerStay", "TriggerExit"},
    };
    if (callback) {
        callback(names[contact.isTrigger][static_cast<int>(contact.phase)],
                 &contact.other.GetSceneObject());
    }
}
