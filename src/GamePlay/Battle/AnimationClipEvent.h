#pragma once

#include "Engine/Scene/Component.h"

#include <map>
#include <string>

inline namespace Engine {
class Animation;
} // namespace Engine

/// Calls a script callback by name when a clip on its object reaches an event "PostEvent" with that
/// name. Owned by its scene object; main thread.
class AnimationClipEvent final : public Component {
    DECLARE_TYPE(AnimationClipEvent, Component)

public:
    using EventCallBack = Callback<void(), "AnimationClipEvent.EventCallBack">;

    /// For the scripts; nothing here reads it.
    Handle<Animation> animation;

    /// Under the event name `en`, in place of the one before. An empty callback makes the name
    /// known, and its events do nothing.
    void SetCallBack(const EventCallBack& callback, const std::string& en);

    /// Throws `std::out_of_range` for a name that has never been given a callback, which the
    /// animation's dispatch logs.
    void PostEvent(const std::string& param);

private:
    /// The callbacks by event name, which the component's end lets go of.
    std::map<std::string, EventCallBack, std::less<>> callBackDict;
};
