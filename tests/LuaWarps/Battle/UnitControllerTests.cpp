/*
 * Checks the battle units' controllers on real scene objects: how a sprite unit shows its facing,
 * how soldiers walk queued targets, how models count attacks and turn, and how a troop leads its
 * soldiers. The fixtures author small animation assets and build the object trees that the
 * controllers search when they are bound. Most tests call the controllers' updates by hand after
 * running a frame, which supplies the time step; a few let the registry or the tweens work within
 * the frames. Static settings of the controllers outlast a test, so whoever changes one puts it
 * back.
 */
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Object.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Props.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "GamePlay/Battle/ControllerManager.h"
#include "GamePlay/Battle/ModelController.h"
#include "GamePlay/Battle/SoldierController.h"
#include "GamePlay/Battle/TroopController.h"
#include "LuaWarps/ScriptHost.h"
#include "Support/Authoring.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <set>

using namespace Testing;

namespace {

/// Within a hundredth of a degree.
bool SameRotation(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b) < 0.01f;
}

class UnitControllerTest : public testing::Test {
protected:
    // The application must be up before assets are authored, and the clip comes before the
    // controller that names it. The "unit" controller has a single state with an empty clip, so
    // its parameters keep what the unit controllers wrote and the tests can read it back.
    void SetUp() override {
        StartApplication();
        Author<AnimationClip>("still", R"({"tracks": []})");
        Author<AnimatorController>("unit", R"({
            "parameters": {"moving": "Bool", "orientation": "Float", "randomAttack": "Int",
                           "charge": "Bool", "wheel": "Bool"},
            "states": [{"name": "Idle", "clip": "still"}]})");
    }

    // The curve is static and would otherwise shape the curved moves of later tests.
    void TearDown() override { SoldierController::sCurve.reset(); }

    /// A unit with a sprite, its animator beside it, and a shadow under it.
    static Handle<SceneObject> MakeSpriteUnit(const char* name = "Unit") {
        const Handle<SceneObject> unit = SceneObject::Create(name);
        const Handle<SceneObject> sprite = SceneObject::Create("Sprite");
        // The sprite and the shadow are separate children, so the sprite can tilt and mirror
        // without turning the unit's root.
        sprite->GetTransform().SetParent(&unit->GetTransform());
        sprite->AddComponent<SpriteRenderer>();
        Spawn<Animator>(R"({"controller": "unit"})", sprite);
        const Handle<SceneObject> shadow = SceneObject::Create("Shadow");
        shadow->GetTransform().SetParent(&unit->GetTransform());
        shadow->AddComponent<MeshRenderer>();
        return unit;
    }

    // Gives a bound soldier that belongs to no troop and was not added to the registry, so a test
    // must call its update itself or hand it to one of them.
    static Ref<SoldierController> MakeSoldier(const char* name = "Soldier") {
        const auto soldier = MakeRef<SoldierController>();
        soldier->SetGameObject(MakeSpriteUnit(name));
        return soldier;
    }

    /// A root with its "positionNode" and "rotationNode".
    static Ref<TroopController> MakeTroop() {
        const Handle<SceneObject> root = SceneObject::Create("Troop");
        const Handle<SceneObject> position = SceneObject::Create("positionNode");
        position->GetTransform().SetParent(&root->GetTransform());
        // The rotation node hangs under the position node: moving the latter carries the former
        // along, while a turn of the rotation node leaves the troop's position as it is.
        SceneObject::Create("rotationNode")->GetTransform().SetParent(&position->GetTransform());
        const auto troop = MakeRef<TroopController>();
        troop->SetGameObject(root);
        return troop;
    }
};

TEST_F(UnitControllerTest, EveryFacingPicksItsLookTiltsTheSpriteAndMirrorsOnlyTheRightSide) {
    const auto role = MakeRef<RoleController>();
    role->SetGameObject(MakeSpriteUnit());
    // An uneven scale shows that mirroring by scale only changes the sign of x: 2 has to become
    // -2, not -1, with y and z kept.
    role->_spriteTrans->SetLocalScale({2, 1, 1});
    for (const float offset : {22.5f, 0.0f}) {
        RoleController::angleOffset = offset;
        for (const bool scaleFlip : {false, true}) {
            role->scaleFlip = scaleFlip;
            for (int yaw = 0; yaw < 360; yaw += 10) {
                SCOPED_TRACE(testing::Message() << "offset " << offset << ", scaleFlip "
                                                << scaleFlip << ", yaw " << yaw);
                // The steps as they are told: the sector of the angle from ahead, and the rest.
                const Quaternion q = Quaternion::Euler(0, static_cast<float>(yaw), 0);
                // With offset 22.5, yaw 100 gives angle 100, sector int(122.5 / 45) = 2 and a rest
                // of 100 - 90 = 10, mirrored since x is positive. Yaw 260 has the same angle and
                // sector, but looks to the left, so its rest is -10 and it isn't mirrored. With
                // offset 0, yaw 170 falls into sector 3 with a rest of 35 instead of sector 4 with
                // -10.
                const Vector3 facing = q * Vector3::Forward();
                const float angle = Vector3::Angle(facing, Vector3::Forward());
                const int sector = static_cast<int>((angle + offset) / 45);
                const float rest = (angle - 45.0f * sector) * (facing.x < 0 ? -1 : 1);
                // Sectors 0 and 4, ahead and behind, have no side to mirror.
                const bool mirrored = sector >= 1 && sector <= 3 && facing.x > 0;

                role->SetRotation(q, false);
                EXPECT_EQ(role->_animator->GetFloat("orientation"), sector);
                EXPECT_TRUE(
                    SameRotation(role->_spriteTrans->GetRotation(), Quaternion::Euler(45, rest, 0)))
                    << role->_spriteTrans->GetEulerAngles().y;
                const Vector3 scale = role->_spriteTrans->GetLocalScale();
                // Exactly one of the two means may mirror the picture. If flipX and a negative
                // scale were both used, they would cancel each other out.
                EXPECT_EQ(role->_roleSprite->flipX, !scaleFlip && mirrored);
                EXPECT_EQ(scale, (Vector3{scaleFlip && mirrored ? -2.0f : 2.0f, 1, 1}));
                EXPECT_EQ(role->_shadowTrans->GetPosition(),
                          (role->_spriteTrans->GetPosition() + Vector3{0, 0, 0.05f}));
            }
        }
    }
    // Later tests expect sectors computed with this offset, so the loop's last value, 0, must not
    // stay.
    RoleController::angleOffset = 22.5f;
}

TEST_F(UnitControllerTest, ASoldierWalksItsQueueTargetByTargetWithItsWalkFlags) {
    const auto soldier = MakeSoldier();
    const Handle<Transform> node = &SceneObject::Create("Node")->GetTransform();
    node->SetPosition({10, 0, 0});
    soldier->offY = 0.5f;
    // The soldier starts right at the node, raised by offY. Targets are given relative to the
    // node, so a target at x = 0.2 ends at 10.2 in the world.
    soldier->_transform->SetPosition({10, 0.5f, 0});
    const auto flag = [&](const char* name) { return soldier->_animator->GetBool(name); };
    using Type = SoldierController::MoveType;

    // With nothing queued there is no move to make, and the result is false.
    EXPECT_FALSE(soldier->UpdateShapeMove(node));
    soldier->PushTargetPosition({0, 7, 0.1f}, Type::Normal, "charge", 5);
    soldier->PushTargetPosition({0.2f, 7, 0.1f}, Type::Normal, "charge", 5);
    soldier->PushTargetPosition({0.2f, 7, 0}, Type::Normal, "wheel", 5);
    // The height that was pushed, 7, is replaced by offY; only x and z of a target count.
    EXPECT_EQ(soldier->moveTargets.front().position, (Vector3{0, 0.5f, 0.1f}));
    EXPECT_TRUE(soldier->IsShapeMoving());

    // 0.1 a frame: a call reaches a target, the next finds it there and takes the next one.
    struct Call {
        bool result;
        bool charge;
        bool wheel;
        bool shapeMoving;
        Vector3 startPosition;
    };
    const Vector3 first{0, 0.5f, 0.1f};
    const Vector3 second{0.2f, 0.5f, 0.1f};
    // Call 1 covers the first 0.1. Call 2 takes the second target, 0.2 away, and calls 3 and 4
    // walk there. Call 5 takes the third and swaps "charge" for "wheel", and call 6 reaches it.
    // Call 7 clears the flag and empties the queue but still returns true; only call 8 returns
    // false.
    const Call calls[] = {
        {true, true, false, true, {}},       {true, true, false, true, first},
        {true, true, false, true, first},    {true, true, false, true, first},
        {true, false, true, true, second},   {true, false, true, true, second},
        {true, false, false, false, second}, {false, false, false, false, second},
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i + 1);
        // The frame only sets the time step: 0.02 s at speed 5 makes 0.1 a call. The soldier moves
        // in UpdateShapeMove, so the frame must come first.
        RunFrames(1, 0.02f);
        const Call& call = calls[i];
        EXPECT_EQ(soldier->UpdateShapeMove(node), call.result);
        EXPECT_EQ(flag("charge"), call.charge);
        EXPECT_EQ(flag("wheel"), call.wheel);
        EXPECT_EQ(soldier->IsShapeMoving(), call.shapeMoving);
        EXPECT_LT(Vector3::Distance(soldier->startPosition, call.startPosition), 1e-5f);
        EXPECT_EQ(soldier->_transform->GetPosition().y, 0.5f);
    }
    EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {10.2f, 0.5f, 0}), 0.01f);

    // Dropping the current target drops the queue's head; its arrival drops one more, the second.
    for (const float z : {1.0f, 2.0f, 3.0f}) {
        soldier->PushTargetPosition({0, 0, z}, Type::Normal, "", 50);
    }
    soldier->UpdateShapeMove(node);
    // The queue held z = 1, 2, 3 and the soldier was on its way to 1. The drop leaves 2 and 3; the
    // arrival at 1 drops 2, and the last leg leads to 3.
    soldier->PopTargetPosition();
    while (soldier->IsShapeMoving()) {
        RunFrames(1, 0.02f);
        soldier->UpdateShapeMove(node);
    }
    EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {10, 0.5f, 3}), 0.01f);

    // Cleared, the current target stays current and the soldier keeps at it.
    soldier->PushTargetPosition({0, 0, 2}, Type::Normal, "", 50);
    soldier->PushTargetPosition({0, 0, 3}, Type::Normal, "", 50);
    soldier->UpdateShapeMove(node);
    // After the clear, IsShapeMoving is false while UpdateShapeMove goes on returning true, so
    // code that waits for the end of a move can't treat the two as the same. The soldier stops at
    // z = 2, the current target, and the queued 3 is forgotten.
    soldier->ClearMoveTargets();
    EXPECT_FALSE(soldier->IsShapeMoving());
    for (int i = 0; i < 10; ++i) {
        RunFrames(1, 0.02f);
        EXPECT_TRUE(soldier->UpdateShapeMove(node));
    }
    EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {10, 0.5f, 2}), 0.01f);
}

TEST_F(UnitControllerTest, AShortCurvedMoveWalksItsWholeCurveAtEveryFrameRate) {
    AnimationCurve sway;
    sway.AddKey({0, 0});
    // The middle key is the share of the move's length by which the path swings sideways: 0.4 of
    // 0.5 gives the 0.2 expected below.
    sway.AddKey({0.5f, 0.4f});
    sway.AddKey({1, 0});
    SoldierController::sCurve = sway;
    const Handle<Transform> node = &SceneObject::Create("Node")->GetTransform();
    for (const int rate : {60, 120}) {
        SCOPED_TRACE(testing::Message() << rate << " frames a second");
        const auto soldier = MakeSoldier();
        // Walked straight at speed 2, half a unit would take 0.25 s, or 15 frames at 60 a second.
        // The curve's own time of 4/3 s has to win, or the sway would be cut short.
        soldier->PushTargetPosition({0.5f, 0, 0}, SoldierController::MoveType::Curve, "", 2);
        int calls = 0;
        // Inside the loop this name hides the curve above: here it is the greatest z seen so far.
        // It is read before each update, so it shows the place reached by the call before.
        float sway = 0;
        do {
            RunFrames(1, 1.0f / static_cast<float>(rate));
            ++calls;
            sway = std::max(sway, soldier->_transform->GetPosition().z);
            EXPECT_LE(soldier->_transform->GetPosition().x, 0.5f);
        } while (soldier->UpdateShapeMove(node) && calls < 1000);
        // The curve takes 1 / 0.75 s, and sways by 0.4 of the move's length at its middle.
        EXPECT_GE(calls, rate * 4 / 3);
        EXPECT_LE(calls, rate * 4 / 3 + 3);
        EXPECT_NEAR(sway, 0.2f, 0.02f);
        EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {0.5f, 0, 0}), 0.011f);
    }
}

// Adds attack clips and two controllers: "model", which plays them as they are, and "axeman",
// which overrides each of them and the walk. Tests pick one by name through MakeModel.
class ModelTest : public UnitControllerTest {
protected:
    void SetUp() override {
        // The base must go first, since it starts the application that the authored clips need.
        UnitControllerTest::SetUp();
        for (const char* name : {"attack1", "attack2", "attack3", "walk"}) {
            Author<AnimationClip>(name, R"({"length": 1, "tracks": []})");
        }
        for (const char* name : {"axe1", "axe2", "stride"}) {
            Author<AnimationClip>(name, R"({"length": 1, "tracks": []})");
        }
        // This is the one replacement with an event of its own, which the controller has to
        // respect when it adds attack events to the others.
        Author<AnimationClip>("axe3", R"({"length": 1, "tracks": [],
            "events": [{"time": 0.5, "functionName": "OnAnimation", "stringParameter": "swing"}]})");
        // Idle leads to an attack while "strike" holds that attack's number, and each attack leads
        // back to Idle. A test that wants a single attack must therefore set "strike" back before
        // the clip ends.
        Author<AnimatorController>("model", R"({
            "parameters": {"strike": "Int", "randomAttack": "Int", "moving": "Bool"},
            "states": [{"name": "Idle", "clip": "walk",
                        "transitions": [{"to": "Attack1", "when": ["strike == 1"]},
                                        {"to": "Attack3", "when": ["strike == 3"]}]},
                       {"name": "Attack1", "clip": "attack1", "transitions": [{"to": "Idle"}]},
                       {"name": "Attack2", "clip": "attack2", "transitions": [{"to": "Idle"}]},
                       {"name": "Attack3", "clip": "attack3", "transitions": [{"to": "Idle"}]}]})");
        Author<AnimatorController>("axeman", R"({"base": "model", "overrides":
            {"attack1": "axe1", "attack2": "axe2", "attack3": "axe3", "walk": "stride"}})");
    }

    static Handle<SceneObject> MakeModel(const char* controller) {
        const Handle<SceneObject> model = SceneObject::Create("Model");
        const Handle<SceneObject> body = SceneObject::Create("Body");
        body->GetTransform().SetParent(&model->GetTransform());
        // The doubled braces come out of the format as single JSON braces and the plain pair takes
        // the name, giving {"controller": "axeman"}. The animator sits on the child, so the
        // controller has to look below the root for it.
        Spawn<Animator>(fmt::format(R"({{"controller": "{}"}})", controller), body);
        return model;
    }
};

TEST_F(ModelTest, CountsTheAttackClipsOfItsOverridesAndTellsTheScriptsOfTheirStart) {
    const auto model = MakeRef<ModelController>();
    // Set to false first, so that the true found after binding can only come from SetGameObject.
    model->delayStop = false;
    std::vector<std::string> heard;
    model->onAnimationEvent = [&](std::string name) { heard.push_back(std::move(name)); };
    model->SetGameObject(MakeModel("axeman"));
    EXPECT_EQ(model->attackCnt, 3);
    EXPECT_TRUE(model->delayStop);
    const auto& controller = model->_animator->GetController();
    for (const auto& pair : controller->GetOverrides()) {
        SCOPED_TRACE(pair.original->GetName());
        const auto& events = pair.replacement->GetEvents();
        // The bool counts as 0 or 1: an attack's replacement must have 1 event, the walk's 1 - 1 =
        // 0.
        ASSERT_EQ(events.size(), 1u - pair.original->GetName().starts_with("walk"));
    }
    // Finds a replacement by the name of the clip it stands in for. An unknown name gives an empty
    // Ref, so callers that dereference the result must ask for a clip that "axeman" overrides.
    const auto replacementOf = [&](std::string_view original) {
        for (const auto& pair : controller->GetOverrides()) {
            if (pair.original->GetName() == original) {
                return pair.replacement;
            }
        }
        return Ref<AnimationClip>();
    };
    // A clip with events of its own keeps only those.
    EXPECT_EQ(replacementOf("attack3")->GetEvents()[0].stringParameter, "swing");

    // Added while it runs, the event at the start is heard.
    model->_animator->SetInteger("strike", 1);
    RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"attack"});
    model->_animator->SetInteger("strike", 0);
    // Sixty frames of 0.02 s make 1.2 s, longer than the one-second attack clip.
    RunFrames(60);

    // The event stays on the shared clip, and a second model adds none.
    MakeRef<ModelController>()->SetGameObject(MakeModel("axeman"));
    EXPECT_EQ(replacementOf("attack1")->GetEvents().size(), 1u);
}

TEST_F(ModelTest, DrawsItsAttacksFromOneToTheirCountAndWorksWithoutAnAnimator) {
    std::set<int> drawn;
    const auto model = MakeRef<ModelController>();
    model->SetGameObject(MakeModel("axeman"));
    for (int i = 0; i < 200; ++i) {
        model->SetAttackRandom();
        drawn.insert(model->_animator->GetInteger("randomAttack"));
    }
    // Comparing the whole set catches a draw of 0 or 4 as well as a missing attack. If the draws
    // are even, 200 of them miss one of three values with a chance of about 3 * (2/3)^200, which
    // is next to nothing.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    const auto plain = MakeRef<ModelController>();
    plain->SetGameObject(MakeModel("model"));
    // Attacks are counted among the overrides, so a controller without any has a count of 0 even
    // though it has attack states. The draw must still give 1 then.
    EXPECT_EQ(plain->attackCnt, 0);
    for (int i = 0; i < 20; ++i) {
        plain->SetAttackRandom();
        EXPECT_EQ(plain->_animator->GetInteger("randomAttack"), 1);
    }

    const auto bare = MakeRef<ModelController>();
    bare->delayStop = false;
    // No animator is found on this object, yet binding, drawing an attack and turning must all
    // work.
    bare->SetGameObject(SceneObject::Create("Bare"));
    EXPECT_EQ(bare->attackCnt, 0);
    EXPECT_TRUE(bare->delayStop);
    bare->SetAttackRandom();
    bare->SetRotation(Quaternion::Euler(0, 90, 0), true);
    EXPECT_TRUE(SameRotation(bare->_transform->GetRotation(), Quaternion::Euler(0, 90, 0)));
}

TEST_F(ModelTest, ASecondTurnWithinItsTimeTakesOverFromWhereTheFirstGot) {
    const auto model = MakeRef<ModelController>();
    model->SetGameObject(MakeModel("model"));
    model->SetRotation(Quaternion::Euler(0, 90, 0), false);
    // Five frames are 0.1 s, which has to fall inside the turn: past 10 degrees but short of 90.
    // Had the first turn finished, the second would not interrupt anything.
    RunFrames(5, 0.02f);
    const float reached = model->_transform->GetEulerAngles().y;
    EXPECT_GT(reached, 10);
    EXPECT_LT(reached, 90);
    model->SetRotation(Quaternion::Euler(0, -90, 0), false);
    RunFrames(1, 0.02f);
    // The way back is the shorter way from where it stood.
    EXPECT_LT(model->_transform->GetEulerAngles().y, reached);
    // With the frame above this makes 0.32 s, enough for the second turn to end and for its tween
    // to be let go.
    RunFrames(15, 0.02f);
    EXPECT_TRUE(SameRotation(model->_transform->GetRotation(), Quaternion::Euler(0, -90, 0)));
    EXPECT_FALSE(model->rotateTweener);

    model->isChangeForward = false;
    model->LookAt({5, 0, 5});
    // The model stood at -90 degrees just before, and the target lies at 45. With isChangeForward
    // off, LookAt does neither: it brings the model to no rotation at all, within the call.
    EXPECT_TRUE(SameRotation(model->_transform->GetRotation(), Quaternion::Identity()));
    model->isChangeForward = true;
    model->SetRotation(Quaternion::Euler(0, 90, 0), false);
    // The turn to 90 has started but no frame has moved it yet. If the tween outlived the despawn,
    // the 20 frames below would carry the model to 90.
    model->OnDeSpawn();
    RunFrames(20, 0.02f);
    EXPECT_TRUE(SameRotation(model->_transform->GetRotation(), Quaternion::Identity()));
}

TEST_F(ModelTest, NoTurnDelayedStopOrFadeOutlivesAUnitGivenBackDestroyedOrGoneWithItsTroop) {
    struct Units {
        Ref<TroopController> troop;
        Ref<ModelController> model;
        Ref<SoldierController> soldier;
    };
    struct Ending {
        const char* name;
        void (*end)(const Units&);
        /// Whether the units' work has ended before the frame does.
        bool unitsAtOnce;
        /// The same of the troop's fade; null when the troop lives on.
        std::optional<bool> troopAtOnce;
    };
    // An immediate destruction or a despawn ends the work within the call, while Object::Destroy
    // takes effect with the frame. Destroying the troop ends its own fade at once, but its units,
    // which hang below its root, follow only with the frame.
    const Ending endings[] = {
        {"given back",
         [](const Units& units) {
             units.model->OnDeSpawn();
             units.soldier->OnDeSpawn();
         },
         true, std::nullopt},
        {"destroyed",
         [](const Units& units) {
             units.soldier->Destroy();
             Object::DestroyImmediate(units.model->_go.Get());
         },
         true, std::nullopt},
        {"with the troop", [](const Units& units) { units.troop->Destroy(); }, false, true},
        {"with the troop's root", [](const Units& units) { Object::Destroy(units.troop->_go); },
         false, false},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const Units units{MakeTroop(), MakeRef<ModelController>(), MakeSoldier()};
        units.model->SetGameObject(MakeModel("model"));
        // Joining, each stands still: its walk's stop is pending.
        units.troop->AddSoldier(units.model, {1, 0, 0}, false);
        units.troop->AddSoldier(units.soldier, {-1, 0, 0}, false);
        units.model->SetRotation(Quaternion::Euler(0, 90, 0), false);
        // A fade of one second outlasts the single frame run below, so if it is inactive there,
        // the ending stopped it.
        units.troop->Fade(1, false);
        // This must hold before going on: the checks below read through these handles, and work
        // that had not begun would pass for work that was ended.
        ASSERT_TRUE(units.model->rotateTweener && units.model->stopMoveTimer &&
                    units.soldier->stopMoveTimer);
        // Reads the handles kept by the controllers, which `units` holds, so they can still be
        // asked after the scene objects are gone.
        const auto unitsEnded = [&] {
            return !units.model->rotateTweener->IsActive() &&
                   units.model->stopMoveTimer->HasEnded() &&
                   units.soldier->stopMoveTimer->HasEnded();
        };

        ending.end(units);
        EXPECT_EQ(unitsEnded(), ending.unitsAtOnce);
        // No value or false expects the fade to run on right after the ending, true expects it
        // stopped. After the frame, only the endings without a value, where the troop lives on,
        // may still have an active fade.
        EXPECT_EQ(units.troop->fadeTweener->IsActive(), !ending.troopAtOnce.value_or(false));
        RunFrames(1);
        EXPECT_TRUE(unitsEnded());
        EXPECT_EQ(units.troop->fadeTweener->IsActive(), !ending.troopAtOnce.has_value());
    }
}

TEST_F(UnitControllerTest, ATroopPlacesAndTurnsItsSoldiersThroughItsRotationNode) {
    const auto troop = MakeTroop();
    troop->SetPosition({5, 0, 0});
    troop->SetRotation(Quaternion::Euler(0, 90, 0), false);
    // The order is static and is taken over by a sprite when its soldier joins, so it is set
    // around AddSoldier only and put back for the other tests.
    TroopController::sortingOrder = 7;
    const auto soldier = MakeSoldier();
    soldier->offY = 0.25f;
    soldier->_roleSprite->color = Color::Red();
    troop->AddSoldier(soldier, {1, 0, 0}, false);
    TroopController::sortingOrder = 0;

    // Soldiers hang under the root and not under the rotation node. A turn of that node doesn't
    // carry them; the troop has to work out each place and put or walk the soldier there.
    EXPECT_EQ(soldier->_transform->GetParent(), troop->_transform);
    // Yaw 90 turns the offset (1, 0, 0) into (0, 0, -1). Added to the troop's x of 5 and the
    // soldier's offY, that gives (5, 0.25, -1).
    EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {5, 0.25f, -1}), 1e-5f);
    EXPECT_EQ(soldier->_roleSprite->sortingOrder, 7);
    EXPECT_EQ(soldier->_roleSprite->color, Color::White());
    // Facing +x: the side picture, mirrored.
    EXPECT_EQ(soldier->_animator->GetFloat("orientation"), 2);
    EXPECT_TRUE(soldier->_roleSprite->flipX);

    // With false the soldier keeps its place for now, as it has to walk to the new one in later
    // updates. With true it is put there at once: yaw 180 turns the offset into (-1, 0, 0), so x
    // is 4.
    troop->SetRotation(Quaternion::Euler(0, 180, 0), false);
    EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {5, 0.25f, -1}), 1e-5f);
    troop->SetRotation(Quaternion::Euler(0, 180, 0), true);
    EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {4, 0.25f, 0}), 1e-5f);
    EXPECT_EQ(soldier->_animator->GetFloat("orientation"), 4);
    EXPECT_FALSE(soldier->_roleSprite->flipX);

    // Unbound, a troop only keeps its soldiers.
    const auto loose = MakeRef<TroopController>();
    loose->SetGameObject(nullptr);
    const auto recruit = MakeSoldier();
    loose->AddSoldier(recruit, {1, 0, 0}, true);
    loose->SetPosition({1, 1, 1}, true, true);
    loose->MoveTo({3, 0, 0});
    loose->Update();
    EXPECT_EQ(recruit->_transform->GetPosition(), Vector3::Zero());
    EXPECT_TRUE(recruit->isHero);
}

TEST_F(UnitControllerTest, ATroopMarchesOverTheGroundToATargetAtAnyHeight) {
    const auto troop = MakeTroop();
    const auto soldier = MakeSoldier();
    // The march to +x turns the troop by 90 degrees, so this place behind the troop becomes (-1,
    // 0, 0). With the troop at x = 1, the soldier must end at the origin.
    troop->AddSoldier(soldier, {0, 0, -1}, false);
    troop->MoveTo({1, 0, 0});
    for (int tick = 1; tick <= 5; ++tick) {
        RunFrames(1, 0.1f);
        troop->Update();
        EXPECT_NEAR(troop->_positionNode->GetPosition().x, 0.2f * tick, 1e-5f);
        // The fifth tick brings the node to x = 1, but `moving` is cleared only by the sixth,
        // which finds it there.
        EXPECT_TRUE(troop->moving);
    }
    RunFrames(1, 0.1f);
    troop->Update();
    EXPECT_FALSE(troop->moving);
    // Soldiers may still be closing up after the troop has halted. The limit turns a soldier that
    // doesn't arrive into a failed check instead of an endless loop.
    for (int tick = 0; tick < 20 && troop->soldierMoving; ++tick) {
        RunFrames(1, 0.1f);
        troop->Update();
    }
    EXPECT_FALSE(troop->soldierMoving);
    EXPECT_LT(Vector3::Distance(soldier->_transform->GetPosition(), {0, 0, 0}), 0.011f);

    // Above, below, or straight up: reached on the ground, and never a number that is none.
    for (const Vector3 target : {Vector3{3, 5, 0}, Vector3{4, -2, 0}, Vector3{4, 9, 0}}) {
        // The third target differs from the second in height alone, so the march starts with next
        // to no ground distance and no direction to derive from it.
        troop->MoveTo(target);
        for (int tick = 0; tick < 20 && troop->moving; ++tick) {
            RunFrames(1, 0.1f);
            troop->Update();
        }
        EXPECT_FALSE(troop->moving) << target.y;
        const Vector3 at = troop->_positionNode->GetPosition();
        EXPECT_LT(Vector3::Distance(at, {target.x, 0, 0}), 0.011f) << at.x << " " << at.y;
    }
}

TEST_F(UnitControllerTest, ADestroyedTroopOrALostSoldierIsPassedByAndTheFrameGoesOn) {
    const Ref<ControllerManager> registry = ControllerManager::GetInstance();
    const auto troop = MakeTroop();
    const auto lost = MakeSoldier("Lost");
    const auto kept = MakeSoldier("Kept");
    const auto unbound = MakeRef<SoldierController>();
    troop->AddSoldier(lost, {1, 0, 0}, false);
    troop->AddSoldier(kept, {-1, 0, 0}, false);
    // Put into the list directly, past AddSoldier, this soldier has no object at all, whereas
    // `lost` had one and loses it below.
    troop->soldiers.push_back(unbound);
    const auto walker = MakeSoldier("Walker");
    registry->Add("a troop", troop);
    registry->Add("b walker", walker);
    // The qualified call picks ObjController's own walk. The walker is named after the troop, so
    // it moves only if the troop's tick before it lets the frame go on.
    walker->ObjController::MoveTo({0, 0, 5});

    Object::DestroyImmediate(lost->_go.Get());
    troop->MoveTo({0, 0, 1});
    troop->SetColor(Color::Red());
    troop->ScaleSoldiers(2);
    troop->Fade(0.1f, false);
    RunFrames(10);
    EXPECT_EQ(kept->_transform->GetLocalScale(), Vector3::One() * 2);
    // The fade of 0.1 s is over after ten frames of 0.02 s. It leaves white with no alpha, so the
    // red set before it is gone.
    EXPECT_EQ(kept->_roleSprite->color, (Color{1, 1, 1, 0}));
    EXPECT_GT(kept->_transform->GetPosition().z, 0.1f);

    troop->Destroy();
    RunFrames(1);
    EXPECT_TRUE(troop->HasLostObject());
    const float walked = walker->_transform->GetPosition().z;
    RunFrames(3);
    EXPECT_GT(walker->_transform->GetPosition().z, walked);
    // Calls on a troop whose objects are gone must simply return, as a holder of the controller
    // may still make them.
    troop->Update();
    troop->MoveTo({0, 0, 9});
    troop->SetRotation(Quaternion::Identity(), true);
    registry->Remove("a troop");
    registry->Remove("b walker");
}

TEST_F(UnitControllerTest, AShapeMoveWaitsForTheFormationAndTurnsEachSoldierBackWhenItIsDone) {
    const auto troop = MakeTroop();
    const auto near = MakeSoldier("Near");
    const auto far = MakeSoldier("Far");
    troop->AddSoldier(near, {0, 0, 0}, false);
    troop->AddSoldier(far, {1, 0, 0}, false);
    // The troop moves on and leaves its soldiers to catch up, so the formation has to settle
    // before the shape move may begin.
    troop->SetPosition({0, 0, 1}, true, false);
    near->PushTargetPosition({0, 0, 0.1f}, SoldierController::MoveType::Normal, "", 1);
    // The targets count from the troop, now at z = 1, so this one ends at (1, 0, 3). At 0.1 a tick
    // it takes about 20 ticks against one for `near`, which leaves a long stretch where only one
    // of the two is done.
    far->PushTargetPosition({1, 0, 2}, SoldierController::MoveType::Normal, "", 1);
    troop->shapeMove = true;
    RunFrames(1, 0.1f);
    troop->Update();
    EXPECT_TRUE(troop->soldierMoving);
    EXPECT_TRUE(near->IsShapeMoving()) << "settling comes first";
    int ticks = 0;
    while (troop->shapeMove && ticks < 100) {
        RunFrames(1, 0.1f);
        troop->Update();
        ++ticks;
        if (!near->IsShapeMoving() && far->IsShapeMoving()) {
            // Done, it faces the troop's way again while the other walks on.
            EXPECT_TRUE(
                SameRotation(near->_transform->GetRotation(), troop->_rotationNode->GetRotation()));
        }
    }
    EXPECT_FALSE(troop->shapeMove);
    EXPECT_LT(Vector3::Distance(far->_transform->GetPosition(), {1, 0, 3}), 0.011f);
}

TEST_F(UnitControllerTest, AFormationMarchesAndTurnsAsOne) {
    OpenScreen(128, 128);
    const auto camera = Place<Camera>({0, 10, -8});
    // Looking down at 45 degrees from a height of 10, the camera's axis meets the ground 10
    // further on, at z = 2, the line on which the troop halts. The tilt matches that of the
    // sprites.
    camera->GetTransform().SetEulerAngles({45, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 4;
    // Red and green below, blue and white above: a mirrored picture swaps its halves.
    const auto picture = MakeRef<Sprite>(MakeFourColors(), Rect{0, 0, 2, 2}, Vector2{0.5, 0.5}, 3);
    const auto troop = MakeTroop();
    troop->SetPosition({-2, 0, -1});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto soldier = MakeSoldier();
            soldier->_roleSprite->sprite = picture;
            // Row 0 stands in front at z = 1 and column 1 in the middle at x = 0, so the hero is
            // the centre of the front row.
            troop->AddSoldier(soldier, {column - 1.0f, 0, 1.0f - row}, row == 0 && column == 1);
        }
    }
    // The tint comes after the last soldier has joined, because joining sets a sprite back to
    // white.
    troop->SetColor(Color{1, 0.6f, 0.6f, 1});
    troop->MoveTo({-2, 0, 2});
    for (int tick = 0; tick < 200 && (troop->moving || troop->soldierMoving); ++tick) {
        RunFrames(1, 0.05f);
        troop->Update();
    }
    // The troop stands at (-2, 0, 2), so this point lies along +x and the soldiers must show their
    // mirrored side. They also need new places, and the picture is taken only once they have
    // settled.
    troop->LookAt({3, 0, 2});
    for (int tick = 0; tick < 200 && troop->soldierMoving; ++tick) {
        RunFrames(1, 0.05f);
        troop->Update();
    }
    EXPECT_FALSE(troop->soldierMoving);
    EXPECT_TRUE(MatchesReference(DrawFrame(), "Troop"));
}

} // namespace
