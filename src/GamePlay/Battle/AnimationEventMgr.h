#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Handle.h"

#include <string>

inline namespace Engine {
class Component;
} // namespace Engine

/// The scripts' listeners to the animation events of components (`AnimationEventListener`): a
/// callback per component, kept until the scripts remove it or the component ends, in the frame of
/// its end. Once it has ended no script can name it, and so a component made later in its place
/// starts without an entry. Every member is static; an instance holds nothing. Main thread.
class AnimationEventMgr final : public RefCounted {
public:
    /// Receives the event's name and its parameter.
    using EventCallback = Callback<void(std::string, std::string)>;

    /// Appends `callback` to the entry of `com`, which must be alive. A callback that is already
    /// there moves to the end, so that each is called once.
    static void AddAnimationEvent(const Handle<Component>& com, const EventCallback& callback);
    static void RemoveAnimationEvent(const Handle<Component>& com);
    /// Calls the callbacks that the entry of `com` held when the call began, in the order added.
    static void BroadcastEvent(const Handle<Component>& com, const std::string& eventName,
                               const std::string& eventParam);
};
