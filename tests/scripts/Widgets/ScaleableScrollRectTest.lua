local Screens = require("UI.Screens")
local SceneObject, Phase = Engine.SceneObject, Engine.TouchPhase
local PointerEventData = Engine.EventSystem.PointerEventData

-- A panel 100 square at (50, 50) whose content is 200 square, its top left at the panel's.
local function panel(contentSize)
    local view = Screens.add(Screens.canvas(), UIExpand.ScaleableScrollRect, 50, 50, 100, 100)
    local content = SceneObject.New("Map", view.transform):AddComponent(Engine.RectTransform)
    content:SetAnchors(Vector2(0, 1), Vector2(0, 1))
    content.pivot = Vector2(0, 1)
    content.sizeDelta = contentSize or Vector2(200, 200)
    content.anchoredPosition = Vector2.zero
    view.content = content
    return view, content
end

local function fingers(phase, a, b)
    Test.PostTouch(0, phase, a)
    Test.PostTouch(1, phase, b)
    waitFrames(1)
end

local function lift()
    Test.PostTouch(0, Phase.Ended, Vector2(0, 0))
    Test.PostTouch(1, Phase.Ended, Vector2(0, 0))
    waitFrames(2)
end

case("a zoom is clamped past the limits and springs back a step a frame", function()
    local view, content = panel()
    local zooms = {}
    view.OnZoomHandler = function(scale) zooms[#zooms + 1] = scale.x end
    view:Zoom(10)
    equal(content.localScale, Vector3(5.5, 5.5, 5.5))
    equal(zooms[1], 5.5)
    waitFrames(1)
    near(content.localScale.x, 5.45, 1e-5)
    waitFrames(12)
    equal(content.localScale, Vector3(5, 5, 5))
    view:Zoom(0.01)
    near(content.localScale.x, 0.9, 1e-6)
    waitFrames(1)
    near(content.localScale.x, 0.91, 1e-5)
    waitFrames(12)
    equal(content.localScale.x, 1)
    -- The spring-back tells no one.
    equal(#zooms, 2)
end)

case("a pivot moves without moving the content, and the wheel scrolls nothing", function()
    local view, content = panel()
    view:Zoom(2)
    local corners = content:GetWorldCorners()
    view:SetPivot(Vector2(0.5, 0.25))
    near(content:GetWorldCorners()[0], corners[0], 1e-3)
    equal(content.pivot, Vector2(0.5, 0.25))
    equal(view.scrollSensitivity, 0)
    local at = content.anchoredPosition
    Test.PostMouseMove(Vector2(100, 100))
    Test.PostWheel(Vector2(0, -3))
    waitFrames(2)
    equal(content.anchoredPosition, at)
end)

case("two fingers pinch about their middle, and a drag with them never scrolls", function()
    local view, content = panel()
    -- The steps are the test's to take.
    local events = Engine.EventSystem.EventSystem.current
    events.enabled = false
    local pressed = 0
    view.OnPointerDownHandler = function() pressed = pressed + 1 end
    fingers(Phase.Began, Vector2(50, 100), Vector2(150, 100))
    view:OnPointerDown(PointerEventData.New())
    equal(pressed, 1)
    view:OnBeginDrag(PointerEventData.New())
    assert(not view.dragging)
    fingers(Phase.Moved, Vector2(25, 100), Vector2(175, 100))
    view:OnDrag(PointerEventData.New())
    near(content.localScale, Vector3(1.5, 1.5, 1.5), 1e-5)
    -- The middle, (100, 100), is a quarter across and three quarters down the content.
    near(content.pivot, Vector2(0.25, 0.75), 1e-5)
    near(content:GetWorldCorners()[1], Vector3(100 - 50 * 1.5, 100 + 50 * 1.5, 0), 1e-3)
    -- Three fingers do nothing.
    Test.PostTouch(2, Phase.Began, Vector2(10, 10))
    waitFrames(1)
    view:OnDrag(PointerEventData.New())
    near(content.localScale.x, 1.5, 1e-5)
    Test.PostTouch(2, Phase.Ended, Vector2(10, 10))
    lift()
    events.enabled = true
end)

case("a pinch over a content of no size skips its step", function()
    local view, content = panel(Vector2(0, 0))
    local events = Engine.EventSystem.EventSystem.current
    events.enabled = false
    fingers(Phase.Began, Vector2(60, 60), Vector2(80, 80))
    view:OnBeginDrag(PointerEventData.New())
    fingers(Phase.Moved, Vector2(50, 50), Vector2(90, 90))
    view:OnDrag(PointerEventData.New())
    equal(content.pivot, Vector2(0, 1))
    equal(content.localScale, Vector3(1, 1, 1))
    lift()
    events.enabled = true
    equal(content.anchoredPosition, Vector2.zero)
end)

case("one finger drags the content as a scroll view does", function()
    local view, content = panel()
    view.inertia, view.movementType = false, Engine.UI.ScrollMovement.Unrestricted
    Engine.EventSystem.EventSystem.current.dragThreshold = 0
    Test.Mouse(Vector2(100, 100), true)
    waitFrames(1)
    for _, x in ipairs({ 110, 130, 140 }) do
        Test.Mouse(Vector2(x, 80), true)
        waitFrames(1)
    end
    Test.Mouse(Vector2(140, 80), false)
    waitFrames(1)
    -- The drag begins where the pointer first moves.
    near(content.anchoredPosition, Vector2(30, 0), 1e-3)
end)
