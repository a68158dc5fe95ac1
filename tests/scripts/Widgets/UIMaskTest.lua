local Screens = require("UI.Screens")
local SceneObject, sameColor = Engine.SceneObject, Screens.sameColor
local red, green, black = Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 0, 1)

-- A camera canvas of 200 x 200 with a button at (60, 60) to (100, 100) and a red mask over all of it.
local function scene()
    Screens.fresh(200, 200)
    local old = SceneObject.Find("Camera")
    if old then
        Engine.Object.DestroyImmediate(old)
    end
    local camera = SceneObject.New("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = black
    local canvas = Screens.canvas()
    canvas.renderMode = Engine.RenderMode.ScreenSpaceCamera
    canvas.worldCamera = camera
    local button = Screens.add(canvas, Engine.UI.Button, 60, 60, 40, 40)
    button.gameObject:AddComponent(Engine.UI.Image).color = green
    local mask = Screens.add(canvas, UIExpand.UIMask, 0, 0, 200, 200)
    mask.color = red
    mask.uiCamera, mask.targetRectTransform = camera, button.transform
    local heard = { clicks = 0, outside = 0 }
    button.onClick:AddListener(function() heard.clicks = heard.clicks + 1 end)
    mask.clickEventFun = function() heard.outside = heard.outside + 1 end
    waitFrames(2)
    return camera, button, mask, heard
end

local function screen()
    WaitForEndOfFrame()
    local picture = Engine.Texture2D.New(200, 200)
    picture:ReadPixels(Engine.Rect.New(0, 0, 200, 200))
    return picture
end

case("the hole shows its target and lets a click through; the rest is red and taken", function()
    local camera, button, mask, heard = scene()
    local picture = screen()
    local file = io.open(Test.scratchDirectory .. "/UIMask.png", "wb")
    file:write(picture:EncodeToPNG())
    file:close()
    sameColor(picture:GetPixel(80, 80), green, 0.02)
    sameColor(picture:GetPixel(61, 99), green, 0.02)
    for _, at in ipairs({ { 10, 10 }, { 80, 110 }, { 80, 50 }, { 50, 80 }, { 110, 80 }, { 190, 190 } }) do
        sameColor(picture:GetPixel(at[1], at[2]), red, 0.02)
    end

    Screens.click(80, 80)
    equal(heard.clicks, 1)
    equal(heard.outside, 0)
    Screens.click(20, 20)
    equal(heard.clicks, 1)
    assert(heard.outside >= 2, "each press outside the hole is reported")

    -- Every test outside the hole reports, not once per tap.
    heard.outside = 0
    equal(mask:IsRaycastLocationValid(Vector2(20, 20), camera), true)
    equal(mask:IsRaycastLocationValid(Vector2(20, 20), camera), true)
    equal(mask:IsRaycastLocationValid(Vector2(80, 80), camera), false)
    equal(heard.outside, 2)
end)

case("the hole follows its target, and the mask goes the frame after the target does", function()
    local camera, button, mask, heard = scene()
    button.transform.anchoredPosition = button.transform.anchoredPosition + Vector2(60, 0)
    waitFrames(1)
    local picture = screen()
    sameColor(picture:GetPixel(80, 80), red, 0.02)
    sameColor(picture:GetPixel(140, 80), green, 0.02)

    button.gameObject:SetActive(false)
    waitFrames(1)
    picture = screen()
    sameColor(picture:GetPixel(10, 10), black, 0.02)
    heard.outside = 0
    equal(mask:IsRaycastLocationValid(Vector2(10, 10), camera), false)
    equal(heard.outside, 0)

    button.gameObject:SetActive(true)
    waitFrames(1)
    sameColor(screen():GetPixel(10, 10), red, 0.02)
    Engine.Object.DestroyImmediate(button.gameObject)
    waitFrames(1)
    sameColor(screen():GetPixel(10, 10), black, 0.02)
    equal(mask:IsRaycastLocationValid(Vector2(10, 10), camera), false)
end)

case("without its camera the mask draws nothing but still takes pointers outside the hole", function()
    local camera, button, mask, heard = scene()
    mask.uiCamera = nil
    waitFrames(1)
    sameColor(screen():GetPixel(10, 10), black, 0.02)
    Screens.click(10, 10)
    assert(heard.outside > 0)
    Screens.click(80, 80)
    equal(heard.clicks, 1)
end)

case("a report may raycast again, destroy the mask, or fail, and the screen stays usable", function()
    local camera, button, mask, heard = scene()
    local object, inside, nested = mask.gameObject, false, nil
    mask.clickEventFun = function()
        if not inside then
            inside = true
            nested = #Engine.EventSystem.EventSystem.RaycastAll(Vector2(20, 20))
            Engine.Object.DestroyImmediate(object)
        end
    end
    Screens.click(20, 20)
    equal(nested, 1)
    Screens.click(80, 80)
    equal(heard.clicks, 1)

    camera, button, mask, heard = scene()
    mask.clickEventFun = function() error("the tutorial broke") end
    Test.ExpectError("the tutorial broke", -1)
    Screens.click(20, 20)
    Screens.click(80, 80)
    equal(heard.clicks, 1)
end)
