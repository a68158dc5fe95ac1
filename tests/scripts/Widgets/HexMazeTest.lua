local Screens = require("UI.Screens")
local SceneObject, Object = Engine.SceneObject, Engine.Object

-- A maze in a scroll view 400 by 200 at the screen's bottom left, of cells anchored at the
-- content's top left, as its template is authored.
local function template(cellWidth, cellHeight, gapX, gapY)
    return ([[{"components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "sizeDelta": [400, 200]},
        {"type": "ScrollRect", "content": "Content"},
        {"type": "HexMazeCreator", "cell": "Cell", "scroll": ".", "padding": [%d, %d]}],
      "children": [
        {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
          "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 100]}]},
        {"name": "Cell", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
          "anchorMax": [0, 1], "anchoredPosition": [-10000, -10000], "sizeDelta": [%d, %d]},
          {"type": "MazeHexImage", "color": "#4db3e6"}]}]}]]):format(gapX, gapY, cellWidth, cellHeight)
end

local resources = useResources {
    ["Assets/Maze.prefab"] = template(40, 30, 10, 4),
    ["Assets/FlatMaze.prefab"] = template(0, 0, 0, 0),
}

local function maze(name, canvas)
    local object = resources:LoadGameObject("Assets/" .. (name or "Maze") .. ".prefab")
    object.transform:SetParent((canvas or Screens.canvas()).transform, false)
    local content = object.transform:Find("Content"):GetComponent(Engine.RectTransform)
    return object:GetComponent(HexMazeCreator), content, object.transform:Find("Cell")
end

local function cells(content)
    local found = {}
    for i = 0, content.childCount - 1 do
        local child = content:GetChild(i)
        if Object.IsAlive(child) then
            found[child.name] = child:GetComponent(Engine.RectTransform).anchoredPosition
        end
    end
    return found
end

case("keys lay out in hex rows, and the first row of the largest column gets the box", function()
    local creator, content = maze()
    local calls = {}
    creator.createCall = HexMazeCreator.CreateCall(function(key, go)
        calls[#calls + 1] = key .. "=" .. go.name
    end)
    creator:CreateMaze({ 1, 3, 1002, 1004 })
    equal(table.concat(calls, " "), "1=1 1002=1002 -2002=-2002 3=3 1004=1004")
    -- The content keeps the viewport's size; up = (200 - 30 * 6) / 2 = 10;
    -- startX = (400 - 300 - 0) / 2 = 50; a step across is 50, a row down 19.
    equal(content.sizeDelta, Vector2(400, 200))
    local at = cells(content)
    near(at["1"], Vector2(50 + 20 + 25, -(10 + 19)), 1e-4)
    near(at["3"], Vector2(50 + 20 + 25, -(10 + 57)), 1e-4)
    near(at["1002"], Vector2(70, -(10 + 38)), 1e-4)
    near(at["-2002"], Vector2(370, -(10 + 38)), 1e-4)
    equal(at["-1004"], nil)

    calls = {}
    creator.isCreateBox = false
    creator:CreateMaze({ 0, 2000, 4001 })
    waitFrames(1)
    equal(table.concat(calls, " "), "0=0 2000=2000 4001=4001")
    at = cells(content)
    equal(content.childCount, 3)
    -- Column 4 makes the content 2 steps wide (100), less than the view; no box is kept for.
    near(at["0"], Vector2(150 + 20, -10), 1e-4)
    near(at["2000"], Vector2(150 + 20, -10), 1e-4)
    near(at["4001"], Vector2(150 + 20 + 50 + 25, -29), 1e-4)
end)

case("rows outside the maze make no cell but count for the largest column", function()
    local creator, content = maze()
    creator.isCreateBox = false
    creator:CreateMaze({ 12, 20012, -1, 1 })
    waitFrames(1)
    equal(content.childCount, 1)
    -- Column 20 is ten steps of 50: the content grows past the view.
    equal(content.sizeDelta, Vector2(500, 200))
    creator:CreateMaze({})
    waitFrames(1)
    equal(content.childCount, 0)
    raises("no keys", creator.CreateMaze, creator, nil)
end)

case("a create callback may lay the maze out again, raise, or destroy the template", function()
    local creator, content, cell = maze()
    local again = false
    creator.createCall = function(key)
        if key == 1002 and not again then
            again = true
            creator:CreateMaze({ 5, 7 })
        end
    end
    creator:CreateMaze({ 1, 1002, 3 })
    waitFrames(1)
    local names = {}
    for name in pairs(cells(content)) do names[#names + 1] = name end
    table.sort(names)
    equal(table.concat(names, " "), "-1005 5 7")

    creator.createCall = function(key)
        if key == 3 then error("no room") end
    end
    raises("no room", creator.CreateMaze, creator, { 1, 3, 5 })
    waitFrames(1)
    -- Cell 1, its box and cell 3 stay; cell 5 was never made.
    equal(content.childCount, 3)

    creator.createCall = function(key)
        if key == 1 then Object.DestroyImmediate(cell.gameObject) end
    end
    raises("", creator.CreateMaze, creator, { 1, 3 })
    raises("", creator.CreateMaze, creator, { 1, 3 })
    waitFrames(1)
    equal(content.childCount, 1)
end)

case("cells of no size, and a creator destroyed by its callback", function()
    local creator, content = maze("FlatMaze")
    creator:CreateMaze({ 0, 1, 2, 2003 })
    waitFrames(1)
    for _, at in pairs(cells(content)) do
        assert(at.x == at.x and at.y == at.y, "a NaN position")
    end
    equal(content.childCount, 5)

    creator.createCall = function() Object.DestroyImmediate(creator) end
    creator:CreateMaze({ 0, 1, 2 })
    assert(not Object.IsAlive(creator))
end)

case("a template's record reaches its widgets by index", function()
    local object = SceneObject.New("Window")
    object:AddComponent(Engine.RectTransform)
    local prefab = object:AddComponent(UIExpand.UIPrefab)
    local image = object:AddComponent(Engine.UI.Image)
    local entry = UIExpand.UIElementInfo.New()
    entry.CustomName, entry.Component = "icon", image
    prefab.UIElements:Add(entry)
    prefab.UIElements:Add(UIExpand.UIElementInfo.New())
    equal(prefab:GetComponentByIndex(0), image)
    equal(prefab.UIElements[0].CustomName, "icon")
    equal(prefab:GetComponentByIndex(1), nil)
    equal(prefab:GetComponentByIndex(2), nil)
    raises("index -1", prefab.GetComponentByIndex, prefab, -1)
    equal(prefab.RectTransform, object:GetComponent(Engine.RectTransform))
end)

local sameColor = Screens.sameColor

-- The maze on the left, a picker whose items shrink away from its centre, and a panel zoomed to
-- twice its size, cut to its window.
case("a maze, a shrinking picker and a zoomed panel look right", function()
    Test.OpenScreen(640, 220)
    local earlier = SceneObject.Find("Canvas")
    while earlier do
        Object.DestroyImmediate(earlier)
        earlier = SceneObject.Find("Canvas")
    end
    local canvas = Screens.canvas()
    local creator = maze(nil, canvas)
    creator:CreateMaze({ 0, 2000, 4000, 1, 1001, 3001, 2, 2002, 4002, 6002, 3, 1003, 3003, 5003, 4, 2004 })

    local wheel = Screens.add(canvas, UIVerticalScroller, 410, 60, 100, 100)
    local item = SceneObject.New("Item", wheel.transform)
    item:AddComponent(Engine.RectTransform).sizeDelta = Vector2(90, 26)
    item:AddComponent(Engine.UI.Image)
    wheel.baseGo, wheel.count, wheel.itemHeight, wheel.isRectTransform = item, 7, 30, true
    wheel.isUseScale, wheel.scaleCount, wheel.scaleOffset = true, 3, 0.5
    wheel:SetRenderCallBack(function(index, copy)
        copy:GetComponent(Engine.UI.Image).color = Color(0.2 + 0.1 * index, 0.8 - 0.1 * index, 0.4, 1)
    end)

    local panel = Screens.add(canvas, UIExpand.ScaleableScrollRect, 525, 60, 100, 100)
    panel.gameObject:AddComponent(Engine.UI.RectClip)
    local content = SceneObject.New("Map", panel.transform):AddComponent(Engine.RectTransform)
    content:SetAnchors(Vector2(0, 1), Vector2(0, 1))
    content.pivot, content.sizeDelta, content.anchoredPosition = Vector2(0, 1), Vector2(100, 100), Vector2.zero
    panel.content = content
    local colors = { Color(0.9, 0.2, 0.2, 1), Color(0.2, 0.3, 0.9, 1), Color(0.9, 0.8, 0.1, 1), Color(0.2, 0.7, 0.3, 1) }
    for i = 0, 3 do
        local tile = Screens.add(content, Engine.UI.Image, (i % 2) * 50, math.floor(i / 2) * 50, 50, 50)
        tile.color = colors[i + 1]
    end
    panel:SetPivot(Vector2(0.25, 0.75))
    panel:Zoom(2)
    waitFrames(2)
    WaitForEndOfFrame()
    local screen = Engine.Texture2D.New(640, 220)
    screen:ReadPixels(Engine.Rect.New(0, 0, 640, 220))
    local file = io.open(Test.scratchDirectory .. "/Widgets.png", "wb")
    file:write(screen:EncodeToPNG())
    file:close()
    -- Cell 0 stands at (70, -10) in the content, whose top left is the screen's (0, 200).
    local blue = Color(0.3, 0.7, 0.9, 1)
    sameColor(screen:GetPixel(70, 190), blue, 0.05)
    sameColor(screen:GetPixel(52, 203), Color(0, 0, 0, 1), 0.05)
    -- The picker's middle item is whole; the next but one is shrunk.
    sameColor(screen:GetPixel(415, 110), Color(0.2, 0.8, 0.4, 1), 0.05)
    sameColor(screen:GetPixel(415, 170), Color(0, 0, 0, 1), 0.05)
    -- Zoomed about the middle of the top left tile, which keeps its place.
    sameColor(screen:GetPixel(530, 65), colors[1], 0.05)
    sameColor(screen:GetPixel(560, 120), colors[3], 0.05)
    sameColor(screen:GetPixel(620, 155), colors[4], 0.05)
end)
