#pragma once

#include "Engine/Animation/Keys.h"

inline namespace Engine {

class Sprite;

/// What a clip does to one object. Properties without keys are left alone.
struct AnimationTrack {
    static void Describe(FieldTable<AnimationTrack>& table);

    /// Names from the animated object down; empty for that object itself.
    std::string path;
    Interpolation interpolation = Interpolation::Linear;

    Keys<Vector3> localPosition;
    /// Mixed as three numbers, so two keys can make a whole turn.
    Keys<Vector3> localEulerAngles;
    Keys<Vector3> localScale;
    Keys<bool> active;

    /// Of a rect transform.
    Keys<Vector2> anchoredPosition;
    Keys<Vector2> sizeDelta;

    /// Of a sprite renderer, a UI graphic, or else the material of another renderer.
    Keys<Color> color;
    /// Of a canvas group, or else of the colour.
    Keys<float> alpha;

    /// Of a sprite renderer or an image: either at given times, or as evenly timed frames.
    Keys<Ref<Sprite>> sprite;
    std::vector<Ref<Sprite>> frames;
    float frameRate = 12;

    float GetEndTime() const;
};

} // namespace Engine
