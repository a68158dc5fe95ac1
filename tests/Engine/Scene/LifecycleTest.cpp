/*
 * Checks when components are called, by recording their callbacks in a shared journal and
 * comparing it with the expected sequence. Probes write their object's name and the event, then
 * may run a reaction that disturbs what is under way. Taking the journal empties it, so a
 * comparison covers only what happened since it was last taken. LifeTie and the searches of
 * SceneObject are tested on the same probes.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/LifeTie.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using Testing::RunFrames;

namespace {

std::string journal;

std::string TakeJournal() {
    return std::exchange(journal, {});
}

// Has no DECLARE_TYPE of its own, so that searching by a plain interface can be tested.
struct INoisy {
    virtual ~INoisy() = default;
};

/// Writes each callback to the journal, then does what the test has asked for.
class Probe : public Component, public INoisy {
    DECLARE_TYPE(Probe, Component)

public:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The entry is written before the reaction runs, so whatever the reaction sets off follows its
    // cause in the journal. For an event without a reaction the map supplies an empty Action, and
    // calling that does nothing.
    void Note(const std::string& event) {
        journal += (journal.empty() ? "" : " ") + GetName() + event;
        reactions[event]();
    }

    // Keyed by event. On an active object awake and the first enable are over when AddComponent
    // returns, so a reaction set afterwards comes too late for them.
    std::map<std::string, Action> reactions;
};

DEFINE_TYPE(Probe) {
    // Lets SendMessage find Note by its name.
    table.Method<&Probe::Note>("Note");
}

class Ticker : public Probe {
    DECLARE_TYPE(Ticker, Probe)

private:
    // Within a fixed step the delta time must be the fixed one, or a question mark lands in the
    // journal.
    void FixedUpdate() override { Note(Time::GetDeltaTime() == 0.05f ? "fixed" : "?"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnGUI() override { Note("gui"); }
};

DEFINE_TYPE(Ticker) {}

template <class T = Probe>
Handle<T> Add(std::string name, const Handle<Component>& parent = nullptr) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name));
    // The parent is set before the component is added, because Awake runs at once only if the
    // object is active in its place in the tree.
    object->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr);
    return object->AddComponent<T>();
}

TEST(Lifecycle, AFrameRunsItsStepsInOrder) {
    Time::SetFixedDeltaTime(0.05f);
    Add<Ticker>("");
    EXPECT_EQ(TakeJournal(), "awake enable");
    RunFrames(1, 0.02f);
    EXPECT_EQ(TakeJournal(), "start update late gui");
    // The 0.02 left over plus 0.09 makes 0.11, enough for two fixed steps of 0.05.
    RunFrames(1, 0.09f);
    EXPECT_EQ(TakeJournal(), "fixed fixed update late gui");

    Time::SetTimeScale(0);
    // Five seconds pass unscaled, but at a time scale of 0 no fixed step falls due, while the
    // calls made once a frame go on.
    RunFrames(1, 5);
    EXPECT_EQ(TakeJournal(), "update late gui");
    EXPECT_EQ(Time::GetUnscaledDeltaTime(), 5);
    EXPECT_FALSE(TypeOf<Probe>().RunsIn(Phase::Update));

    Loop::SetPaused(true);
    Loop::Shutdown();
    EXPECT_EQ(TakeJournal(), "pause quit disable destroy");
}

TEST(Lifecycle, AnExceptionOrARemovalCostsNoOtherComponentItsTurn) {
    const auto a = Add<Ticker>("a.");
    const auto b = Add<Ticker>("b.");
    Add<Ticker>("c.");
    // Gets Start out of the way. A frame of 0 seconds brings no fixed step.
    RunFrames(1, 0);
    // Before it throws, a has destroyed its own object and disabled b, whose update was still to
    // come. b must then get none, while c gets its whole frame.
    a->reactions["update"] = [a, b] {
        Object::DestroyImmediate(a->GetSceneObject());
        b->SetEnabled(false);
        throw std::runtime_error("boom");
    };
    Testing::ExpectError("boom");
    TakeJournal();
    RunFrames(1, 0);
    EXPECT_EQ(TakeJournal(), "a.update a.disable a.destroy b.disable c.update c.late c.gui");
}

TEST(Lifecycle, AnInactiveObjectWakesLateButIsAlwaysToldOfItsEnd) {
    const auto parent = Add("p.");
    parent->GetSceneObject().SetActive(false);
    const auto child = Add("c.", parent);
    Add("d.", parent)->GetSceneObject().SetActive(false);
    EXPECT_EQ(TakeJournal(), "p.awake p.enable p.disable");
    EXPECT_FALSE(SceneObject::Find("c."));

    parent->GetSceneObject().SetActive(true);
    EXPECT_EQ(TakeJournal(), "p.enable c.awake c.enable");
    Object::Destroy(parent->GetSceneObject());
    EXPECT_TRUE(child);
    Object::CollectDestroyed();
    // All disables come before the first destroy, and parents before children. d never woke, so it
    // has no disable, but it is still told of its destruction.
    EXPECT_EQ(TakeJournal(), "p.disable c.disable p.destroy c.destroy d.destroy");
    EXPECT_FALSE(child);
}

TEST(Lifecycle, HandlersMayUndoOrDestroyWhatIsUnderWay) {
    const auto parent = Add("p.");
    const auto child = Add("c.", parent);
    // Switches p on again from within its own disable, before the change has reached c, so c
    // notices nothing.
    parent->reactions["disable"] = [parent] { parent->GetSceneObject().SetActive(true); };
    TakeJournal();
    parent->GetSceneObject().SetActive(false);
    EXPECT_EQ(TakeJournal(), "p.disable p.enable");

    // c ends its parent while its own end is under way. Destroying the parent must pass over c
    // instead of ending it a second time.
    child->reactions["destroy"] = [parent, child] {
        Object::DestroyImmediate(parent->GetSceneObject());
        EXPECT_FALSE(child);
    };
    Object::DestroyImmediate(child->GetSceneObject());
    // The reaction to p.disable runs here too, but an object being destroyed is not enabled again.
    EXPECT_EQ(TakeJournal(), "c.disable c.destroy p.disable p.destroy");
    EXPECT_TRUE(Scene::Active().GetRoots().empty());
}

TEST(Lifecycle, AReplacedSceneEndsAllButWhatIsKept) {
    Add("gone.");
    // Keeping a child keeps its whole tree from the root, so it is still found at /kept./child.
    // and has not become a root itself.
    Add("child.", Add("kept."))->GetSceneObject().KeepAcrossScenes();
    const auto original = SceneObject::Create("copy.", Scene::Templates());
    original->AddComponent<Probe>();
    TakeJournal();

    const Ref<Scene> next = Scene::Open("Next", false);
    EXPECT_EQ(&Instantiate(original)->GetScene(), next.Get());
    // Leaves no entry: an object among the templates is not told of its end. The copy wakes
    // because it went into the new scene.
    Object::DestroyImmediate(original);
    EXPECT_EQ(TakeJournal(), "gone.disable gone.destroy copy.awake copy.enable");
    EXPECT_TRUE(SceneObject::Find("/kept./child."));
    EXPECT_FALSE(SceneObject::Find("/child."));
}

TEST(LifeTie, LetsGoInTheFrameOfTheDestroyUnlessDroppedFirst) {
    const auto parent = Add("p.");
    const auto child = Add("c.", parent);
    std::vector<std::string> ended;
    const auto note = [&](std::string name) { return [&ended, name] { ended.push_back(name); }; };

    LifeTie dropped(child, note("dropped"));
    // Declared before first, whose action refers to it, but tied after it, so it is still waiting
    // when first unties it.
    LifeTie second;
    LifeTie first(child, [&] {
        ended.push_back("first");
        second.Untie();
    });
    second = LifeTie(child, note("second"));
    const LifeTie third(child, note("third"));
    const LifeTie onParent(parent->GetSceneObject(), note("parent"));
    dropped = LifeTie();

    Object::Destroy(parent->GetSceneObject());
    // Destroy only marks the object. Its ties hold until CollectDestroyed.
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(first);
    Object::CollectDestroyed();
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "third", "parent"}));
    EXPECT_FALSE(first);

    // A tie to something already gone is false from the start, and its action never runs.
    const LifeTie late(child, note("late"));
    EXPECT_FALSE(late);
    Object::CollectDestroyed();
    EXPECT_EQ(ended.size(), 3u);
}

TEST(SceneObject, SearchesByBaseAndInterfaceInHierarchyOrder) {
    const auto root = Add<Ticker>("r");
    const auto hidden = Add("h", root);
    const auto shown = Add("s", root);
    hidden->GetSceneObject().SetActive(false);
    using Probes = std::vector<Handle<Probe>>;
    EXPECT_TRUE(root->GetComponentsInChildren<Probe>() == (Probes{root, shown}));
    // Puts s ahead of h, so the next result shows the order of the hierarchy and not that of
    // creation.
    shown->GetTransform().SetAsFirstSibling();
    EXPECT_TRUE(root->GetComponentsInChildren<Probe>(true) == (Probes{root, shown, hidden}));
    EXPECT_TRUE(hidden->GetComponentInParent<Ticker>() == root);
    EXPECT_TRUE(shown->GetComponent<INoisy>() == shown);

    TakeJournal();
    EXPECT_TRUE(SceneObject::Find("s")->SendMessage("Note", "!"));
    EXPECT_FALSE(SceneObject::Find("s")->SendMessage("Unknown", {}));
    // Ends the component alone. The object is still found afterwards, but without an INoisy.
    Object::DestroyImmediate(shown);
    EXPECT_EQ(TakeJournal(), "s! sdisable sdestroy");
    EXPECT_FALSE(SceneObject::Find("s")->GetComponent<INoisy>());
}

} // namespace
