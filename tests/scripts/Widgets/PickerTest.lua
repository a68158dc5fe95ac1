local Screens = require("UI.Screens")
local SceneObject, Object, UI = Engine.SceneObject, Engine.Object, Engine.UI
local PointerEventData = Engine.EventSystem.PointerEventData

local function event(x, y)
    local data = PointerEventData.New()
    data.delta = Vector2(x, y)
    return data
end

-- A picker of `count` labelled rectangles `height` apart under an overlay canvas. It builds its
-- ring when it starts, in the next frame.
local function picker(count, height, options)
    options = options or {}
    local canvas = options.canvas or Screens.canvas()
    local wheel = Screens.add(canvas, UIVerticalScroller, options.x or 0, options.y or 0, 100, 100)
    local item = SceneObject.New("Item", wheel.transform)
    item:AddComponent(Engine.RectTransform).sizeDelta = Vector2(80, height * 0.8)
    item:AddComponent(UI.Image).color = options.color or Color(0.9, 0.6, 0.2, 1)
    wheel.baseGo, wheel.count, wheel.itemHeight, wheel.isRectTransform = item, count, height, true
    return wheel, item
end

-- The offsets from the centre of the items, in creation order (the template is child 0).
local function offsets(wheel)
    local found = {}
    for i = 1, wheel.transform.childCount - 1 do
        found[#found + 1] = wheel.transform:GetChild(i):GetComponent(Engine.RectTransform).anchoredPosition.y
    end
    return found
end

case("the ring wraps at half its length and selects the item at the centre", function()
    local wheel, item = picker(5, 100)
    local rendered = {}
    wheel:SetRenderCallBack(function(index, copy)
        rendered[#rendered + 1] = index .. "=" .. copy.name
    end)
    equal(wheel:GetCurSelectIndex(), -1)
    waitFrames(1)
    equal(table.concat(rendered, " "), "0=Item 1=Item 2=Item 3=Item 4=Item")
    assert(not item.activeSelf, "the template still shows")
    local at = offsets(wheel)
    for i, expected in ipairs({ 0, -100, -200, 200, 100 }) do
        near(at[i], expected, 1e-3)
    end
    equal(wheel:GetCurSelectIndex(), 0)
    equal(wheel.scaleType, UIVerticalScroller.ScaleType.DISTANCE_TYPE)
end)

case("inertia loses its step each frame, and the selected item then snaps to the centre", function()
    local wheel = picker(5, 100)
    waitFrames(1)
    wheel:OnBeginDrag(event(0, 0))
    wheel:OnDrag(event(0, 30))
    wheel:OnEndDrag(event(0, 1))
    local seen = {}
    for _ = 1, 5 do
        waitFrames(1)
        seen[#seen + 1] = ("%.1f"):format(offsets(wheel)[1])
    end
    -- 30, then 0.7, 0.4 and 0.1 more; the selection snaps once the ring has stopped.
    equal(table.concat(seen, " "), "30.7 31.1 31.2 31.2 0.0")

    wheel:OnBeginDrag(event(0, 0))
    wheel:OnDrag(event(0, 20))
    wheel:OnEndDrag(event(0, 0.2))
    waitFrames(1)
    near(offsets(wheel)[1], 20, 1e-3)
    waitFrames(1)
    near(offsets(wheel)[1], 0, 1e-3)
end)

case("items shrink with their distance, softened by the offset", function()
    for _, row in ipairs({ { 0, 0 }, { 1, 0.5 } }) do
        local wheel = picker(4, 50)
        wheel.isUseScale, wheel.scaleOffset, wheel.scaleCount = true, row[1], 1
        waitFrames(2)
        local far = wheel.transform:GetChild(3).localScale
        near(far, Vector3(row[2], row[2], 1), 1e-5)
        equal(wheel.transform:GetChild(1).localScale, Vector3(1, 1, 1))
        wheel.scaleType = UIVerticalScroller.ScaleType.SIN_TYPE
        waitFrames(1)
        -- Item 1 stands a quarter of the ring away, at a sine of 1.
        near(wheel.transform:GetChild(2).localScale.x, row[1] == 0 and 0 or 0.5, 1e-5)
    end
end)

case("a ring of no length stays still, and one without items selects nothing", function()
    for _, shape in ipairs({ { 0, 100 }, { 3, 0 } }) do
        local wheel = picker(shape[1], shape[2])
        wheel.isUseScale, wheel.scaleCount = true, 0
        waitFrames(2)
        wheel:OnDrag(event(0, 40))
        waitFrames(2)
        for _, y in ipairs(offsets(wheel)) do
            equal(y, 0)
        end
        equal(wheel:GetCurSelectIndex(), -1)
    end
    -- A shrink measured over no items counts as the floor, not as NaN.
    local wheel = picker(3, 40)
    wheel.isUseScale, wheel.scaleCount = true, 0
    waitFrames(2)
    equal(wheel.transform:GetChild(2).localScale, Vector3(0, 0, 1))
end)

case("a render callback may raise, destroy the picker or its template", function()
    local wheel, item = picker(6, 30)
    wheel:SetRenderCallBack(function(index)
        if index == 2 then error("no item data") end
    end)
    Test.ExpectError("no item data")
    waitFrames(2)
    equal(#offsets(wheel), 3)
    assert(not item.activeSelf)
    near(offsets(wheel)[2], -30, 1e-3)

    local doomed = picker(6, 30)
    doomed:SetRenderCallBack(function(index)
        if index == 1 then Object.DestroyImmediate(doomed.gameObject) end
    end)
    local template
    local orphan
    orphan, template = picker(6, 30)
    orphan:SetRenderCallBack(function(index, copy)
        if index == 1 then
            Object.DestroyImmediate(template)
            Object.DestroyImmediate(copy)
        end
    end)
    waitFrames(3)
    assert(not Object.IsAlive(doomed))
    equal(orphan.transform.childCount, 1)
    equal(orphan:GetCurSelectIndex(), 0)
end)

-- A vertical strip inside a table view that scrolls sideways.
local function nested()
    local canvas = Screens.canvas()
    local tableView = Screens.add(canvas, UIExpand.TableView, 0, 0, 200, 100)
    tableView.horizontal, tableView.vertical = true, false
    tableView.content = SceneObject.New("Content", tableView.transform):AddComponent(Engine.RectTransform)
    local strip = Screens.add(tableView.content, UI.ScrollRect, 0, 0, 100, 100)
    strip.horizontal = false
    strip.content = SceneObject.New("Rows", strip.transform):AddComponent(Engine.RectTransform)
    local nest = strip.gameObject:AddComponent(NestedTableView)
    return nest, tableView, strip
end

case("a nested strip takes drags along it, and hands the others to the table view", function()
    local nest, tableView, strip = nested()
    equal(nest.tableViewRoot, tableView)
    equal(nest.thisScrollRect, strip)
    local ended = 0
    tableView.endDragAction = function() ended = ended + 1 end

    for _, delta in ipairs({ Vector2(0, 4), Vector2(3, 3), Vector2(-2, 2) }) do
        nest:OnBeginDrag(event(delta.x, delta.y))
        assert(strip.enabled and not tableView.enabled, "a vertical drag left the strip")
        nest:OnDrag(event(0, 5))
        nest:OnEndDrag(event(0, 5))
    end
    equal(ended, 0)
    assert(strip.enabled and tableView.enabled)

    nest:OnBeginDrag(event(5, 1))
    assert(tableView.enabled and not strip.enabled)
    nest:OnDrag(event(5, 0))
    nest:OnEndDrag(event(5, 0))
    equal(ended, 1)
    assert(strip.enabled and tableView.enabled)

    -- The table view's end-drag action may destroy the nest and both views.
    tableView.endDragAction = function() Object.DestroyImmediate(tableView.gameObject) end
    nest:OnBeginDrag(event(5, 1))
    nest:OnEndDrag(event(5, 0))
    assert(not Object.IsAlive(nest))
    local lone = Screens.add(Screens.canvas(), UI.ScrollRect, 0, 0, 10, 10).gameObject:AddComponent(NestedTableView)
    equal(lone.tableViewRoot, nil)
    raises("", lone.OnBeginDrag, lone, event(0, 1))
    lone:SetTableViewRoot(nested().tableViewRoot)
    assert(lone.tableViewRoot)
end)
