#pragma once

#include <memory>

inline namespace Engine {

/// The machine's sound output, open for as long as this object lives. Without one, or on a machine
/// that has none, sounds take their time in silence; a machine without one is told of once, in
/// one line. Main thread, one at a time.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Whether there is an OpenAL context to play into.
    static bool IsOpen();

private:
    struct Output;
    std::unique_ptr<Output> output;
};

} // namespace Engine
