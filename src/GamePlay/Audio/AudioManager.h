#pragma once

#include "Core.Runtime/Pools/ObjectPool.h"
#include "Engine/Math/Vector3.h"
#include "GamePlay/Audio/AudioChannel.h"

#include <array>
#include <map>

inline namespace Engine {
class Tween;
}

/// Owns every sound source of the game: two music channels with fades, channels for speech,
/// one-shots, one loop and one sound that replaces itself, and a pool of positional sources.
/// Before `Init` nothing plays. Paths are resource paths. Main thread.
class AudioManager final : public RefCounted {
public:
    enum class HitAudioType { None = 1000, Default = 0, Sword, Axe, Hammer, Spear, NumOfType };
    enum class HitMatType { Hard, Soft, Metal, NumOfType };

    /// Hears the length of the music in seconds as its fade-in begins.
    using MusicStarted = Callback<void(float)>;

    static Ref<AudioManager> GetInstance();

    AudioManager();
    ~AudioManager() override;

    /// Positional sounds of one path at a time.
    int maxCountPerClip = 2;
    /// From this many positional sounds on, those of a group that has played before are refused.
    /// Group 0 never is.
    int maxRunningAudio = 12;
    /// Only kept for the scripts.
    int minDistance = 15;
    /// Where positional sounds fall silent; read by `Init`.
    int maxDistance = 100;
    /// As last given to `PlayBGM`.
    std::string bgmPath;

    // The game's balance, and the player's settings. Writing one changes no sound that plays.
    float volumeScaleBGM = 0.75f;
    float volumeScale2D = 1;
    float volumeScale3D = 1;
    float volumeSettingBGM = 1;
    float volumeSetting2D = 1;
    float volumeSetting3D = 1;

    /// Builds the sources, unless they exist.
    void Init();
    /// Reclaims the positional sounds that have ended.
    void Update();

    /// From 0 to 100.
    void SetMusicVolume(float percent);
    /// Music channel 0's, from 0 to 1, with its fade.
    float GetMusicVolume() const;
    /// From 0 to 100. It does not reach the loop.
    void SetEffectVolume(float percent);

    /// `volume` also holds for the one-shots that still play.
    void PlayAudio2D(const std::string& path, float volume = 1);
    static void PlayClick();

    // These three play at their channel's volume, whatever volume they are given.
    void PlayAudioSpeech(const std::string& path, float volume = 1);
    void PlayAudioOverride2D(const std::string& path, float volume = 1);
    /// There is one loop, and its id is always 1.
    int PlayLoopAudio(const std::string& path, float volume = 1);

    void StopSpeech() { speech.Stop(); }
    void StopLoopAudio(int id);

    /// Empty when a limit refuses it. The source goes back to the pool once it has stopped.
    Handle<AudioSource> PlayAudio3D(const std::string& path, Vector3 position, bool isLoop = false,
                                    int logicGroup = -1);

    /// Hits make no sound of their own, but scripts report them.
    void PlayHitAudio(Vector3, HitAudioType, HitMatType) {}

    /// Loops, unless there is a callback. Music that already plays on the channel is left alone.
    void PlayBGM(int index, const std::string& path, const MusicStarted& nextBgmCall = {});
    void PlayCGBGM(const std::string& path) { PlayMusic(0, path, {}); }
    void StopCGBGM() { FadeOutBGM(0); }
    /// At once; fades run on.
    void StopBGM();

    void FadeInBGM(int index, const MusicStarted& callback = {});
    /// Always from the full volume.
    void FadeOutBGM(int index, const Action& onStopped = {});

private:
    struct MusicChannel : AudioChannel {
        Ref<Tween> fade;
        /// Of the clip that it holds.
        std::optional<std::string> path;
    };

    struct RunningAudio : RefCounted {
        Handle<AudioSource> source;
        std::string path;
        int logicGroup = 0;
    };

    MusicChannel* FindMusic(int index);
    void PlayMusic(int index, const std::string& path, const MusicStarted& onStarted);
    void Fade(MusicChannel& channel, float from, float to, float seconds, const Action& onDone);
    float GetFullMusicVolume() const { return volumeSettingBGM * volumeScaleBGM; }

    bool Admits(const std::string& path, int logicGroup) const;
    void Count(const RunningAudio& sound, int change);

    std::array<MusicChannel, 2> music;
    AudioChannel speech;
    AudioChannel loop;
    AudioChannel replacing;
    Handle<AudioSource> oneShots;

    std::vector<Ref<RunningAudio>> runningAudio;
    std::map<std::string, int> clipRunningCount;
    /// A group's entry stays at 0: it marks the group as one that has played.
    std::map<int, int> groupRunningCount;
    Core::ObjectPool<Ref<RunningAudio>> audioPool;
};

ENUM_NAMES(AudioManager::HitAudioType, None, Default, Sword, Axe, Hammer, Spear, NumOfType);
ENUM_NAMES(AudioManager::HitMatType, Hard, Soft, Metal, NumOfType);
