local Screens = require("UI.Screens")
local SceneObject, Object, UI = Engine.SceneObject, Engine.Object, Engine.UI

-- A scroll view `width` by `height` whose content is a grid of 100 by 100 cells 10 apart, three
-- columns unless told otherwise, with `children` items named 0, 1, ... under it.
local function new(options)
    options = options or {}
    local canvas = Screens.canvas()
    local scroll = Screens.add(canvas, UI.ScrollRect, 0, 0, options.width or 330, options.height or 800)
    scroll.inertia, scroll.movementType = false, UI.ScrollMovement.Unrestricted
    local object = SceneObject.New("Content", scroll.transform)
    local content = object:AddComponent(Engine.RectTransform)
    content:SetAnchors(Vector2(0, 1), Vector2(0, 1))
    content.pivot = Vector2(0, 1)
    content.sizeDelta = Vector2(options.width or 330, options.height or 800)
    scroll.content = content
    local grid = object:AddComponent(UI.GridLayout)
    grid.cellSize = options.cellSize or Vector2(100, 100)
    grid.spacing = options.spacing or Vector2(10, 10)
    grid.constraint = options.constraint or UI.GridConstraint.FixedColumnCount
    grid.constraintCount = options.count or 3
    if options.padding then
        grid.padding = options.padding
    end
    object:AddComponent(UI.SizeFitter)
    for i = 0, (options.children or 2) - 1 do
        local child = SceneObject.New(tostring(i), content)
        -- As a grid layout leaves its children: anchored to its top-left corner, and its cell's size.
        local rect = child:AddComponent(Engine.RectTransform)
        rect:SetAnchors(Vector2(0, 1), Vector2(0, 1))
        rect.sizeDelta = options.cellSize or Vector2(100, 100)
        child:AddComponent(UI.Image)
    end
    local layout = object:AddComponent(InfinityGridLayoutGroup)
    return layout, scroll, content
end

-- Which data index each shown item shows, by item name.
local function shown(content)
    local names = {}
    for i = 0, content.childCount - 1 do
        local child = content:GetChild(i)
        if child.gameObject.activeSelf then
            names[#names + 1] = child.name
        end
    end
    return names
end

local function bind(layout)
    local bound = {}
    layout.updateChildrenCallback = InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate(function(index, trans)
        bound[#bound + 1] = index
        assert(tonumber(trans.name) % 2 == index % 2, "an item shows an index of the other parity")
        trans.gameObject:GetComponent(UI.Image).color = Color(index / 100, 0.5, 1 - index / 100, 1)
    end)
    return bound
end

local function joined(list)
    return table.concat(list, " ")
end

case("a pool sized to the window shows the slots in view, and scrolling moves it over the data", function()
    local layout, scroll, content = new()
    local bound = bind(layout)
    local reported
    layout.updateOverCallback = InfinityGridLayoutGroup.UpdateOverCallbackDelegate(function(trans)
        reported = trans
    end)
    layout:SetAmount(100, 0)
    -- 800 / 110 is 8 rows in view; 3 x 9 = 27, raised to 28 items.
    equal(content.childCount, 28)
    equal(joined(bound), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23")
    equal(#shown(content), 24)
    equal(reported.gameObject.activeSelf, true)
    equal(reported.anchoredPosition, Vector2(0, -100))
    -- Padding is not in the size: 34 rows of 110.
    equal(content.rect.height, 34 * 110)
    assert(scroll.vertical)
    -- The shown items stand in their slots, in index order among their siblings.
    local item = content:GetChild(4)
    equal(item.gameObject.activeSelf, true)
    equal(item.anchoredPosition, Vector2(110, -210))
    equal(item.pivot, Vector2(0, 0))

    bound[#bound + 1] = "|"
    content.anchoredPosition = Vector2(0, 225)
    waitFrames(1)
    -- Rows 2 to 9 meet the window now; every visible slot is called again.
    equal(joined(bound):match("| (.*)"), "6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29")
    equal(#shown(content), 24)
    for i = 0, content.childCount - 1 do
        local child = content:GetChild(i)
        if child.gameObject.activeSelf then
            local index = 6 + i
            equal(child.anchoredPosition, Vector2(index % 3 * 110, -math.floor(index / 3) * 110 - 100))
        end
    end
    -- At the end of the data the slots past it stay empty.
    content.anchoredPosition = Vector2(0, 34 * 110 - 800)
    waitFrames(1)
    -- Rows 26 to 33, the last holding index 99 alone.
    equal(#shown(content), 22)
end)

case("a single child is cloned for both parities, and children past the pool are put away", function()
    local layout, _, content = new({ children = 1, height = 300 })
    bind(layout)
    layout:SetAmount(7, 6)
    -- 300 / 110 rounds up to 3 rows, and one more: 12 items.
    equal(content.childCount, 12)
    equal(content:GetChild(11).name, "11")
    equal(#shown(content), 7)

    local crowded, _, crowdedContent = new({ children = 20, height = 300 })
    bind(crowded)
    crowded:SetAmount(30, 0)
    equal(crowdedContent.childCount, 20)
    for i = 12, 19 do
        equal(crowdedContent:GetChild(i).gameObject.activeSelf, false)
    end
    crowdedContent.anchoredPosition = Vector2(0, 500)
    waitFrames(1)
    for i = 12, 19 do
        equal(crowdedContent:GetChild(i).gameObject.activeSelf, false)
    end
end)

case("rows fixed: columns grow rightward, and the middle-left alignment lowers the slots", function()
    local layout, scroll, content = new({ constraint = UI.GridConstraint.FixedRowCount, count = 2,
        width = 500, height = 300, padding = Engine.RectOffset.New(7, 0, 4, 0) })
    content.gameObject:GetComponent(UI.GridLayout).childAlignment = Engine.TextAnchor.MiddleLeft
    local bound = bind(layout)
    layout:SetAmount(40, 0)
    -- Five columns in view, six with the spare, two rows: 12 items.
    equal(content.childCount, 12)
    equal(joined(bound), "0 1 2 3 4 5 6 7 8 9")
    equal(content.rect.width, 20 * 110)
    equal(content.rect.height, 300)
    assert(scroll.horizontal)
    -- Index 3: row 1, column 1, lowered by (300 - 4 - 100) / 2.
    local three
    for i = 0, content.childCount - 1 do
        if content:GetChild(i).gameObject.activeSelf and i == 3 then
            three = content:GetChild(i)
        end
    end
    equal(three.anchoredPosition, Vector2(117, -110 - 100 - 4 - 98))
    bound[#bound + 1] = "|"
    content.anchoredPosition = Vector2(-330, 0)
    waitFrames(1)
    equal(joined(bound):match("| (.*)"), "6 7 8 9 10 11 12 13 14 15")
end)

case("SetAmount of nothing, an index out of range, and a refresh that waits for the next render", function()
    local layout, _, content = new()
    Test.ExpectWarning("data为空！")
    layout:RefreshDataProvider()
    Test.ExpectWarning("Locate Index Error -1")
    layout:LocateRenderItemAtIndex(-1, 0)

    local bound = bind(layout)
    Test.ExpectWarning("Locate Index Error 0")
    layout:SetAmount(0, 0)
    equal(#shown(content), 0)
    equal(content.rect.height, 0)
    equal(#bound, 0)

    layout:SetAmount(60, 0)
    equal(#shown(content), 24)
    layout:RefreshDataProvider()
    equal(#shown(content), 0)
    content.anchoredPosition = Vector2(0, 10)
    waitFrames(1)
    equal(#shown(content), 24)

    -- Out of range: warned, clamped to the last rows that a window can start at, and still moved.
    Test.ExpectWarning("Locate Index Error 500")
    layout:LocateRenderItemAtIndex(500, 0)
    waitFrames(2)
    -- 60 + 2 - 28 / 3 = 53: row 17.
    equal(content.anchoredPosition, Vector2(0, 17 * 110))
end)

case("the item asked for is reported once it is bound, and a locate gives way to a newer one", function()
    local layout, _, content = new()
    bind(layout)
    local reports = 0
    layout.updateOverCallback = function(trans)
        reports = reports + 1
        equal(trans.gameObject.activeSelf, true)
    end
    layout:SetAmount(200, 90)
    -- Not in view at the set-up render: reported when the locate has brought it in.
    equal(reports, 0)
    waitFrames(2)
    equal(content.anchoredPosition, Vector2(0, 30 * 110))
    equal(reports, 1)
    content.anchoredPosition = Vector2(0, 30 * 110 + 5)
    waitFrames(1)
    equal(reports, 1)

    -- A slow move, and a quick one started while it runs: the quick one ends where it was sent.
    layout:LocateRenderItemAtIndex(150, 1)
    waitFrames(5)
    layout:LocateRenderItemAtIndex(3, 0)
    for _ = 1, 30 do
        waitFrames(1)
        equal(content.anchoredPosition, Vector2(0, 110))
    end
    -- Over a delay the content moves a share of the way each frame.
    layout:LocateRenderItemAtIndex(33, 0.1)
    waitFrames(3)
    local y = content.anchoredPosition.y
    assert(y > 110 and y < 11 * 110, "no move in between: " .. y)
    waitFrames(6)
    equal(content.anchoredPosition, Vector2(0, 11 * 110))

    -- An inactive grid moves nothing.
    content.gameObject:SetActive(false)
    layout:LocateRenderItemAtIndex(0, 0)
    waitFrames(2)
    content.gameObject:SetActive(true)
    equal(content.anchoredPosition, Vector2(0, 11 * 110))
end)

case("blocks of no size and grids without their parts fail the set-up with an error", function()
    for _, options in ipairs({
        { cellSize = Vector2(0, 0), spacing = Vector2(0, 0) },
        { cellSize = Vector2(100, 0), spacing = Vector2(0, 0) },
        { cellSize = Vector2(0.001, 0.001), spacing = Vector2(0, 0) },
        { children = 0 },
    }) do
        local layout, _, content = new(options)
        Test.ExpectError("InfinityGridLayoutGroup initiate failed : ")
        layout:SetAmount(10, 0)
        assert(content.childCount <= 2, "cloned without bound")
        Test.ExpectWarning("Locate Index Error 0")
        layout:LocateRenderItemAtIndex(0, 0)
        Test.ExpectWarning("data为空！")
        layout:RefreshDataProvider()
    end
    -- A flexible grid is made a single column, with a warning.
    local flexible, _, content = new({ constraint = UI.GridConstraint.Flexible })
    bind(flexible)
    Test.ExpectWarning("InfinityGridLayoutGroup initiate failed : ")
    flexible:SetAmount(20, 0)
    equal(content.gameObject:GetComponent(UI.GridLayout).constraintCount, 1)
    equal(#shown(content), 8)
end)

case("callbacks may set the amount again, destroy items or the grid, or raise", function()
    local layout, _, content = new()
    local again = false
    layout.updateChildrenCallback = function(index)
        if index == 5 and not again then
            again = true
            layout:SetAmount(10, 0)
        end
    end
    layout:SetAmount(100, 0)
    assert(again)
    equal(#shown(content), 10)

    layout.updateChildrenCallback = function(index, trans)
        if index == 12 then
            Object.DestroyImmediate(trans.gameObject)
        end
    end
    layout:SetAmount(100, 0)
    content.anchoredPosition = Vector2(0, 300)
    waitFrames(1)
    content.anchoredPosition = Vector2(0, 900)
    waitFrames(1)

    layout.updateChildrenCallback = function(index)
        if index == 7 then
            error("no item 7")
        end
    end
    raises("no item 7", layout.SetAmount, layout, 50, 0)
    layout.updateChildrenCallback = nil
    layout:SetAmount(50, 0)

    layout.updateChildrenCallback = function() Object.DestroyImmediate(content.gameObject) end
    layout:SetAmount(50, 0)
    waitFrames(1)
end)

case("a filled grid looks right", function()
    Screens.fresh(120, 120)
    local layout, _, content = new({ width = 120, height = 120, cellSize = Vector2(30, 20), spacing = Vector2(10, 5) })
    layout.updateChildrenCallback = function(index, trans)
        trans.gameObject:GetComponent(UI.Image).color = index % 2 == 0 and Color(0.9, 0.2, 0.2, 1) or Color(0.2, 0.8, 0.3, 1)
    end
    content.parent.gameObject:AddComponent(UI.RectClip)
    layout:SetAmount(1000, 0)
    -- The set-up's locate lands at the end of this frame.
    waitFrames(1)
    content.anchoredPosition = Vector2(0, 12 + 250 * 25)
    waitFrames(1)
    WaitForEndOfFrame()
    local screen = Engine.Texture2D.New(120, 120)
    screen:ReadPixels(Engine.Rect.New(0, 0, 120, 120))
    local file = io.open(Test.scratchDirectory .. "/InfinityGrid.png", "wb")
    file:write(screen:EncodeToPNG())
    file:close()
    -- Row 250 starts 12 above the window's top: its lower 8 show, then a gap, then row 251.
    local function near(color, r, g)
        return math.abs(color.r - r) < 0.05 and math.abs(color.g - g) < 0.05
    end
    -- 750 even, 751 odd, 752 even.
    assert(near(screen:GetPixel(15, 115), 0.9, 0.2), tostring(screen:GetPixel(15, 115)))
    assert(near(screen:GetPixel(55, 115), 0.2, 0.8), tostring(screen:GetPixel(55, 115)))
    assert(near(screen:GetPixel(15, 109), 0, 0), tostring(screen:GetPixel(15, 109)))
    -- 753 is odd: row 251, column 0.
    assert(near(screen:GetPixel(15, 100), 0.2, 0.8), tostring(screen:GetPixel(15, 100)))
end)
