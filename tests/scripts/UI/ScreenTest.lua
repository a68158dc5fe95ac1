local Screens = require("UI.Screens")
local UI, EventSystem = Engine.UI, Engine.EventSystem

case("a scrolling list of buttons is built, clicked and dragged from Lua alone", function()
    local canvas = Screens.canvas()
    local scaler = canvas.gameObject:AddComponent(UI.CanvasScaler)
    scaler.scaleMode = UI.ScaleMode.ScaleWithScreenSize
    scaler.referenceResolution = Vector2(640, 360)
    equal(canvas.scaleFactor, 2)

    local list = Screens.add(canvas, UI.ScrollRect, 0, 0, 100, 100)
    list.gameObject:AddComponent(UI.RectClip)
    list.horizontal, list.inertia = false, false
    local column = Screens.add(list, UI.ColumnLayout, 0, 100, 100, 0)
    column.rectTransform.pivot = Vector2(0.5, 1)
    column.gameObject:AddComponent(UI.SizeFitter).verticalFit = UI.FitMode.PreferredSize
    list.content = column.rectTransform

    local clicked, position = {}, nil
    local row = Screens.add(column, UI.Image, 0, 0, 100, 40).gameObject:AddComponent(UI.Button)
    local colors = row.colors
    colors.normalColor = Color(1, 0, 0, 1)
    row.colors = colors
    row.onClick:AddListener(function() clicked[#clicked + 1] = "template" end)
    for i = 1, 5 do
        local copy = Engine.Object.Instantiate(row, column.transform)
        copy.onClick:AddListener(function() clicked[#clicked + 1] = i end)
        equal(copy.targetGraphic.tint, Color(1, 0, 0, 1))
    end
    row.gameObject:SetActive(false)
    list.onValueChanged:AddListener(function(value) position = value.y end)
    UI.Layout.RebuildNow(column.rectTransform)
    equal(column.rectTransform.rect.height, 200)

    Screens.click(50, 190)
    Screens.mouse(50, 10, true)
    Screens.mouse(50, 30, true)
    Screens.mouse(50, 130, true)
    Screens.mouse(50, 130, false)
    near(position, 0.5)
    Screens.click(50, 190)
    Screens.click(50, 210)
    equal(table.concat(clicked, " "), "1 2")
    Engine.Object.DestroyImmediate(canvas.gameObject)
end)

case("controls report values, and a listener is removed by its function", function()
    local canvas = Screens.canvas()
    local heard = {}
    local function note(value) heard[#heard + 1] = tostring(value) end
    local toggle = Screens.add(canvas, UI.Image, 0, 0, 50, 50).gameObject:AddComponent(UI.Toggle)
    local slider = Screens.add(canvas, UI.Image, 100, 0, 100, 50).gameObject:AddComponent(UI.Slider)
    toggle.onValueChanged:AddListener(note)
    slider.onValueChanged:AddListener(note)
    Screens.click(10, 10)
    Screens.click(125, 10)
    toggle.onValueChanged:RemoveListener(note)
    toggle.isOn = false
    equal(table.concat(heard, " "), "true 0.25")

    equal(EventSystem.EventSystem.current.selected, slider.gameObject)
    assert(EventSystem.EventSystem.current:IsPointerOverObject())
    equal(EventSystem.EventSystem.RaycastAll(Vector2(10, 10))[0].gameObject, toggle.gameObject)
    near(slider.rectTransform:ScreenToLocal(Vector2(160, 25)), Vector2(10, 0))
end)

case("scripts hear of each frame's rebuild once", function()
    local count = 0
    Engine.Canvas.willRenderCanvases = function() count = count + 1 end
    waitFrames(3)
    equal(count, 3)
end)
