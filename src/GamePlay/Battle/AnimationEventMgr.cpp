#include "GamePlay/Battle/AnimationEventMgr.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/LifeTie.h"
#include "Engine/Scene/Component.h"

#include <unordered_map>

namespace {

struct Entry {
    AnimationEventMgr::EventCallback callbacks;
    /// Takes the entry out when its component ends.
    LifeTie tie;
};

/// Handles hash and compare by the instance id, which is never given to another object.
using EventDict = std::unordered_map<Handle<Component>, Entry>;

EventDict& GetEventDict() {
    return Immortal<EventDict>();
}

} // namespace

void AnimationEventMgr::AddAnimationEvent(const Handle<Component>& com,
                                          const EventCallback& callback) {
    if (!com) {
        ThrowNullReference();
    }
    const auto [found, added] = GetEventDict().try_emplace(com);
    Entry& entry = found->second;
    if (added) {
        entry.tie = LifeTie(com, [com] { GetEventDict().erase(com); });
    }
    entry.callbacks -= callback;
    entry.callbacks += callback;
}

void AnimationEventMgr::RemoveAnimationEvent(const Handle<Component>& com) {
    GetEventDict().erase(com);
}

void AnimationEventMgr::BroadcastEvent(const Handle<Component>& com, const std::string& eventName,
                                       const std::string& eventParam) {
    const EventDict& eventDict = GetEventDict();
    if (const auto found = eventDict.find(com); found != eventDict.end()) {
        // A snapshot: the callbacks may add, remove and destroy as they like.
        const EventCallback callbacks = found->second.callbacks;
        callbacks(eventName, eventParam);
    }
}
