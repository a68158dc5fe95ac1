/*
 * Checks that types which list their fields in a table can be read from JSON, copied with
 * Instantiate and written back as JSON. Squad is a component that is found by its type name, and
 * Order and Plan are plain records that describe themselves. Whatever a table leaves out is
 * neither read nor copied.
 */
#include "Engine/Base/FieldTable.h"

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/Instantiate.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

enum class Stance { Guard, Charge };
ENUM_NAMES(Stance, Guard, Charge);

struct Order {
    static void Describe(FieldTable<Order>& table) {
        table.Field<&Order::stance>("stance").Field<&Order::target>("target");
    }

    Stance stance = Stance::Guard;
    Handle<Transform> target;
};

class Squad : public Component {
    DECLARE_TYPE(Squad, Component)

public:
    // Shows whether the fields were already filled in when the component woke; -1 means that it
    // never did.
    void Awake() override { sizeAtWake = size; }

    std::uint8_t size = 0;
    Color banner;
    AnimationCurve morale;
    Ref<Array<Order>> orders;
    int sizeAtWake = -1;
    Action onRouted;
};

// `onRouted` and `sizeAtWake` are left out, which makes them run-time state that a copy does not
// take over.
DEFINE_TYPE(Squad) {
    table.Field<&Squad::size>("size")
        .Field<&Squad::banner>("banner")
        .Field<&Squad::morale>("morale")
        .Field<&Squad::orders>("orders");
}

Handle<Squad> Load(const char* json) {
    const Handle<Squad> squad = SceneObject::Create()->AddComponent<Squad>();
    // The component exists and has its defaults before the JSON is read into it, so fields that
    // the JSON omits keep them.
    Type::Find("Squad")->Read(*squad, Authored(nlohmann::ordered_json::parse(json), nullptr));
    return squad;
}

TEST(FieldTable, ReadsOwnAndInheritedFields) {
    const Handle<Squad> squad = Load(R"({"enabled": false, "size": 9, "banner": "#ff000080",
        "morale": [[0, 1], [2, 3]], "orders": [{"stance": "Charge"}, {"target": null}]})");
    // "enabled" is not in Squad's own table but comes from Component.
    EXPECT_FALSE(squad->IsEnabled());
    EXPECT_EQ(squad->size, 9);
    EXPECT_EQ(squad->banner, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(squad->morale.Evaluate(2), 3);
    EXPECT_EQ(squad->orders->At(0).stance, Stance::Charge);
}

TEST(FieldTable, AnErrorNamesTheFieldAndTheReason) {
    // The size is held in 8 bits, so 256 has to be refused or it would wrap to 0. The path in the
    // message leads through list indexes down to the faulty field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"size": 256})", "size: 256 is outside 0 to 255"},
        {R"({"sise": 1})", "sise: Squad has no such field"},
        {R"({"banner": [1, 1]})", "banner: expected a list of 4 values, found 2"},
        {R"({"morale": [[1, 0], [0, 0]]})", "morale[1]: the keys of a curve must be in order"},
        {R"({"orders": [{}, {"stance": "Flee"}]})",
         "orders[1].stance: expected one of Guard, Charge"},
    };
    for (const auto& [json, text] : cases) {
        EXPECT_THAT([json] { Load(json); },
                    testing::ThrowsMessage<AuthoringError>(testing::HasSubstr(text)));
    }
}

TEST(FieldTable, ACopyIsDeepRemapsIntoItselfAndTakesNoRunTimeState) {
    const Handle<Squad> squad = Load(R"({"size": 4, "orders": [{}, {}]})");
    Transform& inside = SceneObject::Create("Scout")->GetTransform();
    Transform& outside = SceneObject::Create("Castle")->GetTransform();
    // Has to happen before the copy: only what lies below the squad is copied with it, and
    // references to it are then redirected.
    inside.SetParent(squad->GetTransform());
    squad->orders->At(0).target = inside;
    squad->orders->At(1).target = outside;
    squad->onRouted = [] {};

    const Handle<Squad> copy =
        Instantiate(squad, {.parent = outside, .position = Vector3{1, 2, 3}});
    // The fields were copied before Awake ran, or this would be 0.
    EXPECT_EQ(copy->sizeAtWake, 4);
    EXPECT_FALSE(copy->onRouted);
    EXPECT_TRUE(copy->orders->At(0).target == copy->GetTransform().Find("Scout"));
    // The castle is not part of what was copied, so the reference still leads to the same object,
    // even though it is now the copy's parent.
    EXPECT_TRUE(copy->orders->At(1).target == &outside);
    EXPECT_TRUE(squad->orders->At(0).target == &inside);
    EXPECT_EQ(copy->GetTransform().GetPosition(), (Vector3{1, 2, 3}));
}

} // namespace

struct Plan {
    static void Describe(FieldTable<Plan>& table) {
        // The order of these calls is the order of the keys in the written JSON.
        table.Field<&Plan::name>("name")
            .Field<&Plan::weight>("weight")
            .Field<&Plan::at>("at")
            .Field<&Plan::flags>("flags")
            .Field<&Plan::notes>("notes")
            .Field<&Plan::fallback>("fallback")
            .Field<&Plan::orders>("orders")
            .Field<&Plan::pace>("pace");
    }

    std::string name;
    float weight = 0;
    Vector3 at;
    std::vector<bool> flags;
    std::map<std::string, int> notes;
    std::optional<Order> fallback;
    std::vector<Order> orders;
    AnimationCurve pace;
};

TEST(FieldTable, WritesARecordAsTheJsonThatReadsItBack) {
    Plan plan{.name = "say \"go\"\n", .weight = 0.1f, .at = {1, -2.5f, 0}, .flags = {true, false}};
    plan.notes = {{"b", 2}, {"a", -1}};
    plan.orders = {{.stance = Stance::Charge, .target = SceneObject::Create()->GetTransform()}};
    plan.pace.keys = {{0, 1, 0, 0}};
    // The float is written in the few digits that read back to it, the map in the order of its
    // keys and an empty optional as null. The order's target is a live scene object, which the
    // JSON cannot express, so it too becomes null.
    const std::string json = ToAuthoredJson(plan);
    EXPECT_EQ(json, R"({"name":"say \"go\"\n","weight":0.1,"at":[1,-2.5,0],"flags":[true,false],)"
                    R"("notes":{"a":-1,"b":2},"fallback":null,"orders":[{"stance":"Charge",)"
                    R"("target":null}],"pace":[[0,1,0,0]]})");

    Plan read;
    Fields::Read(read, Authored(nlohmann::ordered_json::parse(json), nullptr));
    // Compares the texts, not the records, because the target was lost in writing.
    EXPECT_EQ(ToAuthoredJson(read), json);
}
