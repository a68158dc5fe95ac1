local Screens = require("UI.Screens")
local SceneObject, Object = Engine.SceneObject, Engine.Object

-- Bands of "_Colors" across the sprite's part of the texture, as many as "_ColorCount" says; the
-- shader has room for four.
local resources = useResources {
    ["Assets/Bar.shader"] = [[
@shader Test/Bar
@float _WidthRate 1
@float _XOffset 0
@float _ColorCount 1
@pass
@cull off
@fragment
uniform vec4 _Colors[4];
void main() {
    float along = clamp((v_Uv.x - _XOffset) / _WidthRate, 0.0, 0.999);
    o_Color = _Colors[int(along * _ColorCount)];
}]],
    ["Assets/Follow.prefab"] = [[{"components": [
        {"type": "RectTransform", "anchoredPosition": [30, 40]},
        {"type": "MoveFollow", "followScale": 0.5, "hold": "Held"}],
      "children": [{"name": "Held", "components": [{"type": "RectTransform"}]}]}]],
    ["Assets/TalentLine.prefab"] = [[{"components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "sizeDelta": [200, 100]},
        {"type": "LineRenderer"}, {"type": "TalentLineDrawer", "LineWidth": 6}],
      "children": [
        {"name": "A", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [20, 20]}]},
        {"name": "B", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 20]}]},
        {"name": "C", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 80]}]},
        {"name": "D", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [180, 80]}]}]}]],
}

-- A bar over the screen's bottom left with a 64 by 32 sprite at (128, 0) of a 256 by 256 texture.
local function bar(canvas)
    local image = Screens.add(canvas, Engine.UI.Image, 0, 0, 120, 40)
    image.sprite = Engine.Sprite.Create(Engine.Texture2D.New(256, 256), Engine.Rect.New(128, 0, 64, 32),
        Vector2(0.5, 0.5), 100)
    image.material = Engine.Material.New(resources:LoadShader("Assets/Bar.shader"))
    local holder = SceneObject.New("Bar")
    holder:SetActive(false)
    local slider = holder:AddComponent(UIExpand.SliderColor)
    slider.image, slider.mat = image, image.material
    holder:SetActive(true)
    return slider, image
end

case("a colour bar takes its sprite's place in the atlas and shows its colours in bands", function()
    Screens.fresh(200, 100)
    local canvas = Screens.canvas()
    local slider, image = bar(canvas)
    near(slider.widthRate, 0.25)
    near(slider.heightRate, 0.125)
    near(slider.xOffsetRate, 0.5)
    near(slider.yOffsetRate, 0.875)
    waitFrames(1)
    near(slider.mat:GetFloat("_XOffset"), 0.5)
    near(slider.mat:GetFloat("_YOffset"), 0.875)

    slider:SetColors({ Color.red, Color.green, Color.blue })
    equal(slider.mat:GetFloat("_ColorCount"), 3)
    local colors = slider.mat:GetVectorArray("_Colors")
    equal(colors.Length, 3)
    equal(colors[1], Vector4(0, 1, 0, 1))
    local function shown(x)
        WaitForEndOfFrame()
        local pixel = Engine.Texture2D.New(1, 1)
        pixel:ReadPixels(Engine.Rect.New(x, 20, 1, 1))
        return pixel:GetPixel(0, 0)
    end
    Screens.sameColor(shown(10), Color.red, 0.02)
    Screens.sameColor(shown(60), Color.green, 0.02)
    Screens.sameColor(shown(110), Color.blue, 0.02)

    -- Six colours for a shader with room for four: it takes the first four.
    slider:SetColors({ Color.blue, Color.green, Color.red, Color.white, Color.black, Color.black })
    equal(slider.mat:GetVectorArray("_Colors").Length, 6)
    slider.mat:SetFloat("_ColorCount", 4)
    Screens.sameColor(shown(100), Color.white, 0.02)
    Screens.sameColor(shown(5), Color.blue, 0.02)

    -- Another bar of the same shader with only two colours: the others are zeros, not what the
    -- first bar left in the shader.
    local other, otherImage = bar(canvas)
    local rect = otherImage.gameObject:GetComponent(Engine.RectTransform)
    rect.offsetMin, rect.offsetMax = Vector2(0, 50), Vector2(120, 90)
    other:SetColors({ Color.green, Color.green })
    other.mat:SetFloat("_ColorCount", 4)
    WaitForEndOfFrame()
    local pixel = Engine.Texture2D.New(1, 1)
    pixel:ReadPixels(Engine.Rect.New(100, 70, 1, 1))
    Screens.sameColor(pixel:GetPixel(0, 0), Color.black, 0.02)
    Screens.sameColor(shown(100), Color.white, 0.02)
    Object.DestroyImmediate(canvas.gameObject)
end)

case("random colours start with red; fewer than one is an error that writes no colour", function()
    local slider = bar(Screens.canvas())
    for _ = 1, 20 do
        slider:SetColors()
        local colors = slider.mat:GetVectorArray("_Colors")
        equal(colors.Length, 3)
        equal(colors[0], Vector4(1, 0, 0, 1))
        for i = 1, 2 do
            local c = colors[i]
            assert(c.w == 1 and math.max(c.x, c.y, c.z) <= 1 and math.min(c.x, c.y, c.z) >= 0, tostring(c))
        end
    end
    slider.count = 5
    slider:SetColors()
    equal(slider.mat:GetVectorArray("_Colors").Length, 5)
    for _, count in ipairs({ 0, -5 }) do
        slider.count = count
        raises("at least one colour", slider.SetColors, slider)
        equal(slider.mat:GetFloat("_ColorCount"), count)
        equal(slider.mat:GetVectorArray("_Colors").Length, 5)
    end
    raises("invalid arguments to method: UIExpand.SliderColor.SetColors", slider.SetColors, slider, {}, 1)

    -- Hue, saturation and value each cover their range.
    local low, high = 1, 0
    for _ = 1, 200 do
        local c = Engine.Random.ColorHSV()
        equal(c.a, 1)
        low, high = math.min(low, c.r, c.g, c.b), math.max(high, c.r, c.g, c.b)
    end
    assert(low < 0.05 and high > 0.95)
end)

case("a follower moves by the followed element's movements, scaled, and stops when it goes", function()
    local canvas = Screens.canvas()
    local mover = resources:LoadGameObject("Assets/Follow.prefab")
    mover.transform:SetParent(canvas.transform, false)
    local rect = mover:GetComponent(Engine.RectTransform)
    local held = mover.transform:Find("Held"):GetComponent(Engine.RectTransform)
    waitFrames(1)
    local before = rect.anchoredPosition
    held.anchoredPosition = held.anchoredPosition + Vector2(100, 0)
    waitFrames(1)
    near(rect.anchoredPosition, before + Vector2(50, 0))
    waitFrames(2)
    near(rect.anchoredPosition, before + Vector2(50, 0))
    Object.DestroyImmediate(held.gameObject)
    waitFrames(3)
    near(rect.anchoredPosition, before + Vector2(50, 0))
    Object.DestroyImmediate(canvas.gameObject)
end)

case("trails under an object are cleared, the same ones each time", function()
    local control = SceneObject.New("Control"):AddComponent(TrailRenderControl)
    local root = SceneObject.New("Root")
    local function trail(name)
        local renderer = SceneObject.New(name, root.transform):AddComponent(Engine.TrailRenderer)
        renderer.time = 10
        return renderer
    end
    local first, second = trail("First"), trail("Second")
    local function travel()
        for i = 1, 4 do
            root.transform.position = Vector3(i, 0, 0)
            waitFrames(1)
        end
    end
    travel()
    assert(first.positionCount > 0 and second.positionCount > 0)
    control:ClearTrailRenderPoint(root)
    equal(first.positionCount + second.positionCount, 0)

    Object.DestroyImmediate(second.gameObject)
    local late = trail("Late")
    travel()
    control:ClearTrailRenderPoint(root)
    equal(first.positionCount, 0)
    assert(late.positionCount > 0)
    control:ClearTrailRenderPoint(nil)
    Object.DestroyImmediate(root)
    control:ClearTrailRenderPoint(root)
end)

case("a talent line runs through its children as they were loaded, drawn by the UI", function()
    Screens.fresh(200, 100)
    local canvas = Screens.canvas()
    local drawer = resources:LoadGameObject("Assets/TalentLine.prefab")
    drawer.transform:SetParent(canvas.transform, false)
    local function shown(x, y)
        WaitForEndOfFrame()
        local pixel = Engine.Texture2D.New(1, 1)
        pixel:ReadPixels(Engine.Rect.New(x, y, 1, 1))
        return pixel:GetPixel(0, 0)
    end
    -- From (20, 20) right to (100, 20), up to (100, 80), right to (180, 80).
    local cyan = Color(0, 1, 1, 1)
    for _, point in ipairs({ { 60, 20 }, { 100, 50 }, { 140, 80 } }) do
        Screens.sameColor(shown(point[1], point[2]), cyan, 0.02)
    end
    Screens.sameColor(shown(60, 80), Color.black, 0.02)
    assert(not drawer:GetComponent(Engine.LineRenderer).enabled)

    drawer.transform:GetChild(1).localPosition = Vector3(60, 80, 0)
    drawer:GetComponent(Engine.UI.Graphic):SetVerticesDirty()
    Screens.sameColor(shown(100, 50), cyan, 0.02)
    Object.DestroyImmediate(canvas.gameObject)
end)
