/*
 * Drives the ControllerManager registry through whole frames and checks which controllers it ticks
 * when units come, go or lose their object. Each test starts the application, adds controllers
 * under names and runs frames; the tick counts then tell how far each walk over the registry got.
 * The names carry letters because the walk goes in their order, so a test decides who is ticked
 * before whom. Expected errors are announced before the frames that log them.
 */
#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Engine/Base/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/ControllerManager.h"
#include "GamePlay/Battle/ObjController.h"
#include "LuaWarps/ScriptHost.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

/// Walks by itself, as the sprite units do, and turns its object at once.
class Walker final : public ObjController {
public:
    explicit Walker(std::string name) {
        // The object and its transform are put straight into the inherited fields, and Update
        // walks only while `moving` is set, so an idle walker still counts its ticks.
        _go = SceneObject::Create(std::move(name));
        _transform = &_go->GetTransform();
    }

    void Update() override {
        ++ticks;
        if (moving) {
            UpdateMove();
        }
    }

    void SetRotation(Quaternion q, bool) override { _transform->SetRotation(q); }

    int ticks = 0;
};

/// The registry that the start-up sequence made and joined to the per-frame list.
class ControllerManagerTest : public testing::Test {
protected:
    void SetUp() override { StartApplication(); }

    const Ref<ControllerManager> registry = ControllerManager::GetInstance();
};

TEST_F(ControllerManagerTest, TicksEveryRegisteredUnitOnceAFrame) {
    const auto walker = MakeRef<Walker>("Walker");
    // Ten frames of 0.02 s at speed 0.5 cover 0.1 on the ground. The ground direction (3, 4) / 5
    // splits that into 0.06 along x and 0.08 along z.
    walker->moveSpeed = 0.5f;
    registry->Add("walker", walker);
    walker->MoveTo({3, 4, 4});

    RunFrames(10);
    EXPECT_EQ(walker->ticks, 10);
    EXPECT_NEAR(walker->_transform->GetPosition().x, 0.06f, 1e-5f);
    EXPECT_NEAR(walker->_transform->GetPosition().z, 0.08f, 1e-5f);
    EXPECT_EQ(walker->_transform->GetPosition().y, 0);
    // It looks along the whole difference, height included, though it walks on the ground.
    EXPECT_NEAR(Vector3::Angle(walker->_transform->GetForward(), {3, 4, 4}), 0, 0.01f);

    registry->Remove("walker");
    RunFrames(1);
    EXPECT_EQ(walker->ticks, 10);
}

TEST_F(ControllerManagerTest, PassesByAUnitWhoseObjectIsGoneAndTheFrameGoesOn) {
    const auto lost = MakeRef<Walker>("Lost");
    const auto walker = MakeRef<Walker>("Walker");
    registry->Add("a lost one", lost);
    registry->Add("b walker", walker);
    lost->MoveTo({5, 0, 0});
    walker->MoveTo({5, 0, 0});
    Object::DestroyImmediate(lost->_go.Get());

    // The queue drains after the registry's tick, in GameManager's turn of the same list.
    int drained = 0;
    MainThreadActionQueue::Add([&] { ++drained; });
    RunFrames(5);
    EXPECT_EQ(lost->ticks, 0);
    EXPECT_EQ(walker->ticks, 5);
    EXPECT_EQ(drained, 1);
}

TEST_F(ControllerManagerTest, AChangeDuringTheTickEndsItUntilTheNextFrame) {
    struct Recruiter final : BaseController {
        void Update() override {
            // Only the first tick adds a unit. The second frame therefore leaves the registry
            // alone and its walk gets through to "c walker", whose count ends at 1.
            if (!std::exchange(done, true)) {
                ControllerManager::GetInstance()->Add("b new", MakeRef<BaseController>());
            }
        }
        bool done = false;
    };
    const auto walker = MakeRef<Walker>("Walker");
    registry->Add("a recruiter", MakeRef<Recruiter>());
    registry->Add("c walker", walker);

    ExpectError("the registry of controllers changed while it was being walked");
    RunFrames(2);
    EXPECT_EQ(walker->ticks, 1);
}

TEST_F(ControllerManagerTest, AUnitThatDropsItsOnlyHoldLastsOutItsTick) {
    struct Deserter final : BaseController {
        explicit Deserter(bool& gone) : gone(gone) {}
        ~Deserter() override { gone = true; }
        void Update() override {
            ControllerManager::GetInstance()->Remove("a deserter");
            EXPECT_FALSE(gone);
            // Writing to a member after Remove is the point here: the registry had the only
            // lasting hold, so the object must live until Update returns.
            ++ticks;
        }
        bool& gone;
        int ticks = 0;
    };
    bool gone = false;
    registry->Add("a deserter", MakeRef<Deserter>(gone));
    const auto walker = MakeRef<Walker>("Walker");
    registry->Add("b walker", walker);

    ExpectError("the registry of controllers changed while it was being walked");
    RunFrames(2);
    EXPECT_TRUE(gone);
    EXPECT_EQ(registry->Find("a deserter"), nullptr);
    EXPECT_EQ(walker->ticks, 1);
    registry->Remove("b walker");
}

} // namespace
