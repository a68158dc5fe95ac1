#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/OwnedWork.h"
#include "Engine/Base/Type.h"
#include "Engine/Scene/Routine.h"

#include <cstdint>
#include <vector>

inline namespace Engine {

class SceneObject;
class Transform;

/// A part of a scene object, which owns it; others hold a `Handle`. Main thread.
///
/// The constructor and the destructor run outside the scene and touch nothing but the component
/// itself: set up in `Awake`, clean up in `OnDestroy`. What a class lists with
/// `FieldTable::Callbacks`, and the work that it hands to `Own`, end with it by themselves, right
/// after `OnDestroy`.
class Component : public Object {
    DECLARE_TYPE(Component, Object)

public:
    /// The scene object's name.
    const std::string& GetName() const override;
    void SetName(std::string name) override;

    SceneObject& GetSceneObject() const;
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }
    bool IsAwake() const { return awake; }

    /// Kinds, one bit each, that the frequent searches of an object look for: an object that has
    /// no component of a kind is passed over without reading its components.
    enum Kind : std::uint8_t { uiKind = 1, layoutControllerKind = 2 };
    /// Fixed for the life of the component.
    virtual std::uint8_t GetKinds() const { return 0; }

    // The scene object's searches. They are defined in SceneObject.h.
    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs the first step at once. The routine ends when this component is destroyed or its
    /// object is deactivated; on an inactive object it does not start, and an error is logged.
    Routine StartRoutine(Routine routine, std::string name = {});
    /// Starts a method of the field table, under its name.
    Routine StartRoutine(std::string_view method, const Variant& argument);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of scaled time, also while the object is inactive, unless
    /// the component is destroyed first. Stop the result, or `CancelInvokes`, to call it off.
    Routine Invoke(Action action, float seconds);
    void CancelInvokes();

    /// Ends `started` when this component ends, unless it ended before; at once if the component
    /// has ended already. Returns `started`.
    template <class Work>
    const Ref<Work>& Own(const Ref<Work>& started) {
        return work.Own(started);
    }

    /// Calls a method of the field table. Returns whether there is one.
    bool CallMethod(std::string_view method, const Variant& argument);

    /// Once, when the object is first active: inside `AddComponent`, `Instantiate` or `SetActive`.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first per-frame callback.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Once, after `OnDisable`, while handles are still true. Also for a component that never
    /// woke, unless it is part of a template.
    virtual void OnDestroy() {}

    // A class is visited only in the phases whose callback it overrides.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}

    /// For a class whose per-frame step reads memory beyond the component, in a walk over more
    /// components than the processor's caches hold: the walk calls it on a running component a
    /// few components before its step, at each `stage` from `prefetchStages` - 1 down to 0, each
    /// nearer the step. It asks the processor for what the step will read, a link of the chain at
    /// each stage: a stage reads only what the ones before it asked for (the walk itself asks for
    /// the component's first line before any), and changes nothing.
    static constexpr int prefetchStages = 4;
    virtual void PrefetchStep(int /*stage*/) const {}

    /// The owner's part of such a chain, in two stages: 1 asks for the owner's head, 0 for its
    /// transform's pose (`SceneObject::PrefetchHead`).
    void PrefetchOwner(int stage) const noexcept;

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The object, or one above it, has a new parent.
    virtual void OnTransformParentChanged() {}
    /// A direct child came, went or changed places.
    virtual void OnTransformChildrenChanged() {}

protected:
    Component() = default;

    void TearDown() override;
    void OnCollected() override { owner = nullptr; }

private:
    friend class ComponentSchedule;
    friend class SceneObject;

    struct OwnedRoutine {
        Routine routine;
        std::string name;
        bool isInvoke;
    };

    /// Makes the calls that the flags now ask for. Each callback may change them again.
    void Reconcile();
    /// Everything of the end but the loss of the handles.
    void Finish();
    void KeepRoutine(OwnedRoutine owned);
    template <class Matches>
    void StopRoutines(Matches matches);

    // What searches and passes over many components read (the owner, the flags) comes first,
    // in the line that also holds the object's type and liveness.
    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool finished = false;
    /// Its class's `Type::PrefetchesSteps`, kept where the walk reads it.
    bool prefetchesSteps = false;
    std::uint32_t places[phaseCount] = {};
    std::vector<OwnedRoutine> routines;
    OwnedWork work;
};

} // namespace Engine
