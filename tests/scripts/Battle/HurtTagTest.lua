local SceneObject, Object = Engine.SceneObject, Engine.Object

local unit = placeObject

-- A tag over `target` that rises by exactly `height`, and counts its calls to be put away.
local function tagOver(target, height)
    local tag = SceneObject.New("Tag"):AddComponent(HurtTag)
    tag.followTarget = target
    tag.offsetMin, tag.offsetMax = height or 1, height or 1
    local calls = { count = 0 }
    tag:SetDisableCallback(function() calls.count = calls.count + 1 end)
    return tag, calls
end

case("a tag rises over its moving unit, grows to its end scale, and then asks every frame to go", function()
    local target = unit("Foe", Vector3(1, 0, 2))
    local tag, calls = tagOver(target, 2)
    -- 0.09 s is over in the fifth frame of 0.02 s; the scale takes two frames.
    tag.moveTime, tag.scaleTime = 0.09, 0.04
    tag.startScale, tag.endScale = Vector3(2, 2, 2), Vector3(1, 1, 1)
    tag:StartAnim()
    near(tag.transform.position, Vector3(1, 0, 2))
    equal(tag.transform.localScale, Vector3(2, 2, 2))

    local heights, scales, asked = {}, {}, {}
    for frame = 1, 7 do
        target.position = target.position + Vector3(0.5, 0, 0)
        WaitForNextFrame()
        local position = tag.transform.position
        near(position.x, target.position.x)
        heights[frame], scales[frame], asked[frame] = position.y, tag.transform.localScale.x, calls.count
    end
    for frame, height in ipairs({ 0.02, 0.04, 0.06, 0.08, 0.09, 0.09, 0.09 }) do
        near(heights[frame], 2 * height / 0.09)
    end
    for frame, scale in ipairs({ 1.5, 1, 1, 1, 1, 1, 1 }) do
        near(scales[frame], scale)
    end
    equal(table.concat(asked, " "), "0 0 0 0 1 2 3")

    -- Disabling stops the calls; a tag taken again runs anew.
    tag.enabled = false
    waitFrames(2)
    equal(calls.count, 3)
    tag.enabled = true
    tag:StartAnim()
    WaitForNextFrame()
    near(tag.transform.position.y, 2 * 0.02 / 0.09)
    equal(calls.count, 3)
end)

case("with the defaults a tag rises between 0.8 and 1.5 over 1.5 s", function()
    local tag, calls = tagOver(unit("Foe"))
    tag.offsetMin, tag.offsetMax = 0.8, 1.5
    equal(tag.moveTime, 1.5)
    tag:StartAnim()
    waitUntil(function() return calls.count > 0 end)
    local height = tag.transform.position.y
    assert(height >= 0.8 and height <= 1.5, height)
end)

case("with autoDestroy only the tag's component goes, after one call", function()
    local tag, calls = tagOver(unit("Foe"))
    local object = tag.gameObject
    tag.moveTime, tag.autoDestroy = 0.03, true
    tag:StartAnim()
    waitFrames(5)
    equal(calls.count, 1)
    assert(not Object.IsAlive(tag))
    assert(Object.IsAlive(object))
    equal(object:GetComponent(HurtTag), nil)
end)

case("a callback that puts the tag away ends the frame's step", function()
    local puttings = {
        ["deactivates its object"] = function(tag) tag.gameObject:SetActive(false) end,
        ["disables it"] = function(tag) tag.enabled = false end,
        ["starts it anew"] = function(tag) tag:StartAnim() end,
    }
    for name, putAway in pairs(puttings) do
        local tag = tagOver(unit("Foe"))
        tag.moveTime, tag.autoDestroy = 0.01, true
        tag:SetDisableCallback(function() putAway(tag) end)
        tag:StartAnim()
        waitFrames(1)
        assert(Object.IsAlive(tag), name)
    end
    -- Gone at once, the tag or all of it: autoDestroy has nothing left to do.
    for _, destroyed in ipairs({ function(tag) return tag end, function(tag) return tag.gameObject end }) do
        local tag = tagOver(unit("Foe"))
        tag.moveTime, tag.autoDestroy = 0.01, true
        tag:SetDisableCallback(function() Object.DestroyImmediate(destroyed(tag)) end)
        tag:StartAnim()
        waitFrames(2)
        assert(not Object.IsAlive(tag))
    end
end)

case("a tag whose unit is destroyed stays where it was and asks every frame to go", function()
    local target = unit("Foe", Vector3(0, 0, 1))
    local tag, calls = tagOver(target)
    tag:StartAnim()
    waitFrames(2)
    local stopped = tag.transform.position
    Object.Destroy(target.gameObject)
    waitFrames(4)
    equal(tag.transform.position, stopped)
    equal(calls.count, 4)
    tag:SetDisableCallback(nil)
    waitFrames(1)
    equal(calls.count, 4)
    raises("null reference", tag.StartAnim, tag)
end)

case("text and colour go to the tag's text, and nothing happens without one", function()
    local tag = tagOver(unit("Foe"))
    tag:SetText("-12")
    tag:SetColor(Color.red)
    local text = SceneObject.New("Text"):AddComponent(SdfText.Text)
    tag.textMesh = text
    tag:SetText("-12")
    tag:SetColor(Color.red)
    equal(text.text, "-12")
    equal(text.color, Color.red)
end)

case("nonsense times and emptied fields give numbers, not faults", function()
    local nan = 0 / 0
    for _, times in ipairs({ { 0, 0 }, { nan, nan }, { -1, -1 }, { 1 / 0, 0 }, { 0.5, nan } }) do
        local tag, calls = tagOver(unit("Foe"))
        tag.moveTime, tag.scaleTime = times[1], times[2]
        tag:StartAnim()
        waitFrames(2)
        tag.textMesh, tag.followTarget, tag.startScale = nil, nil, Vector3(nan, nan, nan)
        tag:SetText("x")
        waitFrames(1)
        assert(calls.count >= 1)
    end
    -- A frame of no time: a tag of no length has risen all the way.
    Engine.Time.timeScale = 0
    local tag, calls = tagOver(unit("Foe"), 1)
    tag.moveTime = 0
    tag:StartAnim()
    waitFrames(1)
    Engine.Time.timeScale = 1
    equal(tag.transform.position, Vector3(0, 1, 0))
    equal(calls.count, 1)
end)

case("a callback's error is logged, and the next frame asks again", function()
    local tag = tagOver(unit("Foe"))
    tag.moveTime = 0
    tag:SetDisableCallback(function() error("no pool") end)
    Test.ExpectError("no pool", 2)
    tag:StartAnim()
    waitFrames(2)
end)
