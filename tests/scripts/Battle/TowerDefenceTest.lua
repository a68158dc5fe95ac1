local SceneObject, Object = Engine.SceneObject, Engine.Object
local red, green, blue = Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)

local fill = [[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [4, 2]}, {"type": "Image"}]]
local resources = useResources {
    ["Assets/Ui/HpBar.prefab"] = ([[{"components": [{"type": "RectTransform", "sizeDelta": [100, 10]},
            {"type": "TDHPBar", "fill1": "Trail", "fill2": "Shield", "fill3": "Health", "fille1Img": "Trail",
             "fille2Img": "Shield", "fille3Img": "Health", "valueText": "Value"}],
        "children": [{"name": "Trail", "components": [%s]}, {"name": "Shield", "components": [%s]},
            {"name": "Health", "components": [%s]},
            {"name": "Value", "components": [{"type": "RectTransform"}, {"type": "SdfText"}]}]}]]):format(fill, fill, fill),
    ["Assets/Clips/Walk.anim"] = [[{"tracks": [{"path": "Body", "localPosition": [ [0, [0, 0, 0] ], [1, [0, 1, 0] ] ]}]}]],
    ["Assets/Clips/Walker.controller"] = [[{"states": [{"name": "Idle"},
        {"name": "Move", "clip": "Assets/Clips/Walk.anim"}]}]],
    ["Assets/Units/Walker.prefab"] = [[{"components": [
            {"type": "Animator", "controller": "Assets/Clips/Walker.controller"},
            {"type": "StepDrivenAnimatorController"},
            {"type": "TDMoveToEndPoint", "endPointPos": [0, 0, 10], "speed": 2, "startDelay": 0.11}],
        "children": [{"name": "Body"}]}]],
    ["Assets/Units/Pacer.prefab"] = [[{"components": [
            {"type": "TDMoveToEndPoint", "endPointPos": [1.01, 0, 0], "speed": 1}]}]],
    ["Assets/Fx/Delayed.prefab"] = [[{"components": [{"type": "StepDrivenParticleSystemController"}],
        "children": [{"name": "Inner", "children": [
            {"name": "Late", "components": [{"type": "TowerDelay", "delay": 0.25}]}]},
            {"name": "Later", "components": [{"type": "TowerDelay", "delay": 1}]}]}]],
    ["Assets/Fx/Lonely.prefab"] = [[{"components": [{"type": "TowerDelay"}]}]],
    ["Assets/Fx/Shadow.mat"] = [[{"shader": "Unlit"}]],
    ["Assets/Units/Boss.prefab"] = [[{"components": [{"type": "Boss", "shadowPlane": [0, 2, 0, 1]},
            {"type": "SkinnedMeshRenderer", "materials": ["Assets/Fx/Shadow.mat"]}],
        "children": [{"name": "Cape", "active": false, "components": [
            {"type": "SkinnedMeshRenderer", "materials": ["Assets/Fx/Shadow.mat"]}]}]}]],
    ["Assets/Scenes/Tower.prefab"] = [[{"components": [{"type": "Modules.GamePlay.TowerBattle.HideSceneAllGameobject"}],
        "children": [{"name": "Field"}]}]],
}

local function sprite(color)
    local texture = Engine.Texture2D.New(1, 1)
    texture:SetPixels({ color })
    return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, 1, 1), Vector2(0.5, 0.5), 1)
end
local sprites = { white = sprite(Color.white), green = sprite(green), red = sprite(red), blue = sprite(blue) }

local function newBar()
    local bar = resources:LoadGameObject("Assets/Ui/HpBar.prefab"):GetComponent(TDHPBar)
    bar.whiteSprite, bar.greenSprite = sprites.white, sprites.green
    bar.redSprite, bar.blueSprite = sprites.red, sprites.blue
    return bar
end

local function span(fill)
    return ("%s-%s %s %s"):format(fill.anchorMin, fill.anchorMax, fill.anchoredPosition, fill.sizeDelta)
end

-- The trailing fill's upper anchor at each of `count` frames.
local function trail(bar, count)
    local seen = {}
    for _ = 1, count do
        WaitForNextFrame()
        seen[#seen + 1] = bar.fill1.anchorMax.x
    end
    return seen
end

case("a health bar's text, anchors and trailing fill", function()
    local bar = newBar()
    waitFrames(1)
    equal(bar.fille1Img.sprite, sprites.white)
    equal(bar.fille2Img.sprite, sprites.blue)
    equal(bar.fille3Img.sprite, sprites.red)

    -- Before the first value the trailing fill drains from full, at half the width a second.
    local drained = trail(bar, 2)
    near(drained[1] - drained[2], 0.01)
    assert(drained[1] < 1)

    bar:SetValue(600, 200, 1000)
    equal(bar.valueText.text, "800/1000")
    equal(span(bar.fill3), span({ anchorMin = Vector2(0, 0), anchorMax = Vector2(0.6, 1),
        anchoredPosition = Vector2(0, 0), sizeDelta = Vector2(0, 0) }))
    near(bar.fill2.anchorMax, Vector2(0.8, 1))
    local frames = trail(bar, 30)
    for i = 2, #frames do
        near(frames[i], math.max(frames[i - 1] - 0.01, 0.8), 1e-5)
    end
    near(frames[#frames], 0.8)
    -- Its lower anchor and offsets stay as they were authored.
    equal(bar.fill1.anchorMin, Vector2(0, 0))
    equal(bar.fill1.sizeDelta, Vector2(4, 2))

    -- A rise shows at once.
    bar:SetValue(900, 0, 1000)
    near(trail(bar, 1)[1], 0.9)
    near(bar.fill2.anchorMax.x, 0.9)

    -- The text shows 32-bit sums, and a value above the total draws past the edge.
    for _, each in ipairs {
        { 2.0000005, 1, 1e8, "3/1E+08", 0, 0 },
        { 12.5, 250, 1000, "262.5/1000", 0.0125, 0.2625 },
        { 1500, 0, 1000, "1500/1000", 1.5, 1.5 },
        -- No total, or a negative one: an empty bar, the text as given.
        { 5, 5, 0, "10/0", 0, 0 },
        { 5, 5, -10, "10/-10", 0, 0 },
        { 1 / 0, 0, 10, "INF/10", 0, 0 },
    } do
        bar:SetValue(each[1], each[2], each[3])
        equal(bar.valueText.text, each[4])
        near(bar.fill3.anchorMax.x, each[5])
        near(bar.fill2.anchorMax.x, each[6])
    end
    local emptied = trail(bar, 100)
    equal(emptied[#emptied], 0)
end)

case("fill colours choose sprites, and the bar follows its target", function()
    local bar = newBar()
    bar:SetFillColors(green, Color(0.5, 0.5, 0.5, 1), Color(1, 0, 1e-7, 1))
    equal(bar.fill1Color, green)
    equal(bar.fille1Img.sprite, sprites.green)
    equal(bar.fille2Img.sprite, sprites.white)
    equal(bar.fille3Img.sprite, sprites.red)
    bar:SetFillColors(blue, red, Color(0, 0, 0, 1))
    equal(bar.fille1Img.sprite, sprites.blue)
    equal(bar.fille3Img.sprite, sprites.white)

    local target = SceneObject.New("Target").transform
    target.position = Vector3(3, 4, 5)
    bar.followTarget = target
    waitFrames(1)
    equal(bar.transform.position, Vector3(3, 4, 5))
    Object.Destroy(target.gameObject)
    waitFrames(2)
    equal(bar.followTarget, nil)
end)

case("a health bar without its parts, or with wild values, only draws less", function()
    local bar = SceneObject.New("Bare"):AddComponent(TDHPBar)
    bar.animSpeed = 0 / 0
    bar:SetValue(1, 2, 3)
    bar:SetFillColors(red, green, blue)
    waitFrames(2)
    local full = newBar()
    full.animSpeed = -1
    full:SetValue(0 / 0, 0 / 0, 0 / 0)
    near(full.fill2.anchorMax.x, 0)
    for _, field in ipairs { "fill1", "fill2", "fill3", "fille1Img", "fille2Img", "fille3Img", "valueText",
        "followTarget", "whiteSprite", "greenSprite", "redSprite", "blueSprite" } do
        full[field] = nil
    end
    full:SetValue(1, 1, 1)
    full:SetFillColors(red, green, blue)
    waitFrames(2)
end)

case("a bar gives a new trailing fill its anchor, and follows through a new transform", function()
    local bar = newBar()
    bar:SetValue(1000, 0, 1000)
    waitFrames(2)
    near(bar.fill1.anchorMax, Vector2(1, 1))
    local other = SceneObject.New("Other", bar.transform):AddComponent(Engine.RectTransform)
    bar.fill1 = other
    waitFrames(1)
    near(other.anchorMax, Vector2(1, 1))

    local target = SceneObject.New("Target").transform
    local object = SceneObject.New("Plain")
    object:AddComponent(TDHPBar).followTarget = target
    target.position = Vector3(1, 2, 3)
    waitFrames(1)
    equal(object.transform.position, Vector3(1, 2, 3))
    object:AddComponent(Engine.RectTransform)
    target.position = Vector3(7, 8, 9)
    waitFrames(1)
    equal(object.transform.position, Vector3(7, 8, 9))
end)

case("the bars that go, stop or start leave the others trailing", function()
    local bars = {}
    for i = 1, 12 do
        bars[i] = newBar()
    end
    waitFrames(1)
    for i = 1, 12, 3 do
        Object.Destroy(bars[i].gameObject)
    end
    for i = 2, 12, 3 do
        bars[i].enabled = false
    end
    Object.DestroyImmediate(bars[3])
    waitFrames(2)
    bars[5].enabled = true
    bars[6].gameObject:SetActive(false)
    local trailing, resting, before = { 5, 9, 12 }, { 2, 6, 8, 11 }, {}
    for _, i in ipairs(trailing) do
        before[i] = bars[i].fill1.anchorMax.x
    end
    for _, i in ipairs(resting) do
        before[i] = bars[i].fill1.anchorMax.x
    end
    waitFrames(1)
    for _, i in ipairs(trailing) do
        near(bars[i].fill1.anchorMax.x, before[i] - 0.01, 1e-5)
    end
    for _, i in ipairs(resting) do
        equal(bars[i].fill1.anchorMax.x, before[i])
    end
end)

case("a progress bar faces against the camera, and its second value trails down", function()
    local cameraObject = SceneObject.New("Eye")
    cameraObject:AddComponent(Engine.Camera)
    cameraObject.transform.position = Vector3(0, 5, -10)
    cameraObject.transform.eulerAngles = Vector3(20, 30, 0)
    local object = SceneObject.New("Progress")
    object.transform.position = Vector3(4, 1, 3)
    local drawn = SceneObject.New("Drawn")
    local renderer = drawn:AddComponent(Engine.SpriteRenderer)
    local bar = object:AddComponent(TDProgressBar)
    bar.lookTarget, bar.progressGo = cameraObject.transform, drawn
    waitFrames(1)
    near(object.transform.forward, -cameraObject.transform.forward)

    local material = renderer.material
    bar:SetPercent(0.8)
    bar:SetPercent(0.5)
    local trailed = {}
    for _ = 1, 20 do
        WaitForNextFrame()
        equal(material:GetFloat("_Value"), 0.5)
        trailed[#trailed + 1] = material:GetFloat("_Value2")
    end
    near(trailed[1], 0.78)
    for i = 2, #trailed do
        near(trailed[i], math.max(trailed[i - 1] - 0.02, 0.5), 1e-5)
    end
    equal(trailed[#trailed], 0.5)
    bar:SetPercent(0.9)
    waitFrames(1)
    near(material:GetFloat("_Value"), 0.9)
    near(material:GetFloat("_Value2"), 0.9)

    -- The camera is looked for at the start: a new target faces the bar along its own forward
    -- axis, while a bar whose target had no camera then keeps its rotation.
    bar.lookTarget = SceneObject.New("Marker").transform
    local other = SceneObject.New("Other"):AddComponent(TDProgressBar)
    other.lookTarget = SceneObject.New("NoCamera").transform
    waitFrames(2)
    near(object.transform.forward, Vector3.back)
    equal(other.transform.rotation, Quaternion.identity)
end)

case("a walker waits for its delay, then plays Move and never quite arrives", function()
    local walker = resources:LoadGameObject("Assets/Units/Walker.prefab")
    local animator = walker:GetComponent(Engine.Animator)
    local moved = 0
    for frame = 1, 10 do
        WaitForNextFrame()
        if walker.transform.localPosition.z > 0 and moved == 0 then
            moved = frame
            assert(animator:GetCurrentStateInfo():IsName("Move"))
            near(walker.transform.localPosition.z, 0.04)
            near(walker.transform.forward, Vector3.forward)
        end
    end
    -- Five frames of 0.02 s are below the delay of 0.11 s; the sixth reaches it.
    equal(moved, 6)
    assert(not animator.enabled)

    Object.Destroy(walker)

    -- Without an animator it walks all the same, across its end point and back.
    walker = resources:LoadGameObject("Assets/Units/Pacer.prefab")
    local crossings, last = 0, nil
    for _ = 1, 80 do
        WaitForNextFrame()
        local side = walker.transform.localPosition.x > 1.01
        crossings = crossings + ((last ~= nil and side ~= last) and 1 or 0)
        last = side
    end
    assert(crossings > 10, "the walker rests at its end point")
    assert(math.abs(walker.transform.localPosition.x - 1.01) <= 0.02 + 1e-5)
    Object.Destroy(walker)
end)

case("a delayed part shows once its effect has stepped its delay, and waits again when replayed", function()
    local effect = resources:LoadGameObject("Assets/Fx/Delayed.prefab")
    local controller = effect:GetComponent(StepDrivenParticleSystemController)
    local late = effect.transform:Find("Inner/Late").gameObject
    local later = effect.transform:Find("Later").gameObject
    waitFrames(1)
    assert(not late.activeSelf and not later.activeSelf)
    local function shown() return ("%s %s"):format(late.activeSelf, later.activeSelf) end

    controller:OnUpdate(0.125)
    equal(shown(), "false false")
    controller:OnUpdate(0.125)
    equal(shown(), "true false")
    waitFrames(2)
    equal(shown(), "true false")

    -- Deactivating the effect starts the count again; the first step hides the part once more.
    effect:SetActive(false)
    effect:SetActive(true)
    controller:OnUpdate(0.125)
    equal(shown(), "false false")
    controller:OnUpdate(0.125)
    equal(shown(), "true false")
    controller:OnUpdate(0.75)
    equal(shown(), "true true")

    -- A part destroyed apart from its effect is let go of; the others go on.
    Object.DestroyImmediate(late)
    controller:OnUpdate(0.125)
    effect:SetActive(false)
    effect:SetActive(true)
    controller:OnUpdate(0.5)
    equal(later.activeSelf, false)
    controller:OnUpdate(0.5)
    equal(later.activeSelf, true)

    -- Without a controller above it, a part stays hidden.
    local lonely = resources:LoadGameObject("Assets/Fx/Lonely.prefab")
    waitFrames(2)
    equal(lonely.activeSelf, false)
    Object.Destroy(effect)
end)

case("a boss feeds its planar shadow to the skinned meshes that were active at its wake", function()
    local boss = resources:LoadGameObject("Assets/Units/Boss.prefab")
    local body = boss:GetComponent(Engine.SkinnedMeshRenderer)
    local cape = boss.transform:Find("Cape"):GetComponent(Engine.SkinnedMeshRenderer)
    waitFrames(1)
    equal(body.material:GetVector("_LightDir"), Vector4(0, -1, 0, 0))
    equal(body.material:GetVector("_ShadowPlane"), Vector4(0, 2, 0, 1))
    equal(cape.sharedMaterial:GetVector("_ShadowPlane"), Vector4(0, 0, 0, 0))
    Object.Destroy(boss)
end)

case("the tower battle hides the rest of the scene until it ends", function()
    local shown, hidden = SceneObject.New("Shown"), SceneObject.New("Hidden")
    local canvas, doomed = SceneObject.New("WorldSpaceCanvas"), SceneObject.New("Doomed")
    hidden:SetActive(false)
    canvas:SetActive(false)
    local battle = resources:LoadGameObject("Assets/Scenes/Tower.prefab")
    waitFrames(1)
    for _, object in ipairs { shown, hidden, canvas, doomed } do
        equal(object.activeSelf, false)
    end
    assert(battle.activeSelf and battle.transform:Find("Field").gameObject.activeInHierarchy)
    Object.DestroyImmediate(doomed)

    Object.Destroy(battle)
    waitFrames(1)
    equal(shown.activeSelf, true)
    equal(hidden.activeSelf, false)
    equal(canvas.activeSelf, true)
end)
