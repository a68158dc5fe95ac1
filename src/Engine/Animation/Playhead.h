#pragma once

#include "Engine/Animation/BoundClip.h"

inline namespace Engine {

/// How far a clip has been played. The time runs on past the clip's end; the wrap mode folds it
/// back when the clip is shown.
class Playhead {
public:
    /// Empty while there is nothing to show.
    Ref<BoundClip> bound;
    WrapMode wrapMode = WrapMode::Once;

    double GetTime() const { return time; }

    /// Skips the events on the way, but not one at the new time. Throws unless that is finite.
    void Seek(double seconds);

    /// Moves on, or back, and appends the events that it passes, in that order. Ignores a step
    /// that is not finite.
    void Advance(float seconds, std::vector<AnimationEvent>& passed);

    /// For a change to a clip of another length.
    void Stretch(float factor) { time *= factor; }

    /// May run scripts. A weight under 1 goes only that part of the way from the present pose.
    void Show(float weight = 1) const;

    /// Shows only what can be mixed, for a clip that another is about to be shown over.
    void ShowFading() const;

private:
    void CollectEvents(double from, double to, std::vector<AnimationEvent>& passed) const;

    double time = 0;
    bool hasJumped = true;
};

/// Calls the events' methods on `object`, and logs an error for one that nothing receives.
void SendAnimationEvents(const Handle<SceneObject>& object, std::span<const AnimationEvent> events);

} // namespace Engine
