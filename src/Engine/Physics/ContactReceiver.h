#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Stepped.h"

inline namespace Engine {

enum class ContactPhase { Enter, Stay, Exit };

struct Contact {
    ContactPhase phase;
    /// Whether either side is a trigger.
    bool isTrigger;
    Collider& other;
};

/// The base of a component that hears, once each fixed step, what touches the colliders on its
/// object. Only receivers look for contacts, so colliders that nobody listens to cost nothing.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class ContactReceiver : public Component, private Stepped {
    DECLARE_TYPE(ContactReceiver, Component)

public:
    void OnEnable() override { JoinStage(*this, Stage::Physics); }
    /// Forgets its contacts without telling of their end.
    void OnDisable() override { touching.clear(); }

protected:
    /// A collider that is disabled leaves; one that is destroyed goes without a word.
    virtual void OnContact(const Contact& contact) = 0;

private:
    struct Touch {
        Handle<Collider> other;
        bool isTrigger;

        bool operator==(const Touch&) const = default;
    };

    void Step() override;
    std::vector<Touch> FindTouches() const;
    void Report(ContactPhase phase, const Touch& touch);

    std::vector<Touch> touching;
};

} // namespace Engine
