/*
 * Opens the AudioManager to the scripts: spoken, looping, flat and positioned sounds, background
 * music with its fades, and the volume settings and limits behind them. Sounds and music are named
 * by path, and the music functions FadeInBGM, FadeOutBGM and PlayBGM also take an index. The
 * tuning values are bound as plain fields, so a script reaches them without passing through the
 * volume functions.
 */
#include "GamePlay/Audio/AudioManager.h"
#include "LuaWarps/Bindings/Audio/AudioWraps.h"

void AudioManagerWrap::Register(Module& module) {
    // The default values fill the last parameters, in order. PlayAudio3D called with a path and a
    // position therefore runs with isLoop false and logicGroup -1, and PlayAudio2D called with a
    // path alone uses volume 1. To give a logicGroup, a script has to give isLoop as well. The
    // callbacks of the music functions default to null, so AudioManager must accept a null
    // callback there. StopLoopAudio takes an id and not the path that PlayLoopAudio was given, so
    // a path alone is not enough to stop a loop.
    module.Class<AudioManager>("AudioManager")
        .Function<&AudioManager::GetInstance>("GetInstance")
        .Function<&AudioManager::Init>("Init")
        .Function<&AudioManager::PlayHitAudio>("PlayHitAudio",
                                               Params("position", "audioType", "materialType"))
        .Function<&AudioManager::SetMusicVolume>("SetMusicVolume", Params("percent"))
        .Function<&AudioManager::GetMusicVolume>("GetMusicVolume")
        .Function<&AudioManager::SetEffectVolume>("SetEffectVolume", Params("percent"))
        .Function<&AudioManager::PlayAudioSpeech>("PlayAudioSpeech", Params("path", "volume"),
                                                  Defaults(1))
        .Function<&AudioManager::StopSpeech>("StopSpeech")
        .Function<&AudioManager::PlayLoopAudio>("PlayLoopAudio", Params("path", "volume"),
                                                Defaults(1))
        .Function<&AudioManager::StopLoopAudio>("StopLoopAudio", Params("id"))
        .Function<&AudioManager::PlayAudio2D>("PlayAudio2D", Params("path", "volume"), Defaults(1))
        .Function<&AudioManager::PlayAudioOverride2D>("PlayAudioOverride2D",
                                                      Params("path", "volume"), Defaults(1))
        .Function<&AudioManager::PlayAudio3D>(
            "PlayAudio3D", Params("path", "position", "isLoop", "logicGroup"), Defaults(false, -1))
        .Function<&AudioManager::FadeInBGM>("FadeInBGM", Params("index", "callback"),
                                            Defaults(nullptr))
        .Function<&AudioManager::FadeOutBGM>("FadeOutBGM", Params("index", "onStopped"),
                                             Defaults(nullptr))
        .Function<&AudioManager::PlayCGBGM>("PlayCGBGM", Params("path"))
        .Function<&AudioManager::StopCGBGM>("StopCGBGM")
        .Function<&AudioManager::PlayBGM>("PlayBGM", Params("index", "path", "nextBgmCall"),
                                          Defaults(nullptr))
        .Function<&AudioManager::Update>("Update")
        .Function<&AudioManager::StopBGM>("StopBGM")
        .Function<&AudioManager::PlayClick>("PlayClick")
        .Constructor<>()
        .Variable<&AudioManager::maxCountPerClip>("maxCountPerClip")
        .Variable<&AudioManager::maxRunningAudio>("maxRunningAudio")
        .Variable<&AudioManager::minDistance>("minDistance")
        .Variable<&AudioManager::maxDistance>("maxDistance")
        .Variable<&AudioManager::bgmPath>("bgmPath")
        .Variable<&AudioManager::volumeScaleBGM>("volumeScaleBGM")
        .Variable<&AudioManager::volumeScale2D>("volumeScale2D")
        .Variable<&AudioManager::volumeScale3D>("volumeScale3D")
        .Variable<&AudioManager::volumeSettingBGM>("volumeSettingBGM")
        .Variable<&AudioManager::volumeSetting2D>("volumeSetting2D")
        .Variable<&AudioManager::volumeSetting3D>("volumeSetting3D");
}
