/*
 * Lets a ball touch and leave a box that carries a CollisionListener, and checks which events the
 * listener passes on. The callback writes each event into a string as "name:other"; TakeStep
 * advances one fixed step and hands back what was written during it. The order of the steps
 * matters, because whether a contact counts as new, lasting or ended depends on the step before.
 */
#include "GamePlay/Battle/CollisionListener.h"
#include "Engine/Physics/PrimitiveColliders.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Support/Authoring.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

class CollisionListenerTest : public testing::Test {
protected:
    void SetUp() override {
        Time::SetFixedDeltaTime(0.25f);
        ball->SetName("ball");
    }

    // The frame is as long as the fixed step, so each call covers one step. The exchange empties
    // the record, so events do not carry over into the next call.
    std::string TakeStep() {
        RunFrames(1, Time::GetFixedDeltaTime());
        return std::exchange(heard, {});
    }

    void Hear(std::string name, Handle<SceneObject> other) {
        heard += (heard.empty() ? "" : " ") + name + ":" + (other ? other->GetName() : "none");
    }

    Handle<CollisionListener> listener =
        Spawn<BoxCollider>()->GetSceneObject().AddComponent<CollisionListener>();
    Handle<SphereCollider> ball = Spawn<SphereCollider>();
    std::string heard;
};

} // namespace

TEST_F(CollisionListenerTest, PassesEachKindOfContactWithTheOtherObject) {
    ball->GetTransform().SetPosition({0.9f, 0, 0});
    // Nobody has asked yet.
    EXPECT_EQ(TakeStep(), "");
    // Ends the contact that began before anyone listened; otherwise the first event heard would be
    // a stay and not an enter.
    ball->SetEnabled(false);
    TakeStep();

    listener->RegCollisionEvent({[this](std::string name, Handle<SceneObject> other) {
        Hear(std::move(name), std::move(other));
    }});
    ball->SetEnabled(true);
    EXPECT_EQ(TakeStep(), "CollisionEnter:ball");
    EXPECT_EQ(TakeStep(), "CollisionStay:ball");
    ball->SetEnabled(false);
    EXPECT_EQ(TakeStep(), "CollisionExit:ball");

    // Changed while the ball is off, so no contact of the solid kind is still open when it returns
    // as a trigger.
    ball->isTrigger = true;
    ball->SetEnabled(true);
    EXPECT_EQ(TakeStep(), "TriggerEnter:ball");
    EXPECT_EQ(TakeStep(), "TriggerStay:ball");
    // Ends the contact by distance this time, with the ball still enabled.
    ball->GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(TakeStep(), "TriggerExit:ball");
    EXPECT_EQ(listener->collisionType, "Default");
}

TEST_F(CollisionListenerTest, SwitchingCollisionOffDeactivatesItsObject) {
    listener->RegCollisionEvent({[this](std::string name, Handle<SceneObject> other) {
        Hear(std::move(name), std::move(other));
    }});
    listener->SetEnabledCollision(false);
    EXPECT_FALSE(listener->enableCollision);
    EXPECT_FALSE(listener->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(TakeStep(), "");
    // A second silent step shows that no exit or stay comes late either.
    EXPECT_EQ(TakeStep(), "");

    listener->SetEnabledCollision(true);
    // The contact starts anew with an enter, though the ball never moved.
    EXPECT_EQ(TakeStep(), "CollisionEnter:ball");
}
