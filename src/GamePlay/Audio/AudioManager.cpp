/*
 * Builds the game's sound sources once and plays music, speech, effects and positional sounds on
 * them. Speech, the loop, the replacing sound and the music load through their channels, where a
 * newer request wins; positional sounds load at once and borrow a pooled source, which `Update`
 * gives back when it has stopped. New music passes from `PlayMusic` through the load to
 * `FadeInBGM` and `Fade`, whose tween then drives the channel's volume. `Init` must come first, as
 * it makes the sources and joins `Update` to the per-frame list.
 */
#include "GamePlay/Audio/AudioManager.h"

#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace {

constexpr float FadeInSeconds = 3;
constexpr float FadeOutSeconds = 2;
constexpr int LoopId = 1;

/// One for the process, however many managers the scripts make.
struct Positional {
    // The pattern that the pooled sources are copied from.
    Handle<AudioSource> model;
    Handle<Transform> pool;
};

SceneObject& AddChild(SceneObject& root, std::string name) {
    SceneObject& child = *SceneObject::Create(std::move(name));
    child.GetTransform().SetParent(root.GetTransform());
    return child;
}

Handle<AudioSource> AddSource(SceneObject& root, std::string name, float volume) {
    const Handle<AudioSource> source = AddChild(root, std::move(name)).AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetVolume(volume);
    return source;
}

void PlayClip(AudioSource& source, const Ref<AudioClip>& clip) {
    source.SetClip(clip);
    source.Play();
}

} // namespace

Ref<AudioManager> AudioManager::GetInstance() {
    // Allocated and never freed, so the manager can still be used while other static objects are
    // destroyed at exit.
    static const auto& instance = *new Ref(MakeRef<AudioManager>());
    return instance;
}

// An entry gets its source when it is first taken from the pool, and a new one if the old source
// has been destroyed since.
AudioManager::AudioManager()
    : audioPool({.create = MakeRef<RunningAudio>, .onGet = [](const Ref<RunningAudio>& sound) {
                     if (!sound->source) {
                         const Positional& positional = Immortal<Positional>();
                         sound->source = Instantiate(positional.model, {positional.pool});
                     }
                 }}) {}

AudioManager::~AudioManager() = default;

void AudioManager::Init() {
    Positional& positional = Immortal<Positional>();
    // The pool is shared by the process, so a second manager stops here: its own channels stay
    // without sources, while its positional sounds use the shared model.
    if (positional.pool) {
        return;
    }
    SceneObject& root = *SceneObject::Create("Audios");
    for (std::size_t i = 0; i < music.size(); ++i) {
        music[i].source = AddSource(root, "AudioBGM" + std::to_string(i), volumeScaleBGM);
        music[i].source->loop = true;
        // The new source holds no clip. A path left from an earlier one would make `PlayMusic`
        // believe that the music is already loaded.
        music[i].path.reset();
    }
    speech.source = AddSource(root, "AudioSpeech", volumeScale2D);
    oneShots = AddSource(root, "Audio2D", volumeScale2D);
    loop.source = AddSource(root, "loopAudio2D", volumeScale2D);
    replacing.source = AddSource(root, "overrideAudio", volumeScale2D);

    positional.model = AddSource(root, "Audio3D", volumeScale3D);
    positional.model->spatialBlend = 1;
    positional.model->maxDistance = static_cast<float>(maxDistance);
    positional.model->rolloffMode = AudioRolloffMode::Linear;
    positional.model->spread = 360;
    positional.pool = AddChild(root, "AudioPool").GetTransform();

    root.KeepAcrossScenes();
    SchedulerService::AddUpdate({this, &AudioManager::Update});
}

void AudioManager::Update() {
    std::erase_if(runningAudio, [this](const Ref<RunningAudio>& sound) {
        if (sound->source && sound->source->IsPlaying()) {
            return false;
        }
        if (sound->source) {
            sound->source->Stop();
        }
        // Counted down before the release, while the path and group are still those it was counted
        // up with; the next user of the entry overwrites them.
        Count(*sound, -1);
        audioPool.Release(sound);
        return true;
    });
}

// 50 gives a setting of 0.5 and, with the default scale of 0.75, a volume of 0.375. A fade under
// way picks up the new setting at its next step.
void AudioManager::SetMusicVolume(float percent) {
    volumeSettingBGM = percent * 0.01f;
    for (const MusicChannel& channel : music) {
        channel.SetVolume(GetFullMusicVolume());
    }
}

float AudioManager::GetMusicVolume() const {
    return music[0].source ? music[0].source->GetVolume() : 0;
}

void AudioManager::SetEffectVolume(float percent) {
    volumeSetting2D = volumeSetting3D = percent * 0.01f;
    const float flat = volumeSetting2D * volumeScale2D;
    speech.SetVolume(flat);
    replacing.SetVolume(flat);
    if (oneShots) {
        oneShots->SetVolume(flat);
    }
    // Positional sounds that already play are copies of the model and keep their volume.
    if (const Handle<AudioSource> model = Immortal<Positional>().model) {
        model->SetVolume(volumeSetting3D * volumeScale3D);
    }
}

void AudioManager::PlayAudio2D(const std::string& path, float volume) {
    if (!oneShots) {
        return;
    }
    // These loads have no channel, so several can be under way and none outdates another. The
    // source is checked again because it may have gone during the load.
    const auto play = [this, volume](const Ref<AudioClip>& clip) {
        if (clip && oneShots) {
            oneShots->SetVolume(volumeSetting2D * volume);
            oneShots->PlayOneShot(clip);
        }
    };
    ResourceHelper::GetInstance()->LoadAudioClipAsync(path, {this, play});
}

void AudioManager::PlayClick() {
    GetInstance()->PlayAudio2D("ui_click");
}

void AudioManager::PlayAudioSpeech(const std::string& path, float) {
    // The source can be used unchecked, as `Load` calls back only while it lives.
    speech.Load(path, [source = speech.source](Ref<AudioClip> clip) { PlayClip(*source, clip); });
}

void AudioManager::PlayAudioOverride2D(const std::string& path, float) {
    replacing.Load(path, [source = replacing.source](Ref<AudioClip> clip) {
        // A failed load leaves the sound that is playing alone.
        if (clip) {
            PlayClip(*source, clip);
        }
    });
}

int AudioManager::PlayLoopAudio(const std::string& path, float) {
    loop.Load(path, [source = loop.source](Ref<AudioClip> clip) {
        if (clip) {
            source->loop = true;
            PlayClip(*source, clip);
        }
    });
    return LoopId;
}

void AudioManager::StopLoopAudio(int) {
    loop.Stop();
    if (loop.source) {
        loop.source->SetClip(nullptr);
    }
}

Handle<AudioSource> AudioManager::PlayAudio3D(const std::string& path, Vector3 position,
                                              bool isLoop, int logicGroup) {
    // The limits are checked before the load, so a refused sound costs none.
    if (!Immortal<Positional>().model || !Admits(path, logicGroup)) {
        return nullptr;
    }
    const Ref<AudioClip> clip = ResourceHelper::GetInstance()->Load<AudioClip>(path);
    const Ref<RunningAudio> sound = audioPool.Get();
    sound->path = path;
    sound->logicGroup = logicGroup;

    AudioSource& source = *sound->source;
    source.loop = isLoop;
    source.SetVolume(volumeScale3D * volumeSetting3D);
    // Before it plays, or its first moment would come from where the source was last used.
    source.GetTransform().SetPosition(position);
    PlayClip(source, clip);

    runningAudio.push_back(sound);
    Count(*sound, 1);
    return sound->source;
}

// With the default limits, a third sound of one path is refused until `Update` has reclaimed one
// of the first two. Once 12 sounds run, a group that has played before is refused but a new one is
// let in, so the total can pass 12.
bool AudioManager::Admits(const std::string& path, int logicGroup) const {
    const auto same = clipRunningCount.find(path);
    if (same != clipRunningCount.end() && same->second >= maxCountPerClip) {
        return false;
    }
    return std::ssize(runningAudio) < maxRunningAudio || !groupRunningCount.contains(logicGroup);
}

void AudioManager::Count(const RunningAudio& sound, int change) {
    clipRunningCount[sound.path] += change;
    // Group 0 gets no entry, which is why the limit on the total never refuses it.
    if (sound.logicGroup != 0) {
        groupRunningCount[sound.logicGroup] += change;
    }
}

void AudioManager::PlayBGM(int index, const std::string& path, const MusicStarted& nextBgmCall) {
    bgmPath = path;
    PlayMusic(index, path, nextBgmCall);
}

void AudioManager::StopBGM() {
    for (MusicChannel& channel : music) {
        channel.Stop();
    }
}

void AudioManager::FadeInBGM(int index, const MusicStarted& callback) {
    MusicChannel* const channel = FindMusic(index);
    if (!channel) {
        return;
    }
    channel->source->Play();
    Fade(*channel, 0, 1, FadeInSeconds, {});
    const Ref<AudioClip>& clip = channel->source->GetClip();
    callback(clip ? clip->GetLength() : 0);
}

void AudioManager::FadeOutBGM(int index, const Action& onStopped) {
    MusicChannel* const channel = FindMusic(index);
    if (!channel) {
        return;
    }
    // Otherwise music still loading could arrive during the fade-out and start a fade-in.
    channel->CancelLoad();
    Fade(*channel, 1, 0, FadeOutSeconds, [channel, onStopped] {
        channel->Stop();
        onStopped();
    });
}

AudioManager::MusicChannel* AudioManager::FindMusic(int index) {
    // An index outside the array, such as -1 or 2, gives null, as does a channel without a source;
    // the callers then do nothing.
    return index >= 0 && index < std::ssize(music) && music[index].source ? &music[index] : nullptr;
}

void AudioManager::PlayMusic(int index, const std::string& path, const MusicStarted& onStarted) {
    MusicChannel* const channel = FindMusic(index);
    if (!channel) {
        return;
    }
    // A fade-out left running would go on lowering the volume of the new music and then stop it.
    Tweens::KillAndClear(channel->fade);
    // Needed even when the path is the current one: another path requested earlier may still be
    // loading and would replace it.
    channel->CancelLoad();
    channel->source->loop = !onStarted;
    // The clip is already there, so music that has stopped fades in again without a load. A
    // channel that has no path yet matches nothing.
    if (path == channel->path) {
        if (!channel->source->IsPlaying()) {
            FadeInBGM(index, onStarted);
        }
        return;
    }
    channel->SetVolume(0);
    channel->Stop();
    const auto begin = [=, this](const Ref<AudioClip>& clip) {
        if (clip) {
            // Set only together with the clip, so after a failed load the path still names the
            // clip that the channel holds.
            channel->path = path;
            channel->source->SetClip(clip);
            FadeInBGM(index, onStarted);
        }
    };
    channel->Load(path, {this, begin});
}

void AudioManager::Fade(MusicChannel& channel, float from, float to, float seconds,
                        const Action& onDone) {
    const auto apply = [this, &channel](float factor) {
        // The full volume is read at every step, not once at the start. At the default settings it
        // is 0.75, so a factor of 0.5 gives 0.375.
        channel.SetVolume(GetFullMusicVolume() * factor);
    };
    const auto finish = [&channel, onDone] {
        // Cleared before `onDone`, which may start another fade on this channel; clearing
        // afterwards would lose that one's tween.
        channel.fade = nullptr;
        onDone();
    };
    // A channel has one fade at a time, or two tweens would both set its volume.
    Tweens::KillAndClear(channel.fade);
    channel.fade = Tweens::Value(from, to, seconds, {this, apply})->OnComplete({this, finish});
}
