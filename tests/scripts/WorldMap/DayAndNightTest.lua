local SceneObject = Engine.SceneObject
local RenderSettings = Engine.RenderSettings
local Shader = Engine.Shader
local DayAndNight = ImageEffects.DayAndNightEffect

local defaultAmbient = Color(0.53676474, 0.53676474, 0.53676474, 1)
local defaultSun = Color(0.7137, 0.7137, 0.7137, 1)

local function nearColor(actual, expected)
    near(Vector4(actual.r, actual.g, actual.b, actual.a), Vector4(expected.r, expected.g, expected.b, expected.a))
end

case("without a sun the ambient light alone changes, and the time of day stays white", function()
    Test.ExpectError("Sun not set!!")
    local effect = SceneObject.New("Lighting"):AddComponent(DayAndNight)
    nearColor(RenderSettings.ambientLight, defaultAmbient)
    effect:ChangeLighting(Color(0.2, 0.3, 0.4, 1), Color(1, 0, 0, 1), 5)
    waitFrames()
    nearColor(RenderSettings.ambientLight, Color(0.2, 0.3, 0.4, 1))
    nearColor(Shader.GetGlobalColor("_TodColor"), Color(1, 1, 1, 1))
    nearColor(Shader.GetGlobalColor("_CustomAmbient"), Color(0.2, 0.3, 0.4, 1))
    Engine.Object.Destroy(effect.gameObject)
    waitFrames()
end)

local sun, effect

case("the scene's light starts as the default, and the time of day follows it unclamped", function()
    -- The sun of an effect that has none of its own.
    sun = SceneObject.New("Light_Scene"):AddComponent(Engine.Light)
    sun.color, sun.intensity = Color(0, 0, 1, 1), 3
    effect = SceneObject.New("Lighting"):AddComponent(DayAndNight)
    nearColor(RenderSettings.ambientLight, defaultAmbient)
    nearColor(sun.color, defaultSun)
    equal(sun.intensity, 1)

    for _, mood in ipairs({
        -- ambient, sun, intensity: the time-of-day colour, ambient + 0.75 * sun * intensity
        { Color(0.9, 0.8, 0.7, 1), Color(1, 1, 0.5, 1), 2, Color(2.4, 2.3, 1.45, 2.5) },
        { Color(0.1, 0.2, 0.3, 0.5), Color(1, 1, 1, 1), 0, Color(0.1, 0.2, 0.3, 0.5) },
        { Color(1.5, 0, 0, 1), Color(0, 2, 0, 0), 1, Color(1.5, 1.5, 0, 1) },
    }) do
        local ambient, sunColor, intensity, tod = unpack(mood)
        effect:ChangeLighting(ambient, sunColor, intensity)
        nearColor(sun.color, sunColor)
        equal(sun.intensity, intensity)
        waitFrames()
        nearColor(Shader.GetGlobalColor("_TodColor"), tod)
        nearColor(Shader.GetGlobalColor("_CustomAmbient"), ambient)
    end
end)

case("disabling the lighting, or asking for it, brings the default back", function()
    effect:ChangeLighting(Color(0.1, 0.1, 0.1, 1), Color(1, 0, 0, 1), 4)
    effect.enabled = false
    nearColor(RenderSettings.ambientLight, defaultAmbient)
    nearColor(sun.color, defaultSun)
    equal(sun.intensity, 1)

    effect.enabled = true
    effect:ChangeLighting(Color(0.1, 0.1, 0.1, 1), Color(1, 0, 0, 1), 4)
    effect:SetDefault()
    nearColor(RenderSettings.ambientLight, defaultAmbient)
    nearColor(sun.color, defaultSun)
    equal(sun.intensity, 1)
end)

-- Effects under "Model/effect", by their distance from the origin.
local function effects(distances)
    local model = SceneObject.New("Model")
    local holder = SceneObject.New("effect")
    holder.transform:SetParent(model.transform)
    local made = {}
    for i, distance in ipairs(distances) do
        made[i] = SceneObject.New("Effect" .. i)
        made[i].transform:SetParent(holder.transform)
        made[i].transform.position = Vector3(0, 0, distance)
    end
    return model, made
end

local function shown(made)
    local states = {}
    for i, each in ipairs(made) do
        states[i] = tostring(each.activeSelf)
    end
    return table.concat(states, " ")
end

case("effects closer than 30 units are shown, and the others hidden", function()
    local model, made = effects({ 29.99, 30, -10, 100 })
    made[3]:SetActive(false)
    SceneEffectManager.Reset()
    SceneEffectManager.RefreshByCenterPos(Vector3(0, 0, 0))
    equal(shown(made), "true false true false")
    SceneEffectManager.RefreshByCenterPos(Vector3(0, 0, -20))
    equal(shown(made), "false false true false")
    -- Diagonally: 18² + 24² = 30².
    made[1].transform.position = Vector3(18, 0, 24)
    SceneEffectManager.RefreshByCenterPos(Vector3(0, 0, 0))
    equal(made[1].activeSelf, false)
    Engine.Object.Destroy(model)
    waitFrames()
end)

case("effects destroyed since the last Reset are passed over", function()
    local model, made = effects({ 100, 5, 200 })
    SceneEffectManager.Reset()
    Engine.Object.Destroy(made[2])
    waitFrames()
    SceneEffectManager.RefreshByCenterPos(Vector3(0, 0, 0))
    equal(made[1].activeSelf, false)
    equal(made[3].activeSelf, false)

    Engine.Object.Destroy(model)
    waitFrames()
    SceneEffectManager.RefreshByCenterPos(Vector3(0, 0, 0))
    -- Without "Model/effect" there is nothing to collect.
    SceneEffectManager.Reset()
    SceneEffectManager.RefreshByCenterPos(Vector3(0, 0, 0))
    equal(tostring(SceneEffectManager.New()):find("SceneEffectManager") ~= nil, true)
end)
