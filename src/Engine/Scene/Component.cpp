/*
 * Keeps a component's callbacks in step with its flags and its object. Reconcile compares what is
 * wanted with what has been done and calls Awake, OnEnable or OnDisable to close the gap. Routines
 * and delayed calls share one list, told apart by isInvoke, so deactivation ends the former and
 * spares the latter. TearDown runs Finish first and detaches last, so OnDestroy still has its
 * object.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ComponentSchedule.h"
#include "Engine/Scene/SceneObject.h"

inline namespace Engine {

namespace {

// Both parameters are taken by value, so the coroutine's frame keeps them through the wait.
Routine CallLater(Action action, float seconds) {
    co_await WaitForSeconds{seconds};
    action();
}

} // namespace

DEFINE_TYPE(Component) {
    table.Field<&Component::enabled>("enabled");
}

const std::string& Component::GetName() const {
    return GetSceneObject().GetName();
}

void Component::SetName(std::string name) {
    GetSceneObject().SetName(std::move(name));
}

SceneObject& Component::GetSceneObject() const {
    if (!owner) {
        ThrowNullReference();
    }
    return *owner;
}

void Component::PrefetchOwner(int stage) const noexcept {
    if (owner) {
        stage > 0 ? owner->PrefetchHead() : owner->PrefetchTransformPose();
    }
}

Transform& Component::GetTransform() const {
    return GetSceneObject().GetTransform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before Awake only the flag is stored; the Reconcile that wakes the component reads it.
    if (awake) {
        Reconcile();
    }
}

Routine Component::StartRoutine(Routine routine, std::string name) {
    if (!routine) {
        ThrowNullReference();
    }
    if (finished || !GetSceneObject().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '{}'", GetName());
        routine.Stop();
        return routine;
    }
    KeepRoutine({routine, std::move(name), false});
    return routine;
}

Routine Component::StartRoutine(std::string_view method, const Variant& argument) {
    Routine routine;
    if (const MethodInfo* const info = GetType().FindMethod(method)) {
        info->call(*this, argument, routine);
    }
    // Empty both when no method has the name and when the method gave back no routine.
    if (!routine) {
        throw std::invalid_argument(
            fmt::format("{} has no routine {}", GetType().GetName(), method));
    }
    return StartRoutine(routine, std::string(method));
}

template <class Matches>
void Component::StopRoutines(Matches matches) {
    // A routine's clean-up may start or stop others.
    for (const OwnedRoutine& owned : std::vector(routines)) {
        if (matches(owned)) {
            owned.routine.Stop();
        }
    }
    // Also sweeps out routines that had ended by themselves.
    std::erase_if(routines, [](const OwnedRoutine& owned) { return owned.routine.IsDone(); });
}

void Component::StopRoutine(std::string_view name) {
    // Routines started without a name are stored with an empty one, so an empty name stops none of
    // them.
    StopRoutines([name](const OwnedRoutine& owned) { return !name.empty() && owned.name == name; });
}

void Component::StopAllRoutines() {
    StopRoutines([](const OwnedRoutine& owned) { return !owned.isInvoke; });
}

Routine Component::Invoke(Action action, float seconds) {
    if (finished) {
        return {};
    }
    const Routine routine = CallLater(std::move(action), seconds);
    KeepRoutine({routine, {}, true});
    return routine;
}

void Component::CancelInvokes() {
    StopRoutines([](const OwnedRoutine& owned) { return owned.isInvoke; });
}

bool Component::CallMethod(std::string_view method, const Variant& argument) {
    const MethodInfo* const info = GetType().FindMethod(method);
    if (!info) {
        return false;
    }
    Routine routine;
    info->call(*this, argument, routine);
    if (routine) {
        StartRoutine(routine, std::string(method));
    }
    return true;
}

void Component::KeepRoutine(OwnedRoutine owned) {
    // Finished entries are swept only when the vector is full: at 8 of 8 with 3 done, 5 remain and
    // it need not grow.
    if (routines.size() == routines.capacity()) {
        std::erase_if(routines, [](const OwnedRoutine& other) { return other.routine.IsDone(); });
    }
    routines.push_back(owned);
    // Listed before it starts, so a first step that stops the component's routines finds this one
    // too. Start is called on the local copy, as that step may reallocate the vector.
    owned.routine.Start();
}

void Component::Reconcile() {
    // Asked afresh at each use, because a callback may deactivate the object or finish the
    // component.
    const auto isActive = [this] { return !finished && owner->IsActiveInHierarchy(); };
    if (!awake && isActive()) {
        // Each flag is set before its callback, so a nested Reconcile does not repeat the call. If
        // Awake calls SetEnabled(false), the code below finds enabled false and skips OnEnable.
        awake = true;
        Log::Guard([this] { Awake(); });
    }
    if (const bool wanted = enabled && isActive(); wanted && !running) {
        running = true;
        ComponentSchedule::Add(*this);
        Log::Guard([this] { OnEnable(); });
    } else if (!wanted && running) {
        running = false;
        ComponentSchedule::Remove(*this);
        Log::Guard([this] { OnDisable(); });
    }
    if (!routines.empty() && !isActive()) {
        StopAllRoutines();
    }
}

void Component::Finish() {
    // A second call, even from within OnDestroy, returns here. With finished set, Reconcile sees
    // the component as inactive, so it calls OnDisable if it was running and stops its routines.
    if (std::exchange(finished, true)) {
        return;
    }
    Reconcile();
    CancelInvokes();
    if (awake || !owner->IsTemplate()) {
        Log::Guard([this] { OnDestroy(); });
    }
    // After the class's own clean-up, which may still use them.
    work.Close();
    GetType().DropCallbacks(*this);
}

void Component::TearDown() {
    // Checked before Finish, so a refused call changes nothing.
    if (this == &GetTransform()) {
        throw std::invalid_argument("a transform cannot be destroyed without its scene object");
    }
    Finish();
    owner->Detach(*this);
}

} // namespace Engine
