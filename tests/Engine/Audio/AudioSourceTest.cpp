/*
 * Checks what an AudioSource sounds like, by mixing into memory through an OpenAL loopback device
 * and comparing the loudness of the two channels. Such a device advances only when samples are
 * rendered from it, so frames and sound time can be moved apart. The tests outside the fixture
 * cover a source that has no device, whose time then follows the frames, and a device that closes
 * under a playing sound.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Support/Authoring.h"
#include "Support/Frames.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

using namespace Testing;

namespace {

constexpr int Frequency = 44100;

Ref<AudioClip> Tone(float seconds, int channels = 1) {
    Samples samples = Samples::Silence(RoundToInt(seconds * Frequency), channels, Frequency);
    for (int i = 0; i < std::ssize(samples.values); ++i) {
        // The integer division gives the samples of one frame the same value in each channel. A
        // period of 100 frames at 44100 Hz is a tone of 441 Hz.
        samples.values[i] = Samples::FromFloat(0.5f * std::sin(i / channels * 2 * Pi / 100));
    }
    return MakeRef<AudioClip>(samples);
}

/// Stands where the sound device would, and mixes into memory.
class HeardSound : public testing::Test {
protected:
    struct Loudness {
        double left = 0;
        double right = 0;
    };

    HeardSound() {
        // Pairs of key and value, ended by 0. A loopback device has no hardware to take a format
        // from, so it is told here.
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Frequency,
                                 0};
        context = alcCreateContext(device, format);
        alcMakeContextCurrent(context);
    }

    ~HeardSound() override {
        // Errors belong to the current context, so they are asked for before it is let go. The
        // context then goes before its device.
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Runs a frame and mixes 0.2 s, of which the first half lets changes settle.
    Loudness Listen() {
        constexpr int frames = Frequency / 10;
        RunFrames();
        std::vector<float> mixed(2 * frames);
        alcRenderSamplesSOFT(device, mixed.data(), frames);
        // Overwrites the first 0.1 s, so only the settled half is measured. Left and right samples
        // alternate in the buffer.
        alcRenderSamplesSOFT(device, mixed.data(), frames);
        Loudness sum;
        for (int i = 0; i < frames; ++i) {
            sum.left += std::abs(mixed[2 * i]) / frames;
            sum.right += std::abs(mixed[2 * i + 1]) / frames;
        }
        return sum;
    }

    Loudness ListenAt(Vector3 position) {
        source->GetTransform().SetPosition(position);
        return Listen();
    }

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context;
    Handle<AudioSource> source = Spawn<AudioSource>(R"({"loop": true, "spatialBlend": 1,
        "rolloffMode": "Linear", "minDistance": 10, "maxDistance": 110})");
};

} // namespace

TEST_F(HeardSound, ComesFromTheSideThatTheListenerHasItOn) {
    const auto ears = Spawn<AudioListener>();
    ears->GetTransform().SetPosition({100, 0, 0});
    for (const int channels : {1, 2}) {
        source->SetClip(Tone(1, channels));
        source->Play();
        // 5 units away is within the minimum distance of 10, so only the direction matters, not
        // the fading.
        const Loudness right = ListenAt({105, 0, 0});
        EXPECT_GT(right.right, 0.1);
        EXPECT_GT(right.right, 4 * right.left);
        const Loudness ahead = ListenAt({100, 0, 5});
        EXPECT_NEAR(ahead.left / ahead.right, 1, 0.02);
    }

    // The source is still at {100, 0, 5}. Turned by 90 degrees the listener faces along x, which
    // puts the source on its left.
    ears->GetTransform().SetEulerAngles({0, 90, 0});
    const Loudness turned = Listen();
    EXPECT_GT(turned.left, 4 * turned.right);

    source->spread = 360;
    const Loudness around = Listen();
    EXPECT_NEAR(around.left / around.right, 1, 0.02);
}

TEST_F(HeardSound, FadesInAStraightLineBetweenItsTwoDistances) {
    source->SetClip(Tone(1));
    source->Play();
    const double full = ListenAt({0, 0, 1}).left;
    ASSERT_GT(full, 0.1);
    // Without a listener in the scene, distances count from the origin. The share is (110 -
    // distance) / 100, held between 0 and 1: at 35 it is 0.75.
    for (const auto& [distance, share] : {std::pair{10.f, 1.0}, {35, 0.75}, {85, 0.25}, {200, 0}}) {
        EXPECT_NEAR(ListenAt({0, 0, distance}).left / full, share, 0.01) << distance;
    }
    // The source stays at 200, where it was silent, so hearing it at half volume shows that
    // distance no longer counts.
    source->spatialBlend = 0;
    source->SetVolume(0.5f);
    EXPECT_NEAR(Listen().left / full, 0.5, 0.01);
}

TEST_F(HeardSound, EndsWhenTheDeviceHasPlayedItNotWhenTheFramesSaySo) {
    source->PlayOneShot(Tone(0.3f));
    // These frames render no samples, so the sound of 0.3 s has not advanced at all. The first
    // Listen uses 0.2 s of it, the paused one nothing, and the last one the rest.
    RunSeconds(2);
    EXPECT_GT(Listen().left, 0.1);
    source->Pause();
    EXPECT_LT(Listen().left, 0.001);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Listen();
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, WithoutADeviceASoundStillTakesItsUnscaledTime) {
    Provide("tone", Tone(1));
    Time::SetTimeScale(0);
    const auto source = Spawn<AudioSource>(R"({"clip": "tone", "pitch": 2})");
    RunFrames(10);
    // Ten frames of 0.02 s at pitch 2 are 0.4 s of the clip, although the time scale is 0.
    EXPECT_NEAR(source->GetTime(), 0.4f, 1e-4f);
    source->Pause();
    RunFrames(100);
    // Play after Pause goes on from 0.4 s. Fourteen more frames reach 0.96 s of the 1 s clip, and
    // two more pass its end.
    source->Play();
    RunFrames(14);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunFrames(100);
    EXPECT_TRUE(source->IsPlaying());
    source->GetSceneObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioDevice, OpensAndClosesWhileSoundsPlay) {
    // Has to be set before the device opens; OpenAL Soft then uses its silent backend and needs no
    // sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Provide("tone", Tone(1));
    Handle<AudioSource> source;
    {
        const AudioDevice device;
        EXPECT_TRUE(AudioDevice::IsOpen());
        source = Spawn<AudioSource>(R"({"clip": "tone"})");
    }
    // The device closed with the block above while the clip was playing, so its end now has to
    // come from the frames.
    RunSeconds(1.1f);
    EXPECT_FALSE(source->IsPlaying());
}
