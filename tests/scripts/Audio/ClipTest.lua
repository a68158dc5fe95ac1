case("a script makes a clip from its own samples, and plays it", function()
    local starts, count = {}, 0
    local clip = Engine.AudioClip.Create("hum", 5000, 2, 10000, function(samples)
        count = count + samples.Length
        samples[0] = 0 / 0
    end, function(frame) starts[#starts + 1] = frame end)
    equal(count, 10000)
    equal(table.concat(starts, " "), "0 4096")
    equal(clip.length, 0.5)

    local source = Engine.SceneObject.New("Hum"):AddComponent(Engine.AudioSource)
    source.clip, source.time = clip, 0.3
    source:Play()
    assert(source.isPlaying)
    WaitForSeconds(0.25)
    assert(not source.isPlaying)
    raises("out of range", Engine.AudioClip.Create, "huge", 2 ^ 31 - 1, 2, 10000, nil)
end)
