#include "GamePlay/Battle/StepDrivenParticleSystemController.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

/// Tells when the last hold on it goes.
struct Sentinel : RefCounted {
    explicit Sentinel(bool& released) : released(released) {}
    ~Sentinel() override { released = true; }

    bool& released;
};

class OwnedListenerTest : public testing::Test {
protected:
    /// A listener of the effect's own that notes `name` and holds a sentinel.
    StepDrivenParticleSystemController::UpdateEvent Noting(char name, bool& released) {
        return {effect.Get(),
                [this, name, held = MakeRef<Sentinel>(released)](float) { heard += name; }};
    }

    std::string Step() {
        effect->OnUpdate(0.02f);
        return std::exchange(heard, {});
    }

    static Handle<Component> MakeOwner(const char* name) {
        return &SceneObject::Create(name)->GetTransform();
    }

    Handle<StepDrivenParticleSystemController> effect =
        SceneObject::Create("Effect")->AddComponent<StepDrivenParticleSystemController>();
    std::string heard;
};

TEST_F(OwnedListenerTest, AListenerGoesWithItsOwnerInTheFrameOfItsEndAndWithNoOtherOwner) {
    const Handle<Component> first = MakeOwner("First"), second = MakeOwner("Second"),
                            third = MakeOwner("Third");
    bool firstGone = false, secondGone = false, rejoinedGone = false, lateGone = false;
    effect->RegUpdateEvent(Noting('f', firstGone), first);
    effect->RegUpdateEvent(Noting('s', secondGone), second);
    const auto rejoined = Noting('r', rejoinedGone);
    effect->RegUpdateEvent(rejoined, third);
    // Registered again without an owner, it no longer goes with the third.
    effect->RegUpdateEvent(rejoined);
    EXPECT_EQ(Step(), "fsr");

    Object::DestroyImmediate(&first->GetSceneObject());
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(Step(), "sr");
    Object::Destroy(&second->GetSceneObject());
    EXPECT_FALSE(secondGone);
    RunFrames(1);
    EXPECT_TRUE(secondGone);
    Object::DestroyImmediate(&third->GetSceneObject());
    EXPECT_EQ(Step(), "r");

    // An owner that has ended is given nothing to keep.
    effect->RegUpdateEvent(Noting('l', lateGone), first);
    EXPECT_TRUE(lateGone);
    EXPECT_EQ(Step(), "r");
    EXPECT_FALSE(rejoinedGone);
}

} // namespace
