#include "Engine/Audio/AudioDevice.h"

#include "Engine/Base/Log.h"

#include <AL/alc.h>
#include <dlfcn.h>

#include <cstdlib>

inline namespace Engine {

namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// On a machine without a sound card, OpenAL and the ALSA library that it tries each print their
/// reasons to the terminal, some ten lines that hide the errors that matter. A user who asks for
/// OpenAL's log still gets it.
void SilenceSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", false);
    // OpenAL loads the same library, and so finds it quiet. It stays loaded.
    if (void* const alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        using SetHandler = int (*)(decltype(&IgnoreAlsaError));
        if (const auto set =
                reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            set(&IgnoreAlsaError);
        }
    }
}

} // namespace

struct AudioDevice::Output {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

AudioDevice::AudioDevice() : output(std::make_unique<Output>()) {
    SilenceSoundLibraries();
    output->device.reset(alcOpenDevice(nullptr));
    if (output->device) {
        output->context.reset(alcCreateContext(output->device.get(), nullptr));
        alcMakeContextCurrent(output->context.get());
    }
    if (!IsOpen()) {
        Log::Message("There is no sound device: the game runs without sound");
    }
}

AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(nullptr);
}

bool AudioDevice::IsOpen() {
    return alcGetCurrentContext() != nullptr;
}

} // namespace Engine
