#pragma once

#include "Engine/Audio/AudioSource.h"

#include <memory>

/// A source that plays one clip at a time, and the load that is on its way to it. Only the latest
/// request counts: a clip that arrives after a newer one, or after a stop, is dropped. Everything
/// does nothing while there is no source.
class AudioChannel {
public:
    using Arrived = Callback<void(Ref<AudioClip>)>;

    Handle<AudioSource> source;

    /// `arrived` runs only while the source lives, possibly inside this call. Its clip is empty
    /// when the load failed.
    void Load(const std::string& path, Arrived arrived);

    void CancelLoad() { ++*latestRequest; }
    void Stop();
    void SetVolume(float volume) const;

private:
    std::shared_ptr<unsigned> latestRequest = std::make_shared<unsigned>();
};
