local Object, SceneObject = Engine.Object, Engine.SceneObject

-- A folder each, so that each is a bundle whose load can be overtaken.
local project = {}
local function sound(name, milliseconds)
    local path = ("Assets/%s/%s.wav"):format(name, name)
    project[path] = Test.SilentWav(milliseconds)
    return path
end
local town, war, march = sound("town", 9000), sound("war", 8000), sound("march", 7000)
local hello, bye, wind = sound("hello", 5000), sound("bye", 5000), sound("wind", 100)
local hit, clash = sound("hit", 100), sound("clash", 100)
project["Assets/ui_click.wav"] = Test.SilentWav(5000)
useResources(project)

local audio = AudioManager.GetInstance()

local function source(name)
    return SceneObject.Find("Audios/" .. name):GetComponent(Engine.AudioSource)
end

local function playing(name)
    return source(name).isPlaying and source(name).clip.name
end

local function waitForLoad(path)
    local done
    ResourceHelper.GetInstance():LoadAudioClipAsync(path, function() done = true end)
    waitUntil(function() return done end)
end

case("a manager without Init plays nothing, and a second Init builds nothing", function()
    local idle = AudioManager.New()
    equal(idle:PlayLoopAudio(wind), 1)
    idle:PlayBGM(0, town)
    idle:FadeInBGM(0, error)
    equal(idle:GetMusicVolume(), 0)
    audio:Init()
    waitForLoad(wind)
    equal(playing("loopAudio2D"), false)
    equal(audio:PlayAudio3D(wind, Vector3.zero, false, 0).transform.root, source("Audio2D").transform.root)
end)

case("a fade-in without a clip reports no length", function()
    local length
    audio:FadeInBGM(1, function(seconds) length = seconds end)
    equal(length, 0)
    audio:FadeInBGM(2, error)
    audio:FadeInBGM(-1, error)
end)

case("music fades in, is left alone when asked for again, and fades out", function()
    audio:SetMusicVolume(80)
    audio:PlayBGM(0, town)
    waitForLoad(town)
    WaitForSeconds(1)
    assert(audio:GetMusicVolume() > 0.1 and audio:GetMusicVolume() < 0.5)
    WaitForSeconds(2.1)
    near(audio:GetMusicVolume(), 0.6)
    audio:PlayBGM(0, town)
    assert(source("AudioBGM0").loop and source("AudioBGM0").time > 3)

    local stopped
    audio:FadeOutBGM(0, function() stopped = not playing("AudioBGM0") end)
    WaitForSeconds(1.9)
    equal(playing("AudioBGM0"), "town")
    WaitForSeconds(0.2)
    equal(stopped, true)
end)

case("one channel's music can be played on the other", function()
    local length
    audio:PlayBGM(1, town, function(seconds) length = seconds end)
    waitForLoad(town)
    equal(length, 9)
    equal(playing("AudioBGM1"), "town")
    equal(source("AudioBGM1").loop, false)
end)

case("a clip that arrives after a newer request or a stop is dropped", function()
    audio:PlayCGBGM(war)
    audio:PlayCGBGM(town)
    waitForLoad(war)
    equal(playing("AudioBGM0"), "town")

    audio:PlayBGM(1, march)
    audio:StopBGM()
    audio:PlayAudioSpeech(hello)
    audio:StopSpeech()
    audio:PlayAudioOverride2D(bye)
    audio:PlayAudioOverride2D(war)
    for _, path in ipairs { march, hello, bye } do waitForLoad(path) end
    equal(playing("AudioBGM1"), false)
    equal(playing("AudioSpeech"), false)
    equal(playing("overrideAudio"), "war")
end)

case("the effect volume reaches every flat channel but the loop", function()
    audio:SetEffectVolume(50)
    audio:PlayLoopAudio(wind, 0.1)
    audio:PlayAudioSpeech(hello, 0.1)
    audio:PlayAudio2D(bye, 0.5)
    WaitForSeconds(0.5)
    equal(playing("loopAudio2D"), "wind")
    equal(source("loopAudio2D").volume, 1)
    equal(source("AudioSpeech").volume, 0.5)
    equal(source("Audio2D").volume, 0.25)
    audio:StopLoopAudio(99)
    equal(playing("loopAudio2D"), false)

    source("Audio2D"):Stop()
    AudioManager.PlayClick()
    waitUntil(function() return source("Audio2D").isPlaying end)
    equal(source("Audio2D").volume, 0.5)
end)

case("positional sounds are limited by clip, and their sources come back", function()
    local first = audio:PlayAudio3D(hit, Vector3(1, 2, 3), true)
    local second = audio:PlayAudio3D(hit, Vector3.zero)
    near(first.transform.position, Vector3(1, 2, 3))
    equal(first.maxDistance, 100)
    equal(first.volume, 0.5)
    equal(audio:PlayAudio3D(hit, Vector3.zero), nil)
    WaitForSeconds(0.2)
    equal(audio:PlayAudio3D(hit, Vector3.zero, true), second)

    Object.DestroyImmediate(first.gameObject)
    waitFrames(2)
    assert(audio:PlayAudio3D(hit, Vector3.zero, true).isPlaying)
end)

case("at the overall limit only group 0 and new groups still play", function()
    audio.maxRunningAudio, audio.maxCountPerClip = 2, 9
    equal(audio:PlayAudio3D(clash, Vector3.zero), nil)
    assert(audio:PlayAudio3D(clash, Vector3.zero, false, 0))
    assert(audio:PlayAudio3D(clash, Vector3.zero, false, 0))
    assert(audio:PlayAudio3D(clash, Vector3.zero, false, 7))
    WaitForSeconds(0.2)
    equal(audio:PlayAudio3D(clash, Vector3.zero, false, 7), nil)
    raises("invalid arguments to method: AudioManager.PlayAudio3D",
        audio.PlayAudio3D, audio, clash, Vector3.zero, false, 0, 0)
end)

case("the sources may be destroyed under a fade", function()
    audio:PlayBGM(0, war)
    Object.DestroyImmediate(SceneObject.Find("Audios"))
    WaitForSeconds(3.1)
    equal(audio:PlayAudio3D(hit, Vector3.zero), nil)
end)
