#pragma once

#include "Engine/Audio/AudioClip.h"

inline namespace Engine {

/// How a voice sounds at the listener.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    /// Folds a stereo clip into one point, which can then be panned.
    bool positional = false;
    bool loop = false;
};

/// One playing of one clip. When the device has a channel for it, the device keeps its time;
/// otherwise it follows the frames, so the game behaves the same with and without sound.
class Voice {
public:
    /// Starts at once, `time` seconds into the clip.
    Voice(Ref<AudioClip> clip, const VoiceMix& mix, double time);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetMix(const VoiceMix& value);
    void SetPaused(bool value);

    /// Once a frame.
    void Advance(float seconds);

    double GetTime() const { return time; }
    bool HasEnded() const { return ended; }

private:
    void TakeChannel();
    bool HasChannel() const;
    void FollowChannel();
    void FollowFrames(float seconds);

    Ref<AudioClip> clip;
    VoiceMix mix;
    double time;
    unsigned channel = 0;
    bool paused = false;
    bool ended = false;
};

} // namespace Engine
