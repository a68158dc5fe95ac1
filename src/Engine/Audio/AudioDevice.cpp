#include "Engine/Audio/AudioDevice.h"

#include <AL/alc.h>

inline namespace Engine {

struct AudioDevice::Output {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

AudioDevice::AudioDevice() : output(std::make_unique<Output>()) {
    output->device.reset(alcOpenDevice(nullptr));
    if (output->device) {
        output->context.reset(alcCreateContext(output->device.get(), nullptr));
        alcMakeContextCurrent(output->context.get());
    }
}

AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(nullptr);
}

bool AudioDevice::IsOpen() {
    return alcGetCurrentContext() != nullptr;
}

} // namespace Engine
